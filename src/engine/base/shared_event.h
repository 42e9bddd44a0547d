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
    const std::shared_ptr<const List> list = list_.load();
    for (const Entry& entry : *list) log::Guarded("an event handler", [&] { entry.handler(args...); });
  }

 private:
  struct Entry {
    int key;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <class Edit>
  void Change(Edit edit) {
    std::shared_ptr<const List> seen = list_.load();
    std::shared_ptr<const List> changed;
    do {
      auto copy = std::make_shared<List>(*seen);
      edit(*copy);
      changed = std::move(copy);
    } while (!list_.compare_exchange_weak(seen, changed));
  }

  std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
  std::atomic<int> nextKey_{0};
};

}  // namespace mg
