#include "tools/fuzz/value_change.h"

#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/data/table_checks.h"
#include "core/records/item_id.h"

// Where the fuzzer is linked.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace mg::fuzz {
namespace {

// The fuzzer's own byte changes mostly make a text that is no JSON, and their offspring are none either, so
// they are kept rare.
constexpr unsigned kByteChangeEvery = 16;

constexpr long long kExtremes[] = {INT_MIN, INT_MIN + 1LL, -2, -1, 0, 1, INT_MAX - 1LL, INT_MAX};

class ValueChange {
 public:
  explicit ValueChange(unsigned seed) : random_(seed) {}

  bool Apply(nlohmann::json& table, Change change) {
    Collect(table);
    return change == Change::NumberToExtreme ? MakeANumberExtreme() : ChangeAnyValue();
  }

 private:
  bool ChangeAnyValue() {
    if (values_.empty()) return false;
    nlohmann::json& value = *values_[Pick(values_.size())];
    if (value.is_number_integer()) {
      value = TellingNumber();
    } else if (value.is_string()) {
      const std::string text = value.get<std::string>();
      const bool isNumber = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
      value = isNumber ? std::to_string(TellingNumber()) : AnotherText(text);
    } else if (value.is_array() && !value.empty()) {
      const size_t entry = Pick(value.size());
      if (Pick(3) == 0) {
        value.erase(entry);
      } else {
        const nlohmann::json repeated = value[entry];
        value.insert(value.begin() + static_cast<long>(Pick(value.size() + 1)), repeated);
      }
    }
    return true;
  }

  bool MakeANumberExtreme() {
    std::vector<nlohmann::json*> numbers;
    for (nlohmann::json* value : values_) {
      if (value->is_number() || IsNumberText(*value)) numbers.push_back(value);
    }
    if (numbers.empty()) return false;
    nlohmann::json& number = *numbers[Pick(numbers.size())];
    const long long extreme = kExtremes[Pick(std::size(kExtremes))];
    number = number.is_string() ? nlohmann::json(std::to_string(extreme)) : nlohmann::json(extreme);
    return true;
  }

  static bool IsNumberText(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return !text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos;
  }

  // Records, tables and preferences are shallow; the depth bound keeps a fuzzed text's nesting off the stack.
  void Collect(nlohmann::json& value, int depth = 0) {
    values_.push_back(&value);
    if (value.is_string()) texts_.push_back(value.get_ptr<const std::string*>());
    if (value.is_structured() && depth < kDeepest) {
      for (nlohmann::json& inner : value) Collect(inner, depth + 1);
    }
  }

  static constexpr int kDeepest = 16;

  // Mostly one of the same kind, an item id for an item id, so that the table still names what it may.
  std::string AnotherText(const std::string& text) {
    const bool isItem = ItemId::TryParse(text).has_value();
    std::string other = *texts_[Pick(texts_.size())];
    for (int attempt = 0; attempt < kAttempts && ItemId::TryParse(other).has_value() != isItem; ++attempt)
      other = *texts_[Pick(texts_.size())];
    return other;
  }

  static constexpr int kAttempts = 8;

  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }

  // Mostly within the tables' bounds, where the game plays; now and then beyond them, where it must refuse.
  long long TellingNumber() {
    constexpr long long kWithin[] = {0, 1, 2, 7, 100, kMostEntries, kMostOfOneItem, kMostOfACurrency};
    constexpr long long kBeyond[] = {-1,     kMostOfOneItem + 1, kMostOfACurrency + 1, 100000000, INT_MAX,
                                     INT_MIN};
    if (Pick(4) == 0) return kBeyond[Pick(std::size(kBeyond))];
    if (Pick(3) == 0) return std::uniform_int_distribution<long long>(0, 1000)(random_);
    return kWithin[Pick(std::size(kWithin))];
  }

  std::minstd_rand random_;
  std::vector<nlohmann::json*> values_;
  std::vector<const std::string*> texts_;
};

}  // namespace

size_t ChangeOneValue(uint8_t* data, size_t size, size_t maxSize, unsigned seed, size_t prefix,
                      Change change) {
  if (size > prefix && seed % kByteChangeEvery != 0) {
    try {
      nlohmann::json value = nlohmann::json::parse(data + prefix, data + size);
      if (ValueChange(seed).Apply(value, change)) {
        const std::string text = value.dump();
        if (text.size() + prefix <= maxSize) {
          std::memcpy(data + prefix, text.data(), text.size());
          return text.size() + prefix;
        }
      }
    } catch (const nlohmann::json::exception&) {
      // Not JSON: the byte changes below.
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace mg::fuzz
