// The everyday questions and edits on a vector used as a small set.
#pragma once

#include <algorithm>
#include <vector>

namespace mg {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// True when the value was new.
template <class T, class Value>
bool AddOnce(std::vector<T>& list, const Value& value) {
  if (Contains(list, value)) return false;
  list.push_back(value);
  return true;
}

// True when the value was there.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace mg
