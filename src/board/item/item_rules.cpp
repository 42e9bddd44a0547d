/*
 * Works out what merges yield from table rows, records and the current orders, without touching
 * the scene. OnMerge uses these rules to replace an unknown result with a coin and to pass on the
 * remaining stock, and then to get the chance of a bubble.
 */
#include "board/item/item_rules.h"

#include "core/data/data_controller.h"
#include "meta/orders/daily_tasks_manager.h"

namespace mg {
namespace {

// 7 left at 3 per stack make 2 stacks; a row with no stack size counts as one.
int WholeStacks(int stock, int perStack) { return perStack > 0 ? stock / perStack : 1; }

bool OrdersLackChainOrLinked(int chain) {
  const auto lacking = [](int id) { return DailyTasksManager::Instance()->IsMainTaskRequiredItemTypeID(id); };
  return lacking(chain) || std::ranges::any_of(Data().GetListLinkedItemTypeID(chain), lacking);
}

}  // namespace

ItemPtr KnownItemOrCoin(const ItemPtr& item) {
  if (Data().GetItemDataBase(item->ID)) return item;
  log::Warning("unknown item \"{}\" becomes a coin", item->ID);
  return NewItem(item_id::kCoin, item->Point);
}

bool BelongsOnThisBoard(const ItemPtr& item) {
  const ItemDataBase* row = Data().GetItemDataBase(item->ID);
  return row && (row->BoardConfig == kAnyBoard || row->BoardConfig == Data().CurrentBoard);
}

void InheritStock(IngameItemData& merged, const ItemDataBase& newRow, const IngameItemData& dragged,
                  const IngameItemData& target, const ItemDataBase& oldRow, double now) {
  const bool fresh = oldRow.ItemType == item_kind::kPlain;
  if (newRow.CanDropItem()) {
    const int freshStacks = newRow.ItemType == item_kind::kGenerator ? 1 : newRow.MaxStack;
    const int stock = dragged.CurrentItemCandrop + target.CurrentItemCandrop;
    // With 5 and 4 left and 4 per stack, 9 / 4 gives 2 stacks, and at 6 per stack in the new row
    // the stock is 12. Less than a full stack still counts as one.
    merged.Stack = fresh ? freshStacks : std::max(1, WholeStacks(stock, oldRow.NumberDropPerStack));
    merged.CurrentItemCandrop = merged.Stack * newRow.NumberDropPerStack;
    merged.DropItemTimeStamp = now;
    merged.DropItemPoint = newRow.DropItemPoint;
  }
  if (newRow.IsProducer()) {
    const int stock = dragged.CurrentSubTypeItemCandrop + target.CurrentSubTypeItemCandrop;
    merged.StackSubType = fresh ? 1 : WholeStacks(stock, oldRow.DropPerStackSubType);
    merged.CurrentSubTypeItemCandrop = merged.StackSubType * newRow.DropPerStackSubType;
    merged.SubTypeDropTimeStamp = now;
    merged.SubTypeDropPoint = newRow.SubTypeDropPoint;
  }
}

BubbleChance BubbleChanceOf(const ItemDataBase& row) {
  const DoubleBubbleConfig& config = Data().DoubleBubbleConfig();
  const int base = row.GetDropDoubleBubblePercent(config);
  if (row.ItemType == item_kind::kSource) return {Data().TaskConditionContainItem(row.ID) ? base : 0};
  if (row.ItemType != item_kind::kPlain) return {base};
  // A second copy could be merged with this item into the one that an order asks for, so the
  // bubble gets the bonus and must stay a copy.
  if (Data().TaskConditionContainItem(row.MergeID)) return {base + config.MainTaskRequiredPercent, false};
  return {base + (OrdersLackChainOrLinked(row.ItemTypeID) ? config.MainTaskRequiredItemTypeIDPercent : 0)};
}

}  // namespace mg
