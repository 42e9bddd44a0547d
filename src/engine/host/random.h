// The game's random numbers. They all come from the host's one generator, so that a seed replays a game.
// Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace mg {

class Random {
 public:
  explicit Random(uint64_t seed);
  ~Random();

  // Gives `min` when the range is empty.
  static int Range(int min, int maxExclusive);
  static float Range(float min, float max);
  // From 0 up to, but not including, 1.
  static float Value();
  static uint64_t Bits();

  static decltype(auto) Pick(auto&& container) {
    if (std::empty(container)) throw std::out_of_range("picked from an empty list");
    return *std::next(std::begin(container), Range(0, static_cast<int>(std::size(container))));
  }
  static void Shuffle(auto& container) {
    for (int i = static_cast<int>(std::size(container)) - 1; i > 0; --i) {
      if (const int other = Range(0, i + 1); other != i) std::swap(container[i], container[other]);
    }
  }

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace mg
