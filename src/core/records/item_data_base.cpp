/*
 * Derives what an item may drop and how often a merge bubbles from the row's kind. Both methods
 * read the row without changing it, and the percentages come from the config passed in.
 */
#include "core/records/item_data_base.h"

#include <algorithm>

#include "core/records/table_rows.h"

namespace mg {
namespace {

constexpr int kChainWithoutBubbles = 36;

}  // namespace

bool ItemDataBase::CanDropItem() const {
  using namespace item_kind;
  return ItemType == kGenerator || ItemType == kSource || ItemType == kCobwebSource ||
         ItemType == kFreeSource;
}

int ItemDataBase::GetDropDoubleBubblePercent(const DoubleBubbleConfig& config) const {
  const auto ofKind = [this](const std::vector<int>& values) {
    // Lists count kinds from 1, so a list too short for this kind gives 0.
    return ItemType <= std::ssize(values) ? values[ItemType - 1] : 0;
  };
  switch (ItemType) {
    case item_kind::kPlain:
    case item_kind::kGenerator:
      // With PerLevel 5 and Max 20, level 3 gives 15 and level 6 is held at 20.
      return std::min(ofKind(config.Max), ItemLevel * ofKind(config.PerLevel));
    case item_kind::kSource:
      return ofKind(config.BasePercent);
    case item_kind::kUseItem:
      return ItemTypeID == kChainWithoutBubbles ? 0 : ofKind(config.BasePercent);
    default:
      return 0;
  }
}

}  // namespace mg
