/*
 * Keeps a list of clips that began audibly and a map of the loops still running, in place of real
 * sound.
 */
#include "tools/drive/recorders.h"

namespace mg {

Voice SoundRecorder::Play(const std::string& clip, float volume, bool loop) {
  // Counting up before use makes the first voice 1 and gives no two plays the same number.
  const Voice voice{++voicesPlayed_};
  if (volume > 0) heard_.push_back(clip);
  if (loop) loops_[voice] = {clip, volume};
  return voice;
}

void SoundRecorder::SetVolume(Voice voice, float volume) {
  // One-shot effects are not in loops_, so a change to them is ignored.
  if (const auto loop = loops_.find(voice); loop != loops_.end()) loop->second.volume = volume;
}

void SoundRecorder::SetPaused(Voice voice, bool paused) {
  if (const auto loop = loops_.find(voice); loop != loops_.end()) loop->second.paused = paused;
}

std::vector<std::string> SoundRecorder::Looping() const {
  std::vector<std::string> clips;
  for (const auto& [voice, loop] : loops_) {
    if (loop.volume > 0 && !loop.paused) clips.push_back(loop.clip);
  }
  return clips;
}

}  // namespace mg
