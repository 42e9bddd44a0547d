// Something that the game clock ticks once a second. The clock holds it weakly, so there is no need to
// unsubscribe when it is destroyed.
#pragma once

namespace mg {

class ITimer {
 public:
  virtual void OnTick() = 0;
  // A time skip.
  virtual void OnAddTime(int /*sec*/) {}
  // For a subscriber that outlives its purpose, such as a pooled one: true has the clock drop it.
  virtual bool IsNull() const { return false; }

 protected:
  ~ITimer() = default;
};

}  // namespace mg
