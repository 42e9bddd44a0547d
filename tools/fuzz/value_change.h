// The mutation of the fuzz targets whose input is a JSON text: a change to one value that keeps the text
// JSON, so that most changes reach the game. Now and then, and for an input that is no JSON, the fuzzer's
// own byte changes are made instead.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mg::fuzz {

enum class Change {
  // A number or a number's text becomes a telling number, another text becomes one that the input holds
  // elsewhere, and a list loses an entry or repeats one.
  AnyValue,
  // A number, or a number kept as text, becomes an extreme of the int range or its neighbour, so that every
  // counter meets the values that overflow.
  NumberToExtreme,
};

// For LLVMFuzzerCustomMutator. The JSON text follows the first `prefix` bytes, which are kept.
size_t ChangeOneValue(uint8_t* data, size_t size, size_t maxSize, unsigned seed, size_t prefix,
                      Change change = Change::AnyValue);

}  // namespace mg::fuzz
