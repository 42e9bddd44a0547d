/*
 * Keeps the stage in step with the host's clock, screen size, focus and pause. Start must come
 * before the calls that use the stage, since GetStage throws while there is none.
 */
#include "app/game.h"

#include "app/services.h"
#include "engine/host/prefs.h"

namespace mg {

Game::Game(HostOptions options) : host_(std::move(options)) { ProvideServices(host_); }

Game::~Game() {
  if (stage_) stage_->Quit();
}

void Game::Start(const std::function<void(Stage&)>& open) {
  open(stage_.emplace(host_.Device().screenSize));
  stage_->Settle();
}

void Game::Step(double seconds) {
  // First, so that code reading the clock during the stage's step gets the new time.
  host_.Clock().Advance(seconds);
  GetStage().Step(seconds);
}

void Game::Resize(Vec2 pixels) {
  if (std::exchange(host_.Device().screenSize, pixels) != pixels) GetStage().SetScreenSize(pixels);
}

void Game::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) GetStage().SetFocused(focused);
}

void Game::SetPaused(bool paused) {
  // Repeated window events end here, so one pause saves once.
  if (std::exchange(paused_, paused) == paused) return;
  GetStage().SetPaused(paused);
  if (paused) Prefs::Save();
}

}  // namespace mg
