// The lucky gift of the restaurant: a present that turns up while a video is ready, and pays a random prize
// for watching it.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class CharacterGift : public Component {
 public:
  Ref<Node> giftPopUp;  // Its first child is the gift's picture.
  std::string adsName = "Ad_Luckygift_Map";

  virtual void OnClickFreeGift();
  // Pays the prize of a watched video. It needs no gift to be left on screen.
  static void OnRewardGift(const std::string& placement);

 protected:
  virtual Routine Run();
  static bool IsDue();
  // Reports the gift's first showing, and no later one.
  void ReportShown();
  void ShowVideo() const;

 private:
  void Start() override { StartTask(Run()); }
  void Bounce();

  Vec2 originGiftScale{1};
  bool reported_ = false;
};

}  // namespace mg
