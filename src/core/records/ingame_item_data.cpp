/*
 * Works out an item's stock and drops when asked, from stored stamps and counters and the item's
 * table row. Refills turn the time since a stamp into whole periods, add stock up to the row's cap
 * and move the stamp on. Drop rolls let a run-down pity counter decide first, and the weights
 * otherwise.
 */
#include "core/records/ingame_item_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/records/item_data_base.h"
#include "engine/host/random.h"

namespace mg {
namespace {

std::string NewInstanceId() {
  const uint64_t high = Random::Bits(), low = Random::Bits();
  return fmt::format("{:016x}{:016x}", high, low);
}

// A double, since a stamp of 0 lies more periods back than stock arithmetic in ints can hold.
double WholePeriods(double elapsed, int period) {
  // With a period of 60, 150 elapsed gives 2; a stamp in the future or a period of 0 gives 0.
  return period > 0 ? std::max(0.0, std::trunc(elapsed / period)) : 0;
}

std::string RollByWeight(const std::vector<KeyValue>& weights) {
  const int roll = Random::Range(1, 100);
  int sum = 0;
  for (const KeyValue& entry : weights) {
    // With weights 30 and 50, a roll of 31 to 80 picks the second entry, and a higher one picks
    // nothing.
    sum += entry.GetValueToInt();
    if (sum >= roll) return entry.Key;
  }
  return {};
}

// A counter that has run down forces its item; of several, the last wins. `counters` is as long as `pity`.
std::string RollWithPity(std::vector<KeyValue>& counters, const std::vector<KeyValue>& pity,
                         const std::vector<KeyValue>& weights) {
  std::string chosen;
  for (size_t i = 0; i < counters.size(); ++i) {
    if (counters[i].GetValueToInt() != 0) continue;
    // A forced item that loses to a later one also starts over: from a pity of 5 it stands at 4
    // after the countdown below.
    counters[i].Value = pity[i].Value;
    chosen = counters[i].Key;
  }
  if (chosen.empty()) chosen = RollByWeight(weights);

  for (KeyValue& counter : counters) {
    if (const KeyValue* full = counter.Key == chosen ? FindKey(pity, chosen) : nullptr) {
      counter.Value = full->Value;
    } else {
      counter.SetValue(SaturatingAdd(counter.GetValueToInt(), -1));
    }
  }
  return chosen;
}

}  // namespace

IngameItemData::IngameItemData() : InstanceID(NewInstanceId()) {}

IngameItemData::IngameItemData(std::string id, mg::Point point)
    : ID(std::move(id)), Point(point), InstanceID(NewInstanceId()) {}

// Sealed items fail CanTap and so can neither move nor merge; a cobwebbed one can still merge, a
// bubble can still move.
bool IngameItemData::CanMove() const { return CanTap() && ITEM_STATUS != ITEM_STATUS::COBWEBBED; }

bool IngameItemData::CanMerge() const { return CanTap() && ITEM_STATUS != ITEM_STATUS::DOUBLE_BUBBLE; }

bool IngameItemData::CanTap() const {
  return ITEM_STATUS != ITEM_STATUS::SEAL_CARTON && ITEM_STATUS != ITEM_STATUS::SEAL_TO_NONE;
}

void IngameItemData::SetCurrentItemCandrop(const ItemDataBase& row, double now) {
  const int period = row.StackRecharge == 0 ? 1 : row.StackRecharge;
  const double periods = WholePeriods(now - DropItemTimeStamp, period);
  const double stock = CurrentItemCandrop + std::min<double>(periods, row.MaxStack) * row.NumberDropPerStack;
  CurrentItemCandrop = std::min(std::max(0, SaturatedInt(stock)), row.MaxItemCanDrop());
  // Only whole periods are added, so the time left over counts towards the next refill; periods
  // beyond the cap are lost.
  DropItemTimeStamp += periods * period;
  Stack = CurrentItemCandrop != 0 ? 1 : 0;
}

void IngameItemData::SetCurrentSubTypeItemCandrop(const ItemDataBase& row, double now) {
  const double periods = WholePeriods(now - SubTypeDropTimeStamp, row.SubTypeRecharge);
  const double stock = CurrentSubTypeItemCandrop + periods * row.DropPerStackSubType;
  CurrentSubTypeItemCandrop = std::min(SaturatedInt(stock), row.MaxSubTypeCanDrop());
  StackSubType = SaturatedInt(periods);
  SubTypeDropTimeStamp += periods * row.SubTypeRecharge;
}

std::string IngameItemData::GetItemCanDropID(const ItemDataBase& row) {
  // RollWithPity pairs counters with the row's entries by index, so a list of another length
  // starts afresh from the row.
  if (DropItemPoint.size() != row.DropItemPoint.size()) DropItemPoint = row.DropItemPoint;
  const std::string chosen = RollWithPity(DropItemPoint, row.DropItemPoint, row.DropItem);
  // Weights that sum below the roll choose nothing; the first drop then stands in.
  return chosen.empty() && !row.DropItem.empty() ? row.DropItem.front().Key : chosen;
}

std::string IngameItemData::GetItemSubTypeCanDropID(const ItemDataBase& row) {
  SubTypeDropPoint = row.SubTypeDropPoint;
  return RollWithPity(SubTypeDropPoint, row.SubTypeDropPoint, row.SubTypeDrop);
}

ItemPtr NewItem(std::string id, Point point, ITEM_STATUS status) {
  auto item = std::make_shared<IngameItemData>(std::move(id), point);
  item->ITEM_STATUS = status;
  return item;
}

}  // namespace mg
