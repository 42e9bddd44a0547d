/*
 * At most one of two pooled looks is kept, chosen by whether the count of the wanted ingredient is
 * above zero. SetUpData makes the first choice, and each board change repeats it while the node is
 * shown.
 */
#include "board/effects/item_ty8_effect_controller.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/widgets/display_item.h"

namespace mg {

void ItemTy8EffectController::Start() { Subscribe(*this, {Msg::OnItemOnBoardChange}); }

void ItemTy8EffectController::SetUpData(const ItemType8Config& config) {
  it8c = &config;
  SetEffect();
}

void ItemTy8EffectController::Handle(const Message&) {
  if (node().IsShown()) SetEffect();
}

void ItemTy8EffectController::SetEffect() {
  const std::string& ingredient = it8c->Slot1.front();
  const bool present = Data().CountItem(ingredient) > 0;
  // The look that no longer fits goes back to the pool before the other is spawned.
  if (Node* stale = std::exchange(present ? go1 : go2, nullptr)) SmartPool::Instance()->Despawn(*stale);
  Ref<Node>& look = present ? go2 : go1;
  // Board changes are frequent, and most need no new node.
  if (look) return;
  look = SmartPool::Instance()->Spawn(present ? Type8_9EffectCanPutin : Type8_9Effect, node());
  look->GetInChildren<DisplayItem>()->SetUpData("icon_" + ingredient);
}

}  // namespace mg
