// Sends one message without a payload, some seconds of game time after it starts.
#pragma once

#include "core/bus/message_manager.h"

namespace mg {

class DelaySendMessage : public Component {
 public:
  float delay = 0;
  VoskMessageType voskMessageType{};

 private:
  void Start() override {
    After(Seconds(delay), [this] { Broadcast(voskMessageType); });
  }
};

}  // namespace mg
