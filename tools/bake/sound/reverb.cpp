/*
 * Builds the room from the dry samples: AddEcho runs once for each echo delay, all on the same
 * input, and Smear then runs over their sum, one delay after another. The result is added to the
 * input, whose length does not change.
 */
#include "tools/bake/sound/reverb.h"

#include <cmath>

namespace mg::bake {
namespace {

// In samples; primes, so that the echoes seldom coincide.
constexpr int kEchoDelays[] = {1049, 1201, 1327, 1459, 1583, 1721, 1867, 1997};
constexpr int kSmearDelays[] = {557, 379, 211};
constexpr int kChannelSpread = 26;
constexpr double kDecaySeconds = 1.1;  // To fall by 60 dB.
constexpr float kDamping = 0.35f;
constexpr float kSmear = 0.6f;
constexpr float kEchoLevel = 0.25f;

void AddEcho(Samples& wet, const Samples& dry, size_t delay) {
  // Sets the loss of each trip so that every delay takes kDecaySeconds to fall to a thousandth. A
  // delay of 1049 samples gets about 0.861.
  const auto feedback = float(std::pow(1e-3, delay / (kDecaySeconds * kSampleRate)));
  Samples line(delay);
  float dull = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % delay];
    // Mixes in 35% of the previous output, which dulls the echo further on each trip.
    dull = std::lerp(slot, dull, kDamping);
    wet[i] += dull * kEchoLevel;
    slot = dry[i] + dull * feedback;
  }
}

void Smear(Samples& samples, size_t delay) {
  Samples line(delay);
  for (size_t i = 0; i < samples.size(); ++i) {
    float& slot = line[i % delay];
    const float input = samples[i] + slot * kSmear;
    samples[i] = slot - input * kSmear;
    slot = input;
  }
}

}  // namespace

void AddReverb(Samples& samples, double amount, int channel) {
  Samples wet(samples.size());
  for (const int delay : kEchoDelays) AddEcho(wet, samples, delay + channel * kChannelSpread);
  for (const int delay : kSmearDelays) Smear(wet, delay + channel * kChannelSpread);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += float(amount) * wet[i];
}

}  // namespace mg::bake
