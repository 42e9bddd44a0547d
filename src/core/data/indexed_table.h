// The rows of a table in table order, with an index by key. Rows never move, so a pointer to one is good for
// the whole run. Of rows with the same key, the first wins and the others are left out.
#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

namespace mg {

template <class Key, class Row>
class IndexedTable {
 public:
  template <class KeyOf>
  void Append(std::vector<Row> rows, KeyOf keyOf) {
    for (Row& row : rows) {
      const auto [entry, isNew] = index_.try_emplace(std::invoke(keyOf, row), nullptr);
      if (isNew) entry->second = &rows_.emplace_back(std::move(row));
    }
  }

  const Row* Find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
  }
  const std::deque<Row>& Rows() const { return rows_; }
  bool Empty() const { return rows_.empty(); }

 private:
  std::deque<Row> rows_;
  std::unordered_map<Key, const Row*> index_;
};

}  // namespace mg
