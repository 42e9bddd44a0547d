// Performs a score: plays its notes, adds the room, closes the loop or trims the tail, and sets the level.
#pragma once

#include <array>

#include "tools/bake/sound/score.h"

namespace mg::bake {

using Stereo = std::array<Samples, 2>;

Stereo Mix(const Score& score);

// A 16-bit WAV file.
std::string EncodeWav(const Stereo& sound);

}  // namespace mg::bake
