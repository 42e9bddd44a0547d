// Ownership of SDL's subsystems and objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace mg {

template <auto Destroy>
struct DestroyWith {
  void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, DestroyWith<Destroy>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Keeps a subsystem running. When it could not be started, SDL_GetError says why.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(flags_);
  }

  bool IsRunning() const { return running_; }

 private:
  Uint32 flags_;
  bool running_;
};

}  // namespace mg
