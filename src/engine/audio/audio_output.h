// Where sound goes: the loudspeakers, or a list when the game is driven. The game plays through AudioSource.
#pragma once

#include <string>

#include "engine/host/host.h"

namespace mg {

// One playing of one clip. A voice that has ended is harmless to use.
enum class Voice { None };

class IAudioOutput : public IService {
 public:
  // The volume runs from 0 to 1.
  virtual Voice Play(const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  // A paused voice has not ended.
  virtual bool HasEnded(Voice voice) const = 0;
  // Holds every voice while the game is in the background.
  virtual void SetSuspended(bool /*suspended*/) {}
};

// The asset that holds a clip.
inline std::string ClipFile(const std::string& clip) { return "sound/" + clip + ".wav"; }

}  // namespace mg
