/*
 * Plays one main clip through a voice it remembers, plus overlapping effects whose voices it keeps
 * so that later volume changes reach them. A name is checked against the assets before it gets to
 * the output; an empty or missing one yields Voice::None, which is then passed on like any other
 * voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

namespace mg {
namespace {

IAudioOutput& Output() { return Service<IAudioOutput>(); }

Voice Begin(const std::string& clip, float volume, bool loop) {
  if (clip.empty()) return Voice::None;
  if (AssetExists(ClipFile(clip))) return Output().Play(clip, volume, loop);
  Host::Current().ReportOnce("Missing sound \"" + clip + "\"");
  return Voice::None;
}

}  // namespace

void AudioSource::Play() {
  Stop();
  voice_ = Begin(clip, Level(), loop);
}

void AudioSource::Stop() {
  Output().Stop(std::exchange(voice_, Voice::None));
  paused_ = false;
}

void AudioSource::SetPaused(bool paused) {
  paused_ = paused;
  Output().SetPaused(voice_, paused);
}

bool AudioSource::IsPlaying() const { return !paused_ && !Output().HasEnded(voice_); }

void AudioSource::PlayOneShot(const std::string& effect, float volumeScale) {
  // Drops the effects that have ended, or the list would grow with each one played.
  std::erase_if(oneShots_, [](const OneShot& shot) { return Output().HasEnded(shot.voice); });
  // The scale stays beside the voice so that ApplyLevel can work out the product again: volume 0.5
  // and scale 0.5 give 0.25.
  oneShots_.push_back({Begin(effect, Level() * volumeScale, false), volumeScale});
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyLevel();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  ApplyLevel();
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::ApplyLevel() {
  Output().SetVolume(voice_, Level());
  for (const OneShot& shot : oneShots_) Output().SetVolume(shot.voice, Level() * shot.volumeScale);
}

}  // namespace mg
