// The synthesiser's instruments. A tuned one is a handful of sine partials that die away at their own pace;
// an untuned one is noise through a band-pass filter that follows the note's pitch.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mg::bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

struct Partial {
  double ratio;  // Of the note's frequency.
  double level;
  double decay;  // Seconds to fall to 1/e, at the A above middle C. Higher notes die sooner.
};

struct Instrument {
  std::string_view name;
  double attack;   // Seconds.
  double release;  // Seconds of fading after the note's written length.
  std::vector<Partial> partials;
  double resonance = 0;  // Above 0, the partials are bands of noise, narrower as this grows.
};

struct Tone {
  double fromHertz;
  double toHertz;  // Reached at the end of the written length.
  double seconds;
};

// Null when no instrument has that name.
const Instrument* FindInstrument(std::string_view name);

// One note, which starts and ends in silence. `seed` picks the noise.
Samples Play(const Instrument& instrument, const Tone& tone, uint32_t seed);

}  // namespace mg::bake
