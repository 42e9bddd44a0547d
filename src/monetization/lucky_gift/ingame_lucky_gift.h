// The lucky gift of the board. It shows for twenty seconds and then stays away for its placement's
// cool-down, both by the game clock and both across launches.
#pragma once

#include "monetization/lucky_gift/character_gift.h"

namespace mg {

class Image;
class Label;

class IngameLuckyGift : public CharacterGift {
 public:
  static constexpr int kShowingSeconds = 20;

  Ref<Node> goGift;
  Ref<Label> txtCoolDown;
  Ref<Image> MaskClock;
  std::string sound;

  void OnClickFreeGift() override;

 private:
  enum class State { Waiting, Showing, CoolingDown };

  Routine Run() override;
  void Resume();
  void Advance();
  void UpdateShowing();

  double TimeStampIGLGLastActive = 0;
  double TimeStampIGLGLastDeactive = 0;
  State state_ = State::Waiting;
  int cooldown_ = 0;
};

}  // namespace mg
