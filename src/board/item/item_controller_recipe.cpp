/*
 * Fills a slot of a recipe container and turns the container into a recipe's result.
 * CanDropIntoType8 answers whether an id fits, OnDropIntoItemType8 runs on the dragged item and
 * writes its id into the container's record, and the container then looks for a matching recipe in
 * CheckItemType8Slot. The dragged item is removed last, as its id is needed until then.
 */
#include "board/effects/item_ty8_effect_controller.h"
#include "board/grid/board_controller.h"
#include "board/item/item_controller.h"
#include "core/data/data_controller.h"
#include "core/helpers/lists.h"
#include "core/resource_helper.h"

namespace mg {
namespace {

constexpr size_t kSlotCount = 3;

std::vector<std::string>& SlotsOf(IngameItemData& container) {
  // Growing a short list to three slots first keeps at(0) and the comparison in Matches within
  // range.
  if (container.Type8SlotIDs.size() < kSlotCount) container.Type8SlotIDs.resize(kSlotCount);
  return container.Type8SlotIDs;
}

bool Matches(const ItemType8Receipt& recipe, const std::vector<std::string>& slots) {
  // A recipe with two sources is compared with the first two slots in order, and the third is not
  // looked at.
  const size_t used = std::min(recipe.Source.size(), kSlotCount);
  return used > 0 && !slots[0].empty() &&
         std::equal(slots.begin(), slots.begin() + used, recipe.Source.begin());
}

}  // namespace

void ItemController::SetUpRecipe() {
  itemType8Config = Data().GetType8Config(itemData->ID);
  if (!itemType8Config || itemType8Config->Slot1.empty()) return;
  if (!ItemTy8EffectController) {
    ItemTy8EffectController =
        Instantiate(ResourceHelper::Instance()->pfItemType8Effect, node()).Get<mg::ItemTy8EffectController>();
  }
  ItemTy8EffectController->SetUpData(*itemType8Config);
}

int ItemController::CanDropIntoType8(const std::string& ID) {
  // The config is not cleared when the object takes on an item of another kind, so the kind is
  // tested along with it.
  const bool open = IsKind(item_kind::kRecipeContainer) && Is(ITEM_STATUS::NONE) && itemType8Config;
  return open && CheckType8SlotIDs(itemType8Config->Slot1, 0, ID) ? 0 : kNoSlot;
}

bool ItemController::CheckType8SlotIDs(const std::vector<std::string>& accepted, int slot,
                                       const std::string& ItemID) {
  return SlotsOf(*itemData).at(slot).empty() && Contains(accepted, ItemID);
}

void ItemController::OnDropIntoItemType8(int slot) {
  IItem& container = *placeHolderParent->GetIItem();
  SlotsOf(*container.GetIngameItemData()).at(slot) = itemData->ID;
  container.CheckItemType8Slot();
  OnRemove();
}

void ItemController::CheckItemType8Slot() {
  if (!IsKind(item_kind::kRecipeContainer) || !itemType8Config) return;
  KillCanMergeAnimation();
  for (const ItemType8Receipt& recipe : itemType8Config->Receipts) {
    if (!Matches(recipe, SlotsOf(*itemData))) continue;
    if (!recipe.Target.empty()) Change2OtherItem(recipe.Target, true);
    break;
  }
  OnReSelectItem();
}

}  // namespace mg
