// Counts heap allocations, by standing in for the global operator new in this program.
#pragma once

#include <cstdint>

namespace mg {

// Those of the calling thread, since it began.
uint64_t AllocationCount();

}  // namespace mg
