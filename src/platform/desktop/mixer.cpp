/*
 * Plays sound clips on a fixed set of SDL_mixer channels. Play loads a clip on first use, picks a
 * channel and records there a newly numbered Voice; the other calls look that number up again
 * through ChannelOf. A voice whose sound has ended, or whose channel was given to another, is no
 * longer found, and calls on it do nothing. Without an audio device no voice is ever handed out.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace mg {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 12 ms: a tap is heard as it is seen.
constexpr int kBufferSamples = 512;

int Level(float volume) {
  // SDL_mixer's loudest is 128, so 0.5 gives 64, and 1.5 is held to 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer() {
  open_ = audio_.IsRunning() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  if (open_) {
    Mix_AllocateChannels(kChannels);
  } else {
    log::Warning("Playing without sound: {}", SDL_GetError());
  }
}

Mixer::~Mixer() {
  // The clips must be freed while the audio is still open.
  clips_.clear();
  if (open_) Mix_CloseAudio();
}

Voice Mixer::Play(const std::string& clip, float volume, bool loop) {
  Mix_Chunk* const chunk = open_ ? Load(clip) : nullptr;
  const int channel = chunk ? FreeChannel() : kNoChannel;
  if (channel == kNoChannel) return Voice::None;
  // Set before playing, so that the sound does not start at the volume of the channel's previous
  // one.
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  channels_[channel] = {Voice{++voicesPlayed_}, loop};
  // A sound begun while the mixer is suspended has to start paused.
  ApplyPause(channel);
  return channels_[channel].voice;
}

void Mixer::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_HaltChannel(channel);
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_Volume(channel, Level(volume));
}

void Mixer::SetPaused(Voice voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel == kNoChannel) return;
  channels_[channel].paused = paused;
  ApplyPause(channel);
}

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  for (int channel = 0; open_ && channel < kChannels; ++channel) ApplyPause(channel);
}

void Mixer::ApplyPause(int channel) {
  (suspended_ || channels_[channel].paused) ? Mix_Pause(channel) : Mix_Resume(channel);
}

Mix_Chunk* Mixer::Load(const std::string& clip) {
  // A clip that cannot be read stays in the map as null, so it is tried and reported only once.
  const auto [entry, unread] = clips_.try_emplace(clip);
  if (unread) {
    entry->second.reset(Mix_LoadWAV(AssetPath(ClipFile(clip)).c_str()));
    if (!entry->second) log::Error("Cannot read the sound \"{}\": {}", clip, SDL_GetError());
  }
  return entry->second.get();
}

// When all are busy the oldest effect gives way; a loop never does.
int Mixer::FreeChannel() const {
  int oldest = kNoChannel;
  for (int channel = 0; channel < kChannels; ++channel) {
    // A paused channel still counts as playing, so it is not taken for a free one.
    if (!Mix_Playing(channel)) return channel;
    if (channels_[channel].loop) continue;
    // Voices are numbered upwards, so the lowest is the oldest. If loops hold all channels, none
    // is found and Play returns Voice::None.
    if (oldest == kNoChannel || channels_[channel].voice < channels_[oldest].voice) oldest = channel;
  }
  return oldest;
}

int Mixer::ChannelOf(Voice voice) const {
  for (int channel = 0; voice != Voice::None && channel < kChannels; ++channel) {
    if (channels_[channel].voice == voice && Mix_Playing(channel)) return channel;
  }
  return kNoChannel;
}

}  // namespace mg
