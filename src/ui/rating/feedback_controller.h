// Invites a player who gave fewer than five stars to write to us.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class FeedbackController : public Component {
 public:
  std::string popUpClip;

  static void Spawn(Node& parent);
  void OnClickSendEmail();
  void OnClickClose();

 private:
  void Start() override;
};

FeedbackController& BuildFeedback(Node& parent);

}  // namespace mg
