#include "core/records/game_data.h"

#include <algorithm>
#include <array>

#include "core/helpers/tool_helper.h"
#include "core/records/number_text.h"

namespace mg {
namespace {

// Every list of items the record holds: both boards, both storages and the queue.
std::array<ItemList*, 5> ItemLists(GameData& data) {
  return {&data.IIDOnBoard, &data.IIDOnBoard1, &data.IIDInInventory, &data.IIDInInventory1,
          &data.ListItemInQueue};
}

}  // namespace

GameData::GameData() : EnergyTimeStamp(ToolHelper::ConvertToUnixTimeNow()) {}

GameData::GameData(std::vector<Collectible> currencies) : GameData() { collectibles = std::move(currencies); }

std::string GameDataToJson(const GameData& data) { return ToJson(data); }

GameData GameDataFromJson(std::string_view text) {
  auto data = FromJson<GameData>(text);
  // A null in one of these lists stands for nothing, and the game follows their entries unchecked.
  for (ItemList* items : ItemLists(data)) std::erase(*items, nullptr);
  std::erase(data.ListCurrentDailyTasks, nullptr);
  return data;
}

void BringStampsBack(GameData& data, double now) {
  const auto back = [now](double& stamp) { stamp = std::min(stamp, now); };
  const auto backInText = [now](std::string& text) {
    if (const auto stamp = TryParseDouble(text); stamp && *stamp > now) text = NumberText(now);
  };
  for (ItemList* items : ItemLists(data)) {
    for (const ItemPtr& item : *items) {
      for (double* stamp : {&item->DropItemTimeStamp, &item->SubTypeDropTimeStamp, &item->BubbleTimeStamp,
                            &item->InInventoryTimeStamp}) {
        back(*stamp);
      }
    }
  }
  for (const HeldOrder& order : data.ListCurrentDailyTasks) backInText(order->Value);
  for (KeyValue& stamp : data.ListTimeStamp) backInText(stamp.Value);
  for (double* stamp : {&data.EnergyTimeStamp, &data.AdsSpeedUpTimeStamp, &data.InfinityEnergyTimeStamp,
                        &data.ProgressPackTimeStamp}) {
    back(*stamp);
  }
}

}  // namespace mg
