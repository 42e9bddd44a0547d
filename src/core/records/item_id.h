// The identifiers of items and currencies. An item id is three numbers joined by underscores: the merge
// chain, the kind and the level, as in "209_4_1".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mg {

// Values of ItemDataBase::ItemType, the second number of an id.
namespace item_kind {
constexpr int kPlain = 1;
constexpr int kGenerator = 2;
constexpr int kSource = 3;  // refilled whenever it is found empty
constexpr int kUseItem = 4;
constexpr int kCobwebSource = 5;  // a source whose drops arrive cobwebbed
constexpr int kChest = 6;
constexpr int kFreeSource = 7;  // a source whose drops cost no energy
constexpr int kRecipeContainer = 8;
constexpr int kOven = 9;
constexpr int kUnstorable = 10;  // refused by the inventory
}  // namespace item_kind

// Values of ItemDataBase::ItemTypeID, the first number of an id, that have a meaning to the code.
namespace item_chain {
constexpr int kNone = -999;
constexpr int kEnergy = 202;
constexpr int kGold = 204;
constexpr int kGems = 206;
constexpr int kTimeSkip = 209;
constexpr int kUnlimitedEnergy = 210;
constexpr int kInventorySlot = 211;
}  // namespace item_chain

namespace item_id {
constexpr char kCoin[] = "204_4_1";
constexpr char kTimeSkip[] = "209_4_1";
// As a DropItemLastID: the used-up generator leaves the board.
constexpr char kRemoved[] = "999_999_999";
}  // namespace item_id

// Values of Collectible::id.
namespace currency_id {
constexpr int kGold = 1000000;
constexpr int kGems = 2000000;
constexpr int kEnergy = 3000000;
constexpr int kExperience = 4000000;
}  // namespace currency_id

// The keys of a reward list that are not item ids.
namespace reward_key {
constexpr char kCoin[] = "Coin";
constexpr char kGem[] = "Gem";
constexpr char kEnergy[] = "Energy";
}  // namespace reward_key

inline bool IsCurrencyWord(std::string_view key) {
  return key == reward_key::kCoin || key == reward_key::kGem || key == reward_key::kEnergy;
}

struct ItemId {
  int chain = 0;
  int kind = 0;
  int level = 0;

  // Nothing for a text that is not exactly three numbers, such as a currency word.
  static std::optional<ItemId> TryParse(std::string_view text);
  // All zeros for such a text, which matches no chain, kind or level.
  static ItemId Of(std::string_view text) { return TryParse(text).value_or(ItemId()); }

  std::string ToString() const;
  bool operator==(const ItemId&) const = default;
};

}  // namespace mg
