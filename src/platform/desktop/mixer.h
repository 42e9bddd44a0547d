// Plays clips through the sound card. On a machine without one the game is simply silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/audio/audio_output.h"
#include "platform/desktop/sdl.h"

namespace mg {

class Mixer : public IAudioOutput {
 public:
  Mixer();
  ~Mixer() override;

  Voice Play(const std::string& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPaused(Voice voice, bool paused) override;
  // A voice that no channel holds counts as ended, so an unknown voice gives the same answer as
  // one that has played out.
  bool HasEnded(Voice voice) const override { return ChannelOf(voice) == kNoChannel; }

  void SetSuspended(bool suspended) override;

 private:
  static constexpr int kChannels = 32;
  static constexpr int kNoChannel = -1;

  struct Channel {
    Voice voice = Voice::None;
    bool loop = false;
    bool paused = false;
  };

  Mix_Chunk* Load(const std::string& clip);
  int FreeChannel() const;
  int ChannelOf(Voice voice) const;
  void ApplyPause(int channel);

  // Declared before the clips and therefore destroyed after them: chunks still in the map are
  // freed while this object keeps its hold on the audio subsystem. Keep that order when adding
  // members that own SDL objects.
  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  bool suspended_ = false;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> clips_;
  std::array<Channel, kChannels> channels_;
  int voicesPlayed_ = 0;
};

}  // namespace mg
