// The inventory's button under the board. An item dropped on it is stored, if it may be, and a tap opens the
// inventory.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mg {

class IItem;
class InventoryPanelController;

class InventoryHolder : public Component, public IClickHandler, public IDropHandler {
 public:
  Ref<InventoryPanelController> ipc;
  Ref<Node> effect;  // shown when a drop is accepted
  Ref<Node> newTag;  // a pack has granted slots that the player has not seen
  bool CanClick = true;

  void OnPointerClick(const PointerEvent& event = {}) override;
  void OnDrop(const PointerEvent& event) override;

 private:
  void Start() override;
  Routine Accept();
};

}  // namespace mg
