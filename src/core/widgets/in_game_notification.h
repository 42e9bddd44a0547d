// A toast that shows a line for a moment and goes by itself.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Animator;
class Label;

class InGameNotification : public Component {
 public:
  Ref<Animator> ani;
  Ref<Label> txtNotification;

  void OnShow(const std::string& text);
  void OnHide();

 private:
  bool isClosing = false;
};

// Hidden until OnShow.
InGameNotification& BuildInGameNotification(Node& parent);

}  // namespace mg
