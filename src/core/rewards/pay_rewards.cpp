/*
 * Works through a reward list in order, turning each entry into a number of equal payments and
 * applying them one by one to the player's data. WorkOut decides what an entry is worth without
 * changing anything, Pay applies a payment, and Report logs the earning. An entry that cannot be
 * worked out is skipped without stopping the others, so earlier payments stand.
 */
#include "core/rewards/pay_rewards.h"
#include "core/records/item_id.h"

#include <optional>

#include "core/data/data_controller.h"
#include "core/records/number_text.h"
#include "core/rewards/reward_values.h"
#include "engine/base/log.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

using Kind = PaidReward::Kind;

// An entry of the list, worked out: `count` payments of `amount` each.
struct Payments {
  Kind kind;
  int amount;
  int count;
};

// Each mode converts certain chains: EnergyOnly just energy, Currencies and FaceValue also gold
// and gems, Everything also unlimited energy and inventory slots. A chain that its mode does not
// convert falls through to the queue.
Payments ItemPayments(const ItemDataBase& row, int units, RewardItems items) {
  const auto worth = [&](Kind kind, const ValueTable& values) {
    // Three gold items of level 4 make 3 payments of 20 coins; at face value they make one payment
    // of 3 coins.
    return items == RewardItems::FaceValue ? Payments{kind, units, 1}
                                           : Payments{kind, values.AtLevel(row.ItemLevel), units};
  };
  const int chain = row.ItemTypeID;
  if (items != RewardItems::Queued) {
    if (chain == item_chain::kEnergy) return worth(Kind::Energy, RewardValues::EnergyItem);
  }
  if (items != RewardItems::Queued && items != RewardItems::EnergyOnly) {
    if (chain == item_chain::kGold) return worth(Kind::Coins, RewardValues::GoldItem);
    if (chain == item_chain::kGems) return worth(Kind::Gems, RewardValues::GemItem);
  }
  if (items == RewardItems::Everything) {
    if (chain == item_chain::kUnlimitedEnergy)
      return worth(Kind::UnlimitedEnergy, RewardValues::UnlimitedEnergyItem);
    if (chain == item_chain::kInventorySlot) return worth(Kind::InventorySlots, RewardValues::InventorySlot);
  }
  // One payment for each unit, because Pay queues a single item at a time.
  return {Kind::QueuedItem, 1, units};
}

// Currency words are whole amounts paid once; other keys must be in the item table, or there is no
// result.
std::optional<Payments> WorkOut(const KeyValue& entry, int amount, RewardItems items) {
  if (entry.Key == reward_key::kCoin) return Payments{Kind::Coins, amount, 1};
  if (entry.Key == reward_key::kGem) return Payments{Kind::Gems, amount, 1};
  if (entry.Key == reward_key::kEnergy) return Payments{Kind::Energy, amount, 1};
  if (const ItemDataBase* row = Data().GetItemDataBase(entry.Key)) return ItemPayments(*row, amount, items);
  return std::nullopt;
}

void Report(const std::string& currency, int amount, const PayOptions& options) {
  if (options.place.empty() && options.source.empty()) return;
  // With place "shop" and no source, coins are logged as "coin_earn_shop"; a given source replaces
  // the whole name.
  const std::string source = options.source.empty() ? currency + "_earn_" + options.place : options.source;
  FirebaseServiceController::Instance()->LogEarn(currency, amount, source);
}

void Pay(const PaidReward& reward, const PayOptions& options) {
  DataController& data = Data();
  GameData& save = data.GetGameData();
  switch (reward.kind) {
    case Kind::Coins:
      data.AddGold(reward.amount);
      Report("coin", reward.amount, options);
      break;
    case Kind::Gems:
      data.AddGem(reward.amount);
      Report("gem", reward.amount, options);
      break;
    case Kind::Energy:
      // The word and the energy items share one kind, so the key tells which announce option
      // applies.
      data.AddEnergy(reward.amount, reward.key == reward_key::kEnergy ? options.announceEnergyWord
                                                                      : options.announceEnergyItems);
      if (options.reportEnergy) Report("energy", reward.amount, options);
      break;
    case Kind::UnlimitedEnergy:
      data.ActiveInfinityEnergy(reward.amount);
      break;
    case Kind::InventorySlots:
      // Both counters rise by the same amount and stop at the int limit instead of wrapping to a
      // negative number.
      save.InventorySlot = SaturatingAdd(save.InventorySlot, reward.amount);
      save.InventorySlotBought = SaturatingAdd(save.InventorySlotBought, reward.amount);
      Report("inventorySlot", reward.amount, options);
      break;
    case Kind::QueuedItem:
      data.AddItemInQueue(NewItem(reward.key), options.showQueue);
      break;
  }
}

}  // namespace

bool IsKnownReward(const std::string& key) {
  return IsCurrencyWord(key) || Data().GetItemDataBase(key) != nullptr;
}

std::vector<PaidReward> PayRewards(const RewardList& rewards, const PayOptions& options) {
  std::vector<PaidReward> paid;
  for (int index = 0; index < std::ssize(rewards); ++index) {
    const KeyValue& entry = rewards[index];
    // The amount is checked before the entry is worked out, so an unreadable one pays nothing at
    // all.
    const std::optional<int> amount = TryParseInt(entry.Value);
    if (!amount) {
      log::Error("Cannot pay the reward \"{}\" with the amount \"{}\"", entry.Key, entry.Value);
      continue;
    }
    // Tables, saves and servers may name an item that this installation does not have.
    const std::optional<Payments> payments = WorkOut(entry, *amount, options.items);
    if (!payments) {
      log::Warning("Skipping the reward \"{}\", which the item table does not have", entry.Key);
      continue;
    }
    // An item entry whose amount is zero or less runs no payment when it is paid by the unit, and
    // so leaves no trace in the result.
    for (int i = 0; i < payments->count; ++i) {
      // The position refers to the list passed in, so it still matches after skipped entries, and
      // several payments may share it.
      paid.push_back({payments->kind, payments->amount, entry.Key, index});
      Pay(paid.back(), options);
    }
  }
  return paid;
}

}  // namespace mg
