// An event whose handlers are bound to owners: a handler is never called once its owner is gone, and one
// that throws is logged and does not keep the others from running.
#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace mg {

template <class... Args>
class Signal {
 public:
  void Connect(Object& owner, std::function<void(Args...)> handler) {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
    slots_.push_back({owner, std::move(handler)});
  }
  template <class Owner, class Base>
  void Connect(Owner& owner, void (Base::*method)(Args...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }
  void Disconnect(const Object& owner) {
    std::erase_if(slots_, [&](const Slot& slot) { return slot.owner.Get() == &owner; });
  }
  void Clear() { slots_.clear(); }

  // Calls the handlers that were connected when the call began, oldest first.
  void operator()(Args... args) const {
    for (const Slot& slot : std::vector(slots_)) {
      if (Object* owner = slot.owner) log::Guarded(typeid(*owner).name(), [&] { slot.handler(args...); });
    }
  }

 private:
  struct Slot {
    Ref<Object> owner;
    std::function<void(Args...)> handler;
  };
  std::vector<Slot> slots_;
};

// Wraps a callback for handing to something that may answer after `owner` is gone; it then does nothing.
template <class Callback>
auto BoundTo(Object& owner, Callback callback) {
  return [ref = Ref<Object>(owner), callback = std::move(callback)](auto&&... args) {
    if (Object* alive = ref) {
      log::Guarded(typeid(*alive).name(), [&] { callback(std::forward<decltype(args)>(args)...); });
    }
  };
}

}  // namespace mg
