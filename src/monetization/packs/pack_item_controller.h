// The panel of the item offer: a catalogue pack with one unit of a wanted item on top.
#pragma once

#include "monetization/packs/pack_controller.h"

namespace mg {

class Image;
class OnBtnInfoClick;

class PackItemController : public PackController {
 public:
  std::string ItemID;
  Ref<Image> iconItem;
  Ref<OnBtnInfoClick> obic;

  void SetUpData(std::string itemId);
  void OnCompletePurchase(const StoreProduct& product) override { Fulfil(product, Extras()); }

 private:
  RewardList Extras() const { return {{ItemID, "1"}}; }
};

}  // namespace mg
