// The whole game with no window, on a virtual clock of 60 frames a second, played by real touches. Nothing is
// drawn until a picture is asked for. Positions are screen pixels; names are those of screen.h.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "app/game.h"
#include "app/scenes.h"
#include "engine/base/error_log.h"
#include "engine/input/pointer.h"
#include "tools/drive/recorders.h"
#include "tools/drive/screen.h"

namespace mg {

// What was asked cannot be done, such as a tap on something covered.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Without `options.now`, the virtual clock starts at the machine's time. Throws StartError.
  explicit Driver(HostOptions options, const std::function<void(Stage&)>& open = RegisterScenes);
  ~Driver();

  void RunFrames(int64_t count);
  void Wait(double seconds);
  // Runs frames until `condition` holds; false when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  // Pauses the game, moves the wall clock on and resumes.
  void Away(double seconds);

  // Each of these runs a frame after its event.
  void Down(Vec2 pixel, int finger = 0);
  void Move(Vec2 pixel, int finger = 0);
  void Up(int finger = 0);
  void Wheel(Vec2 pixel, float notches);
  void Type(std::string_view text);
  void Press(KeyCode key);

  void Tap(Vec2 pixel);
  void Tap(std::string_view name) { Tap(Locate(name)); }
  void Drag(Vec2 from, Vec2 to);
  void Drag(std::string_view from, std::string_view to);

  Screen Look() { return Screen(GetStage()); }
  bool CanTap(std::string_view name);
  // Where a touch reaches the first node of that name that can be reached. Throws when there is none.
  Vec2 Locate(std::string_view name);
  void Shot(const std::string& path);

  std::vector<std::string> Errors() const { return errors_.Lines(); }
  SoundRecorder& Sounds() { return sounds_; }
  const std::vector<std::string>& OpenedUrls() const { return urls_.Opened(); }
  Game& GetGame() { return game_; }
  Stage& GetStage() { return game_.GetStage(); }

 private:
  struct Studio;

  ErrorLog errors_;
  Game game_;
  SoundRecorder& sounds_;
  UrlRecorder& urls_;
  std::unique_ptr<Studio> studio_;
};

}  // namespace mg
