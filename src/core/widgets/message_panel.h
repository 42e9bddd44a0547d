// A popup with one message and a button to close it.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Label;

class MessagePanel : public Component {
 public:
  Ref<Label> messageText;

  // Opens one in the active scene.
  static MessagePanel& Spawn(const std::string& message);
  void OnClickClose();
};

}  // namespace mg
