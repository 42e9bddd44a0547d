// The gem exchange of the top bar's coins: a slider chooses from one gem up to all the player's gems, at most
// 1000, and each gem buys 25 coins.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class Button;
class Label;
class Slider;

class CashExchangeController : public Component {
 public:
  Ref<Button> BtnConvert;
  Ref<Node> BtnConvertGray;
  Ref<Label> txtGem, txtCash;
  Ref<mg::Slider> Slider;
  int MaxGem = 1;
  int MinGem = 1;
  int CurrentGem = 1;

  static CashExchangeController& Open();

  void SetUp();
  void OnValueChange(float t);
  void SetText();
  void OnBtnExchangeClick();
  void OnHide();

 private:
  void Start() override;
};

}  // namespace mg
