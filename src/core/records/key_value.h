// The pair of texts that carries every small map of the tables and the save. The number readers throw
// NumberFormatError on a text that is not a number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/number_text.h"
#include "engine/data/record.h"

namespace mg {

struct KeyValue {
  std::string Key;
  std::string Value;

  int GetKeyToInt() const { return ParseInt(Key); }
  float GetKeyToFloat() const { return static_cast<float>(ParseDouble(Key)); }
  int GetValueToInt() const { return ParseInt(Value); }
  float GetValueToFloat() const { return static_cast<float>(ParseDouble(Value)); }
  double GetValueToDouble() const { return ParseDouble(Value); }
  void SetValue(int number) { Value = std::to_string(number); }

  bool operator==(const KeyValue&) const = default;
  RECORD(Key, Value)
};

// Each key is a currency word or an item id, and each value an amount.
using RewardList = std::vector<KeyValue>;

// The first entry with that key, or null.
KeyValue* FindKey(std::vector<KeyValue>& list, std::string_view key);
const KeyValue* FindKey(const std::vector<KeyValue>& list, std::string_view key);
// Adds to the count under `key`, appending the entry when there is none.
void AddToCount(std::vector<KeyValue>& list, std::string_view key, int amount = 1);
// One entry for each distinct key, in order of first appearance, holding the sum of its amounts.
std::vector<KeyValue> SumByKey(const std::vector<KeyValue>& list);

}  // namespace mg
