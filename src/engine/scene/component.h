// A behaviour attached to a node. Game code derives from Component and overrides the callbacks it needs;
// an exception in any of them is logged and ends only that call.
#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace mg {

class Node;

class Component : public Object {
 public:
  // Not yet available in a constructor.
  Node& node() const { return *node_; }

  // A disabled component gets no per-frame callbacks and is not drawn; its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live_; }
  // Removes this component, and not its node, at the end of the frame.
  void Remove();

  // Runs `routine` up to its first wait. It ends when the node is hidden or destroyed, and does not start
  // on a hidden node.
  RoutineHandle StartRoutine(Routine routine);
  // Like StartRoutine, but the routine goes on while the node is hidden.
  RoutineHandle StartTask(Routine routine);
  // Ends what StartRoutine and After began; tasks go on.
  void StopAllRoutines();
  // Calls `action` after a wait, as a routine: After(Seconds(0.4), [this] { ... }).
  RoutineHandle After(Wait wait, std::function<void()> action);
  // The same as a task.
  RoutineHandle AfterEvenIfHidden(Wait wait, std::function<void()> action);

  // A component wakes when its node is first shown and the code that built it has finished: at the end of
  // Instantiate, or else when the running handler returns to the engine. Its fields are filled by then.
  virtual void OnRegistration() {}  // Just before Awake; meant for singletons.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}  // Once, before the first Update, when all that woke with it are awake.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only if it woke.

  // The defaults take the component off the list for that callback, so an override must not call them.
  virtual void FixedUpdate() { phases_ &= ~kFixedUpdate; }
  virtual void Update() { phases_ &= ~kUpdate; }
  virtual void LateUpdate() { phases_ &= ~kLateUpdate; }
  // The layout pass at the end of each frame, children before parents.
  virtual void Arrange() { phases_ &= ~kArrange; }

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Stage;
  enum Phase : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kArrange = 8 };

  // Calls whichever of Awake, OnEnable and OnDisable the present state asks for.
  void Refresh();
  void Finish();
  void Call(void (Component::*callback)());

  Node* node_ = nullptr;
  unsigned phases_ = ~0u;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool hasRunRoutines_ = false;
};

// A component that others reach through T::Instance(), which reads null while there is none. The newest
// one is the instance, from the moment it is added to its node.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return static_cast<T*>(instance_.Get()); }

 protected:
  Singleton() { instance_ = this; }

 private:
  static inline Ref<Component> instance_;
};

// A singleton for the whole run: while one lives, a later copy does not replace it.
template <class T>
class FirstSingleton : public Component {
 public:
  static Ref<T> Instance() { return static_cast<T*>(instance_.Get()); }

 protected:
  FirstSingleton() {
    if (!instance_) instance_ = this;
  }
  bool IsInstance() const { return instance_.Get() == this; }

 private:
  static inline Ref<Component> instance_;
};

}  // namespace mg
