// The button that shows the first of the items waiting for a place on this board; a tap puts it on a free
// cell. The board makes a new button for each item. For beginners a hand points at it now and then.
#pragma once

#include "core/records/ingame_item_data.h"
#include "engine/scene/node.h"

namespace mg {

class Label;

class ItemInQueueController : public Component {
 public:
  Ref<Node> notification;  // the badge around `txtNumber`
  Ref<Label> txtNumber;
  Ref<Node> goHand;
  ItemPtr iid;

  void SetUpData(ItemPtr item);
  void UpDateNumber();
  void OnClick();
  void SetHandTutOff() { goHand->SetActive(false); }

 private:
  void OnEnable() override { StartRoutine(Hint()); }
  void Update() override;
  Routine Hint();
};

}  // namespace mg
