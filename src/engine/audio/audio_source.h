// Plays clips by name: its own clip, such as a piece of music, and any number of overlapping effects.
// Its own clip stops when it is hidden or destroyed; effects play to their end.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace mg {

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  bool playOnEnable = false;

  // Plays `clip` from its beginning. An empty name is silence; an unknown one is logged once.
  void Play();
  void Stop();
  void SetPaused(bool paused);
  bool IsPlaying() const;
  void PlayOneShot(const std::string& effect, float volumeScale = 1);

  // Both also reach what is playing already.
  void SetVolume(float volume);
  void SetMuted(bool muted);
  float Volume() const { return volume_; }
  bool IsMuted() const { return muted_; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  struct OneShot {
    Voice voice;
    float volumeScale;
  };

  float Level() const { return muted_ ? 0 : volume_; }
  void ApplyLevel();

  Voice voice_ = Voice::None;
  std::vector<OneShot> oneShots_;
  float volume_ = 1;
  bool muted_ = false;
  bool paused_ = false;
};

}  // namespace mg
