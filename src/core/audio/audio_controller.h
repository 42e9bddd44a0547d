// The game's one sound output: the music, the effects, and the two settings that switch them off.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mg {

class AudioSource;

class AudioController : public FirstSingleton<AudioController> {
 public:
  Ref<AudioSource> sfxSource;
  Ref<AudioSource> musicSource;
  std::vector<std::string> soundGameplays;  // The clips that PlaySoundGamePlay knows.

  bool Music() const;
  // Fades the music in or out.
  void SetMusic(bool on);
  bool SFX() const;
  void SetSFX(bool on);

  void PlaySfx(const std::string& clip);
  void PlaySoundGamePlay(const std::string& soundName);
  // Does not restart the clip that is already on.
  void PlayMusic(const std::string& clip, bool isLoop);

 private:
  void OnEnable() override;
  void Start() override;

  bool isMusicMute = false;
  bool isSfxMute = false;
  float originVol = 0;
};

// Adds the controller with its two sources, the music and the board's sounds.
AudioController& BuildAudioController(Node& parent);

// Plays an effect, if there is a clip and a controller to play it.
void PlaySfx(const std::string& clip);
// Plays one of the board's and the top bar's sounds, by its name in the controller's table.
void PlaySoundGamePlay(const std::string& soundName);

}  // namespace mg
