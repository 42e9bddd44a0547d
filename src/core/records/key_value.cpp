/*
 * Lookup and counting over short lists of text pairs, searched from the front. SumByKey folds a
 * list through AddToCount, which relies on FindKey, so keys match by exact text.
 */
#include "core/records/key_value.h"

#include <algorithm>
#include <utility>

namespace mg {

const KeyValue* FindKey(const std::vector<KeyValue>& list, std::string_view key) {
  const auto found = std::ranges::find(list, key, &KeyValue::Key);
  return found == list.end() ? nullptr : &*found;
}

KeyValue* FindKey(std::vector<KeyValue>& list, std::string_view key) {
  return const_cast<KeyValue*>(FindKey(std::as_const(list), key));
}

// Only the first entry with the key grows. A stored value that is not a number throws before
// anything changes, and the sum stops at the int limits.
void AddToCount(std::vector<KeyValue>& list, std::string_view key, int amount) {
  if (KeyValue* entry = FindKey(list, key)) {
    entry->SetValue(SaturatingAdd(entry->GetValueToInt(), amount));
  } else {
    list.push_back({std::string(key), std::to_string(amount)});
  }
}

std::vector<KeyValue> SumByKey(const std::vector<KeyValue>& list) {
  std::vector<KeyValue> sums;
  for (const KeyValue& entry : list) AddToCount(sums, entry.Key, entry.GetValueToInt());
  return sums;
}

}  // namespace mg
