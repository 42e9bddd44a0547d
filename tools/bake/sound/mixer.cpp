/*
 * Turns a score into finished stereo samples and packs them as WAV. Mix first sums all tracks dry,
 * then takes each channel through the reverb and the rumble filter; after that a loop is wrapped
 * round, while any other sound has its tail trimmed. SetLevel comes last because it has to measure
 * the final sound. Both channels must stay equally long, since the measuring functions index both
 * by the size of the first.
 */
#include "tools/bake/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/sound/reverb.h"

namespace mg::bake {
namespace {

using std::numbers::pi;

constexpr double kRumbleHertz = 25;
constexpr double kPeakDecibels = -3;
constexpr double kTailDecibels = -42;  // Below the peak; where an effect starts its last fade.
constexpr double kFadeSeconds = 0.08;
constexpr double kLoudnessSeconds = 0.1;  // About how long the ear takes to judge loudness.

size_t ToSamples(double seconds) { return size_t(std::lround(seconds * kSampleRate)); }
double ToGain(double decibels) { return std::pow(10, decibels / 20); }

void AddTrack(Stereo& sound, const Track& track) {
  // Maps the pan to an angle from 0 to a quarter turn. The squares of the two gains add up to 1,
  // so a track keeps its power wherever it sits; in the centre both are about 0.707.
  const double angle = (track.pan + 1) * pi / 4;
  const std::array gains = {std::cos(angle), std::sin(angle)};
  for (const Note& note : track.notes) {
    const size_t start = ToSamples(note.start);
    // Seeding with the start gives noise notes at different times different noise, yet repeats
    // exactly from bake to bake.
    const Samples samples = Play(*track.instrument, note.tone, uint32_t(start));
    for (size_t side = 0; side < sound.size(); ++side) {
      Samples& channel = sound[side];
      channel.resize(std::max(channel.size(), start + samples.size()));
      const auto gain = float(gains[side] * note.strength);
      for (size_t i = 0; i < samples.size(); ++i) channel[start + i] += gain * samples[i];
    }
  }
}

// A high-pass filter, which also takes out any offset from zero.
void RemoveRumble(Samples& samples) {
  double rumble = 0;
  for (float& sample : samples) {
    // A slow follower: each step closes about 0.36% of the gap, so it tracks only what lies near
    // or below kRumbleHertz, and that is then subtracted.
    rumble += (sample - rumble) * 2 * pi * kRumbleHertz / kSampleRate;
    sample -= float(rumble);
  }
}

// What rings on past the end sounds over the beginning, exactly as if the piece were played again.
void CloseLoop(Samples& samples, size_t length) {
  // With a length of 100, sample 230 lands on 30, so a tail longer than the piece wraps several
  // times. The length must be above 0.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

float LevelAt(const Stereo& sound, size_t i) {
  return std::max(std::abs(sound[0][i]), std::abs(sound[1][i]));
}

double Peak(const Stereo& sound) {
  float peak = 0;
  for (size_t i = 0; i < sound[0].size(); ++i) peak = std::max(peak, LevelAt(sound, i));
  return peak;
}

void TrimTail(Stereo& sound) {
  const double quiet = Peak(sound) * ToGain(kTailDecibels);
  size_t end = sound[0].size();
  while (end > 0 && LevelAt(sound, end - 1) <= quiet) --end;
  const size_t fade = ToSamples(kFadeSeconds);
  for (Samples& channel : sound) {
    channel.resize(end + fade);
    // The factor reaches exactly 0 on the last of the 3528 samples, so the cut makes no click. A
    // silent sound is trimmed to nothing but this stretch.
    for (size_t i = 0; i < fade; ++i) channel[end + i] *= float(fade - 1 - i) / fade;
  }
}

// The root mean square of the loudest stretch.
double Loudness(const Stereo& sound) {
  const auto power = [&](size_t i) { return (std::pow(sound[0][i], 2) + std::pow(sound[1][i], 2)) / 2; };
  const size_t window = ToSamples(kLoudnessSeconds);
  double sum = 0, most = 0;
  for (size_t i = 0; i < sound[0].size(); ++i) {
    // A running sum: the newest sample enters as the one a window earlier leaves. A sound shorter
    // than the window is still divided by the full window and so counts as quieter.
    sum += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, sum);
  }
  return std::sqrt(most / window);
}

void SetLevel(Stereo& sound, double decibels) {
  const double peak = Peak(sound);
  // Silence has no loudness to divide by.
  if (peak == 0) return;
  // The smaller gain wins, so the peak limit overrules the wanted loudness. At -18 dB, a sound
  // with loudness 0.05 and peak 0.5 could take 2.52 but gets 1.42, and ends up quieter than asked.
  const auto gain = float(std::min(ToGain(decibels) / Loudness(sound), ToGain(kPeakDecibels) / peak));
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
}

}  // namespace

Stereo Mix(const Score& score) {
  Stereo sound;
  for (const Track& track : score.tracks) AddTrack(sound, track);
  for (int side = 0; Samples & channel : sound) {
    // AddReverb does not lengthen its input, so the silence it rings out into is added here.
    // Closing the loop comes after both filters, so that their ringing wraps round too.
    channel.resize(channel.size() + ToSamples(kReverbSeconds));
    AddReverb(channel, score.reverb, side++);
    RemoveRumble(channel);
    if (score.loop) CloseLoop(channel, ToSamples(score.seconds));
  }
  if (!score.loop) TrimTail(sound);
  SetLevel(sound, score.loudness);
  return sound;
}

std::string EncodeWav(const Stereo& sound) {
  constexpr int kChannels = 2, kSampleBytes = 2, kFrameBytes = kChannels * kSampleBytes;
  constexpr int kPcm = 1, kFormatBytes = 16, kHeaderBytesAfterSize = 36;
  const auto dataBytes = uint32_t(sound[0].size() * kFrameBytes);

  std::string wav = "RIFF";
  AppendLittleEndian(wav, kHeaderBytesAfterSize + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, kFormatBytes, 4);
  AppendLittleEndian(wav, kPcm, 2);
  AppendLittleEndian(wav, kChannels, 2);
  AppendLittleEndian(wav, kSampleRate, 4);
  AppendLittleEndian(wav, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(wav, kFrameBytes, 2);
  AppendLittleEndian(wav, kSampleBytes * 8, 2);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const Samples& channel : sound) {
      // A negative value wraps to its two's complement, whose low two bytes are the 16-bit sample:
      // -1 becomes FF FF. Samples have to lie within -1 to 1, which the peak limit in SetLevel
      // sees to.
      AppendLittleEndian(wav, uint32_t(std::lround(channel[i] * INT16_MAX)), kSampleBytes);
    }
  }
  return wav;
}

}  // namespace mg::bake
