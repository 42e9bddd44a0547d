// One run of the game: its host, its services and its stage. The window and the driver each own one, add
// their own sound and address opener, and feed it frames and touches.
#pragma once

#include <functional>
#include <optional>

#include "engine/host/host.h"
#include "engine/scene/stage.h"

namespace mg {

class Game {
 public:
  // Throws StartError.
  explicit Game(HostOptions options);
  // Tells the game that it is closing, as it must hear to save.
  ~Game();

  // Makes the stage, at the device's screen size, and lets `open` load its first scene.
  void Start(const std::function<void(Stage&)>& open);
  void Step(double seconds);
  void Resize(Vec2 pixels);
  void SetFocused(bool focused);
  // In the background: the owner runs no frames until it resumes.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  Host& GetHost() { return host_; }
  Stage& GetStage() { return stage_.value(); }

 private:
  Host host_;
  std::optional<Stage> stage_;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace mg
