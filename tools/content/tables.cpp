/*
 * Builds the derived game tables in one map keyed by table name, handing the design, and the
 * campaign where it matters, to one builder for each table.
 */
#include "tools/content/tables.h"

#include <nlohmann/json.hpp>

namespace mg::content {

std::map<std::string, Json> DeriveTables(const Design& design, const Campaign& campaign) {
  std::map<std::string, Json> tables;
  tables["Item_Data"] = ItemTable(design);
  tables["Info_Max_Level"] = ChainTable(design);
  tables["Item_Type_8_Data"] = RecipeTable(design);
  tables["DiscoveryList"] = DiscoveryTable(design);
  tables["Double_Bubble_Config"] = BubbleTable(design);
  // at() throws when the design lacks board 0 or 1, so no set of tables comes out with a starting
  // board missing.
  tables["First_Board_Data"] = BoardTable(design.boards.at(0));
  tables["First_Board_Data1"] = BoardTable(design.boards.at(1));
  tables["Shop_Item_Config"] = ShopTable(design, campaign);
  tables["task_data"] = TaskTable(design, campaign);
  tables["DailyTask"] = DailyTable(design, campaign);
  tables["Level_Data"] = LevelTable(design, campaign);
  tables["Milestones_Data"] = MilestoneTable(design);
  tables["decoration_data"] = FurnitureTable(design);
  return tables;
}

Json KeyValue(const std::string& key, const std::string& value) { return {{"Key", key}, {"Value", value}}; }

// Goes through the text overload, so 5 is written as "5" and not as a JSON number.
Json KeyValue(const std::string& key, int value) { return KeyValue(key, std::to_string(value)); }

}  // namespace mg::content
