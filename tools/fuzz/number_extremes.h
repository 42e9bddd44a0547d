// A change for the fuzzers of the save: one number of the record, or one number that it keeps as text,
// becomes an extreme of the int range or its neighbour, so that every counter meets the values that overflow.
// Other inputs, and now and then any input, get the fuzzer's own byte changes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mg::fuzz {

size_t ChangeANumber(uint8_t* data, size_t size, size_t maxSize, unsigned seed);

}  // namespace mg::fuzz
