/*
 * Mutates a fuzz input by replacing one number in its JSON with an extreme value, so that the
 * result still parses as a record. ChangeANumber gathers pointers to the numbers, overwrites one
 * and writes the text back into the buffer. Where that cannot be done, it falls back on the
 * fuzzer's own byte changes.
 */
#include "tools/fuzz/number_extremes.h"

#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace mg::fuzz {
namespace {

// The fuzzer's byte changes mostly make a text that is no record; their offspring are none either.
constexpr unsigned kByteChangeEvery = 16;
// Records are shallow; the bound keeps a fuzzed text's nesting off the stack.
constexpr int kDeepest = 16;

constexpr long long kExtremes[] = {INT_MIN, INT_MIN + 1LL, -2, -1, 0, 1, INT_MAX - 1LL, INT_MAX};

bool IsNumberText(const nlohmann::json& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  // Goes by characters alone, so "-3" and "1.5" count, and so does a date such as "2027-03-01".
  return !text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos;
}

void CollectNumbers(nlohmann::json& value, std::vector<nlohmann::json*>& numbers, int depth = 0) {
  if (value.is_number() || IsNumberText(value)) numbers.push_back(&value);
  if (!value.is_structured() || depth >= kDeepest) return;
  for (nlohmann::json& inner : value) CollectNumbers(inner, numbers, depth + 1);
}

}  // namespace

size_t ChangeANumber(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  // Fifteen seeds in sixteen try a number first: 33 does, 32 goes straight to byte changes.
  if (seed % kByteChangeEvery != 0) {
    try {
      nlohmann::json record = nlohmann::json::parse(data, data + size);
      std::vector<nlohmann::json*> numbers;
      CollectNumbers(record, numbers);
      if (!numbers.empty()) {
        std::minstd_rand random(seed);
        const auto pick = [&random](size_t count) {
          return std::uniform_int_distribution<size_t>(0, count - 1)(random);
        };
        nlohmann::json& number = *numbers[pick(numbers.size())];
        const long long extreme = kExtremes[pick(std::size(kExtremes))];
        // The kind is kept: "12" becomes "2147483647" in quotes, and 12 becomes the bare number.
        number = number.is_string() ? nlohmann::json(std::to_string(extreme)) : nlohmann::json(extreme);
        const std::string text = record.dump();
        // A text that has outgrown the buffer is dropped. The data is still untouched then, and
        // gets byte changes instead.
        if (text.size() <= maxSize) {
          std::memcpy(data, text.data(), text.size());
          return text.size();
        }
      }
    } catch (const nlohmann::json::exception&) {
      // Not JSON: the byte changes below.
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace mg::fuzz
