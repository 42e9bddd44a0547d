// A small, soft room: parallel damped echoes, smeared by all-pass filters.
#pragma once

#include "tools/bake/sound/instrument.h"

namespace mg::bake {

// After this long the room is silent.
inline constexpr double kReverbSeconds = 1.5;

// Adds `amount` of the room to the samples. Each `channel` hears a slightly different room.
void AddReverb(Samples& samples, double amount, int channel);

}  // namespace mg::bake
