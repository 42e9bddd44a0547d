// The prize wheel's popup: a spin button starts the wheel, the wedges tick past the pin, and the prize that
// the wheel lands on is paid and shown. Nothing in the game opens it yet.
#pragma once

#include <string>

#include "core/records/key_value.h"
#include "engine/scene/node.h"

namespace mg {

class Button;
class FortuneWheelManager;

class PrizeWheelController : public Component {
 public:
  static constexpr char kTickAudio[] = "sfx_wheel_tick";

  Ref<FortuneWheelManager> wheel;
  Ref<Button> spinButton;
  Ref<Button> closeButton;
  RewardList prizes;  // one for each sector, in the wheel's order

  static PrizeWheelController& Open();

  void OnClickSpin();
  void OnClickClose();

 private:
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnComplete(int sector);

  int ticks_ = 0;  // wedges that have passed the pin
  int completeKey_ = 0;
};

}  // namespace mg
