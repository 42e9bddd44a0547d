/*
 * Turns the raw 64-bit output of the current host's generator into ranges and fractions. Each
 * number takes one draw, and an empty integer range takes none, so adding or reordering calls
 * changes what a seed gives afterwards.
 */
#include "engine/host/random.h"

#include <random>

#include "engine/host/host.h"

namespace mg {

struct Random::Generator : std::mt19937_64 {};

Random::Random(uint64_t seed) : generator_(new Generator{std::mt19937_64(seed)}) {}
Random::~Random() = default;

uint64_t Random::Bits() { return (*Host::Current().random_->generator_)(); }

// The standard distributions differ between libraries; these give the same game everywhere.
int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first: from -2000000000 to 2000000000 the span is 4000000000, too large for an int.
  const uint64_t span = int64_t{maxExclusive} - min;
  return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// The upper 24 bits, which a float holds exactly. The largest result is 1 - 2^-24, so rounding
// never reaches 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

}  // namespace mg
