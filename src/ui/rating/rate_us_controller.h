// Asks for one to five stars. Five lead to the store; fewer lead to the feedback popup.
#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "ui/panels/base_panel.h"

namespace mg {

class Image;
struct Sprite;

class RateUsController : public BasePanel {
 public:
  static constexpr int kMostStars = 5;

  std::array<Ref<Image>, kMostStars> stars;
  std::array<const Sprite*, 2> imageMats{};  // A star unlit, and lit.
  Ref<Node> goBtn, feedBackBtn;
  std::string popUpClip;
  std::string storeUrl;

  // Unless forced, a player who has given five stars is not asked again.
  static void Spawn(Node& parent, bool forceSpawn);

  void OnClickStar(int star);
  void OnClick5Stars() { RateInStore(kMostStars); }
  void OnClickContinue() { RateInStore(currentStar); }
  void OnClick4Stars();
  void OnClickClose() { OnHide(); }
  void OnHide() override;

 private:
  void Start() override;
  void ShowStars(int count);
  void RateInStore(int rating);

  int currentStar = 0;
};

RateUsController& BuildRateUs(Node& parent);

}  // namespace mg
