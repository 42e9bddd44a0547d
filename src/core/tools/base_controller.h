// The base of a component that is told of events by path. One that is notified without handling it fails.
#pragma once

#include <any>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/scene/component.h"

namespace mg {

class INotification {
 public:
  virtual void Notify(std::string_view p_event_path, Object* p_target, std::span<const std::any> p_data) = 0;

 protected:
  ~INotification() = default;
};

class BaseController : public Component, public INotification {
 public:
  void Notify(std::string_view, Object*, std::span<const std::any>) override {
    throw std::logic_error("Notify is not implemented");
  }
};

}  // namespace mg
