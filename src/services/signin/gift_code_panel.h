// The popup in which the player types a gift code and receives its pack.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Button;
class Label;
class StateMachine;
class TextField;
struct Pack;

class GiftCodePanel : public Component {
 public:
  static constexpr int kShortestCode = 4;

  Ref<Node> failState;
  Ref<Button> redeemBtn;
  Ref<Label> failMessage;
  Ref<StateMachine> stateMachine;
  Ref<TextField> inputField;
  float timeStamp = 0;

  void OnClickRedeem();
  void OnClickClose();
  void OnRedeemSuccess(const Pack& pack);
  void OnRedeemFailed(const std::string& message);

 private:
  static void PayGift(const Pack& pack);
  void Update() override;
};

}  // namespace mg
