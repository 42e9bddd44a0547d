// Weak handles. Whatever is kept across frames is a Ref, which reads null once its target is destroyed.
// Game thread only.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace mg {

// Thrown when an empty Ref is followed. Like any exception, it ends one handler and not the game.
struct NullReference : std::logic_error {
  NullReference() : std::logic_error("followed a reference to an object that is gone") {}
};

// The base of everything a Ref can point to, and so of everything that can own a handler or a tween.
class Object {
 public:
  // Outlives the object for as long as handles to it exist.
  struct Life {
    int holders = 1;
    bool alive = true;

    void Release() {
      if (--holders == 0) delete this;
    }
  };

  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    Expire();
    life_->Release();
  }

 protected:
  // Makes every handle read null, ahead of the destructor.
  void Expire() { life_->alive = false; }

 private:
  template <class T>
  friend class Ref;
  Life* life_ = new Life;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? static_cast<const Object*>(target)->life_ : nullptr) {
    Hold();
  }
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : target_(other.target_), life_(other.life_) { Hold(); }
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }
  ~Ref() {
    if (life_) life_->Release();
  }

  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (T* target = Get()) return target;
    throw NullReference();
  }
  T& operator*() const { return *operator->(); }

 private:
  void Hold() {
    if (life_) ++life_->holders;
  }

  T* target_ = nullptr;
  Object::Life* life_ = nullptr;
};

}  // namespace mg
