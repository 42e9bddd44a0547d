// An event that any thread may join or leave while the game thread raises it. Each change swaps in a new
// list of handlers, so a raise calls the list as it stood when it began and no change is ever lost.
//
//   const int key = wheel.Complete.Add([](int sector) { ... });
//   wheel.Complete.Remove(key);
//
// The handlers are plain functions, not bound to an owner: whoever adds one removes it before it goes. One
// that throws is logged and does not keep the others from running.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/log.h"

namespace mg {

template <class... Args>
class SharedEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Answers the key that removes the handler.
  int Add(Handler handler) {
    const int key = nextKey_.fetch_add(1);
    Change([&](List& list) { list.push_back({key, handler}); });
    return key;
  }
  void Remove(int key) {
    Change(
        [key](List& list) { std::erase_if(list, [key](const Entry& entry) { return entry.key == key; }); });
  }

  void operator()(Args... args) const {
    const std::shared_ptr<const List> list = Current();
    for (const Entry& entry : *list) log::Guarded("an event handler", [&] { entry.handler(args...); });
  }

 private:
  struct Entry {
    int key;
    Handler handler;
  };
  using List = std::vector<Entry>;

  std::shared_ptr<const List> Current() const {
    const std::lock_guard lock(mutex_);
    return list_;
  }
  // A raise under way keeps the list it began with.
  template <class Edit>
  void Change(Edit edit) {
    const std::lock_guard lock(mutex_);
    auto changed = std::make_shared<List>(*list_);
    edit(*changed);
    list_ = std::move(changed);
  }

  mutable std::mutex mutex_;  // Held only to swap the list, never while a handler runs.
  std::shared_ptr<const List> list_ = std::make_shared<const List>();
  std::atomic<int> nextKey_{0};
};

}  // namespace mg
