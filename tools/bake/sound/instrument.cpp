/*
 * Synthesises a note as the sum of its instrument's partials. FindInstrument looks the name up in
 * a fixed table; Play sizes the buffer, lets AddPartial add each partial through a fresh
 * oscillator, then shapes the sum with the attack and release. Sine and NoiseBand share one call,
 * Next(hertz), which returns a sample and moves the state on, so the pitch may change at every
 * sample.
 */
#include "tools/bake/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace mg::bake {
namespace {

using std::numbers::pi;

constexpr double kReferenceHertz = 440;
constexpr double kHighestHertz = 12000;  // Partials above this only add harshness.
// A partial ends once its level has fallen this far, 80 dB below a level of 1.
constexpr double kInaudible = 1e-4;

// Partials a hair apart beat slowly against each other, which gives a tone its shimmer.
const Instrument kInstruments[] = {
    {"music_box",
     0.002,
     1.1,
     {{1, 1, 0.8}, {1.002, 0.25, 0.9}, {2, 0.16, 0.35}, {4.01, 0.07, 0.14}, {6.27, 0.05, 0.04}}},
    {"marimba", 0.002, 0.35, {{1, 1, 0.2}, {3.99, 0.26, 0.045}, {9.2, 0.05, 0.012}}},
    {"piano",
     0.006,
     0.3,
     {{1, 1, 1.1}, {1.003, 0.3, 1.1}, {2, 0.3, 0.5}, {3, 0.09, 0.25}, {4, 0.04, 0.15}, {7, 0.02, 0.04}}},
    {"pluck",
     0.003,
     0.45,
     {{1, 1, 0.5},
      {2, 0.5, 0.25},
      {3.003, 0.27, 0.14},
      {4.008, 0.12, 0.08},
      {6.02, 0.06, 0.04},
      {7.04, 0.03, 0.025}}},
    {"bass", 0.012, 0.16, {{1, 1, 0.55}, {2, 0.55, 0.3}, {3, 0.22, 0.16}, {4, 0.08, 0.08}}},
    {"bell", 0.002, 1.0, {{1, 1, 0.55}, {1.004, 0.35, 0.6}, {2.76, 0.22, 0.2}, {5.4, 0.08, 0.07}}},
    {"coin", 0.001, 0.3, {{1, 1, 0.17}, {2.01, 0.3, 0.1}, {2.92, 0.25, 0.06}, {4.17, 0.12, 0.04}}},
    {"flute", 0.06, 0.2, {{1, 1, 3}, {1.003, 0.2, 3}, {2, 0.16, 2}, {3, 0.06, 1.5}}},
    {"pad", 0.5, 0.9, {{0.998, 0.5, 6}, {1.002, 0.7, 6}, {2.003, 0.15, 4}, {2.996, 0.04, 3}}},
    {"drop", 0.004, 0.05, {{1, 1, 0.12}, {2, 0.12, 0.05}}},
    {"wood", 0.001, 0.06, {{1, 1, 0.028}, {2.57, 0.4, 0.014}, {4.6, 0.15, 0.007}}},
    {"noise", 0.002, 0.1, {{1, 1, 0.08}}, 1.2},
    {"wind", 0.1, 0.18, {{1, 1, 1}}, 2.5},
};

// Rises from 0 to 1 with no corner at either end.
double Ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

class Sine {
 public:
  double Next(double hertz) {
    const double value = std::sin(float(2 * pi * phase_));
    phase_ += hertz / kSampleRate;
    // One subtraction is enough: AddPartial admits no frequency above kHighestHertz, so a step is
    // always less than a whole turn.
    if (phase_ >= 1) phase_ -= 1;
    return value;
  }

 private:
  // In turns, not radians, and kept below 1 so that long notes lose no precision.
  double phase_ = 0;
};

// White noise through a state-variable filter, which stays stable while its frequency moves.
class NoiseBand {
 public:
  NoiseBand(double resonance, uint32_t seed) : damping_(1 / resonance), random_(seed) {}

  double Next(double hertz) {
    const double white = 2.0 * random_() / random_.max() - 1;
    // The tangent grows without limit towards half the sample rate. At kHighestHertz it is still
    // only about 1.15.
    const double g = std::tan(pi * hertz / kSampleRate);
    const double band = (band_ + g * (white - low_)) / (1 + g * (g + damping_));
    band_ = 2 * band - band_;
    low_ += 2 * g * band;
    return band * std::sqrt(damping_ / g);  // About as loud as a sine, wherever the band lies.
  }

 private:
  double damping_;
  std::mt19937 random_;
  double band_ = 0;
  double low_ = 0;
};

void AddPartial(Samples& samples, const Partial& partial, const Tone& tone, auto oscillator) {
  // The higher end of the glide decides, so a partial cannot cross the limit in the middle of a
  // note.
  if (std::max(tone.fromHertz, tone.toHertz) * partial.ratio > kHighestHertz) return;
  const double length = tone.seconds * kSampleRate;
  // The factor for one sample. Multiplied in `length` times it gives the whole interval, so the
  // pitch covers equal musical steps in equal times.
  const double glide = std::pow(tone.toHertz / tone.fromHertz, 1 / length);
  // At 3520 Hz, three octaves above the reference, the cube root of 1/8 halves the decay time.
  const double decay = partial.decay * std::cbrt(kReferenceHertz / tone.fromHertz);
  const double fade = std::exp(-1 / (decay * kSampleRate));
  double hertz = tone.fromHertz * partial.ratio;
  double level = partial.level;
  for (size_t i = 0; i < samples.size() && level > kInaudible; ++i) {
    samples[i] += float(level * oscillator.Next(hertz));
    level *= fade;
    // Past the written length the pitch stays put while the release fades the note.
    if (i < length) hertz *= glide;
  }
}

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

Samples Play(const Instrument& instrument, const Tone& tone, uint32_t seed) {
  const double end = tone.seconds + instrument.release;
  Samples samples(size_t(end * kSampleRate));
  for (const Partial& partial : instrument.partials) {
    if (instrument.resonance > 0) {
      // Equal seeds give equal noise, so the same note always comes out the same.
      AddPartial(samples, partial, tone, NoiseBand(instrument.resonance, seed));
    } else {
      AddPartial(samples, partial, tone, Sine());
    }
  }
  // Ease clamps, so both factors are 1 between attack and release. A flute note of 1 s rises for
  // 0.06 s and fades from 1.0 s to 1.2 s. In a note shorter than its attack the two ramps overlap
  // and full level is never reached.
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = double(i) / kSampleRate;
    samples[i] *= float(Ease(time / instrument.attack) * Ease((end - time) / instrument.release));
  }
  return samples;
}

}  // namespace mg::bake
