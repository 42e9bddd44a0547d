// A remote table as the remote configuration hands it over. The first byte picks the table; the rest is its
// text. Whatever the text, the parse gives rows the game can use, or the shipped table.
#include <nlohmann/json.hpp>

#include "core/data/table_checks.h"
#include "services/firebase/parse_table.h"
#include "tools/fuzz/fuzz_host.h"

namespace {

using namespace mg;

template <class Row>
void Rows(const char* name, std::string_view text, bool required) {
  const TableText source{name, std::string(text), true};
  const auto rows = required ? ParseTable<std::vector<Row>>(source, HasUsableRows<Row>)
                             : ParseTable<std::vector<Row>>(source, RowsUsable<Row>);
  if (!RowsUsable(rows)) fuzz::Fail("the game plays by an unusable table");
}

constexpr const char* kTables[] = {"Item_Data", "task_data",      "Level_Data",       "Milestones_Data",
                                   "DailyTask", "Info_Max_Level", "Item_Type_8_Data", "DiscoveryRewards"};
constexpr size_t kShippedRows = 8;

// The fallback reads the shipped table on every unusable input; a few of its rows make that quick.
void ShortenShippedTables() {
  for (const char* name : kTables) {
    const std::string relative = fmt::format("tables/{}.json", name);
    nlohmann::json rows = nlohmann::json::parse(ReadAsset(relative).value());
    if (rows.size() > kShippedRows) rows.erase(rows.begin() + kShippedRows, rows.end());
    fuzz::TheHost().OverlayAsset(relative, rows.dump());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ShortenShippedTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::TheHost();
  const std::string_view text = fuzz::Bytes(data + 1, size - 1);
  switch (data[0] % 9) {
    case 0:
      return Rows<ItemDataBase>("Item_Data", text, true), 0;
    case 1:
      return Rows<GameTask>("task_data", text, true), 0;
    case 2:
      return Rows<PlayerLevelData>("Level_Data", text, true), 0;
    case 3:
      return Rows<MilestonesData>("Milestones_Data", text, true), 0;
    case 4:
      return Rows<DailyGameTask>("DailyTask", text, false), 0;
    case 5:
      return Rows<KeyValueMaxLevel>("Info_Max_Level", text, true), 0;
    case 6:
      return Rows<ItemType8Config>("Item_Type_8_Data", text, false), 0;
    case 7:
      return Rows<DiscoveryReward>("DiscoveryRewards", text, false), 0;
    default: {
      const TableText source{"Double_Bubble_Config", std::string(text), true};
      if (!IsUsable(ParseTable<DoubleBubbleConfig>(source, [](const auto& c) { return IsUsable(c); })))
        fuzz::Fail("the game plays by an unusable configuration");
      return 0;
    }
  }
}
