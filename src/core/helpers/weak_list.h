// An ordered list of subscribers that does not keep them alive. A subscriber is an Object that also
// implements `Interface`; once it is destroyed it is never called again. The list may change during a walk.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/ref.h"

namespace mg {

template <class Interface>
class WeakList {
 public:
  struct Entry {
    Ref<Object> owner;
    Interface* target;

    template <std::derived_from<Interface> Subscriber>
    Entry(Subscriber& subscriber) : owner(subscriber), target(&subscriber) {}
  };

  // Does nothing for a subscriber that is already in the list.
  void Add(Entry entry) {
    Prune();
    if (!Find(*entry.target)) entries_.push_back(std::move(entry));
  }
  void Remove(const Interface& subscriber) {
    if (Entry* entry = Find(subscriber)) entry->owner = nullptr;
  }
  void Clear() {
    for (Entry& entry : entries_) entry.owner = nullptr;
  }
  int Count() const {
    return static_cast<int>(std::ranges::count_if(entries_, [](const Entry& e) { return e.owner.Get(); }));
  }

  // Also visits those added on the way.
  template <class Visit>
  void OldestFirst(Visit visit) {
    const Walk walk(*this);
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].owner) visit(*entries_[i].target);
    }
  }
  // Leaves those added on the way for the next walk.
  template <class Visit>
  void NewestFirst(Visit visit) {
    const Walk walk(*this);
    for (size_t i = entries_.size(); i-- > 0;) {
      if (entries_[i].owner) visit(*entries_[i].target);
    }
  }

 private:
  // Entries keep their places while any walk is under way.
  struct Walk {
    WeakList& list;

    explicit Walk(WeakList& walked) : list(walked) { ++list.walks_; }
    ~Walk() {
      --list.walks_;
      list.Prune();
    }
  };

  Entry* Find(const Interface& subscriber) {
    for (Entry& entry : entries_) {
      if (entry.target == &subscriber && entry.owner) return &entry;
    }
    return nullptr;
  }
  void Prune() {
    if (walks_ == 0) std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
  }

  std::vector<Entry> entries_;
  int walks_ = 0;
};

}  // namespace mg
