// Events dispatched by their type, for tools and prototypes. A listener that is destroyed stops listening.
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/geometry.h"

namespace Tollbeck::Tools {

enum class YvPossibleSwipeDirections { Up, Down, Left, Right };

struct YvSwipeEvent {
  YvPossibleSwipeDirections SwipeDirection;
  float SwipeAngle;
  float SwipeLength;
  mg::Vec2 SwipeOrigin;
  mg::Vec2 SwipeDestination;
};

struct YvGameEvent {
  std::string EventName;
};

struct YvSfxEvent {
  std::string ClipToPlay;
};

class YvEventListenerBase {
 public:
  virtual ~YvEventListenerBase();
};

template <class T>
class YvEventListener : public YvEventListenerBase {
 public:
  virtual void OnYvEvent(const T& event) = 0;
};

class YvEventManager {
 public:
  template <class T>
  static void AddListener(YvEventListener<T>& listener) {
    if (!SubscriptionExists(typeid(T), listener)) ListenersOf(typeid(T)).push_back(&listener);
  }
  template <class T>
  static void RemoveListener(YvEventListener<T>& listener) {
    std::erase(ListenersOf(typeid(T)), &listener);
  }
  // Calls the listeners in the order they were added, passing over any that an earlier one removed.
  template <class T>
  static void TriggerEvent(const T& event) {
    for (YvEventListenerBase* listener : std::vector(ListenersOf(typeid(T)))) {
      if (IsListed(typeid(T), listener)) static_cast<YvEventListener<T>*>(listener)->OnYvEvent(event);
    }
  }
  static bool SubscriptionExists(std::type_index type, const YvEventListenerBase& receiver) {
    return IsListed(type, &receiver);
  }

 private:
  static std::vector<YvEventListenerBase*>& ListenersOf(std::type_index type);
  static bool IsListed(std::type_index type, const YvEventListenerBase* listener);
};

}  // namespace Tollbeck::Tools
