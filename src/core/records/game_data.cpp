#include "core/records/game_data.h"

#include "core/helpers/tool_helper.h"

namespace mg {

GameData::GameData() : EnergyTimeStamp(ToolHelper::ConvertToUnixTimeNow()) {}

GameData::GameData(std::vector<Collectible> currencies) : GameData() { collectibles = std::move(currencies); }

std::string GameDataToJson(const GameData& data) { return ToJson(data); }

GameData GameDataFromJson(std::string_view text) {
  auto data = FromJson<GameData>(text);
  // A null in one of these lists stands for nothing, and the game follows their entries unchecked.
  for (ItemList* items : {&data.IIDOnBoard, &data.IIDOnBoard1, &data.IIDInInventory, &data.ListItemInQueue}) {
    std::erase(*items, nullptr);
  }
  std::erase(data.ListCurrentDailyTasks, nullptr);
  return data;
}

}  // namespace mg
