/*
 * Drives scenery from the frame loop and from a routine that alternates play and random pauses.
 */
#include "core/motion/ambient_motion.h"

#include "core/data/data_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/figure.h"
#include "engine/anim/timeline.h"
#include "engine/host/random.h"
#include "engine/scene/stage.h"

namespace mg {

void InteractiveTimeLine::Start() {
  const auto data = DataController::Instance();
  node().SetActive(WithLevel ? data->Level() >= Level : data->IsDoneTask(taskId));
  StartRoutine(PlayInBursts(node().Get<Timeline>()));
}

// Static, so the endless routine uses only the timeline it was given and no fields of the
// component.
Routine InteractiveTimeLine::PlayInBursts(Ref<Timeline> timeline) {
  constexpr float kLongestPause = 5, kStopEarly = 0.02f;
  co_await Seconds(Random::Range(0.f, kLongestPause));
  timeline->Play();
  for (;;) {
    co_await Seconds(timeline->Duration() - kStopEarly);
    timeline->Pause();
    co_await Seconds(Random::Range(0.f, kLongestPause));
    timeline->Resume();
  }
}

void MeshVisibleHandle::LateUpdate() {
  const bool visible = node().WorldRect().Overlaps({Vec2(0), Stage::Current().Size()});
  // The exchange stores the new state and returns the old one, so the components are touched only
  // on a change. Starting from true, a node that begins off the screen is switched off at the
  // first pass.
  if (std::exchange(visible_, visible) == visible) return;
  if (auto* animator = node().Get<Animator>()) animator->SetEnabled(visible);
  if (auto* figure = node().Get<Figure>(); figure && shouldDisableSkeleton) figure->SetEnabled(visible);
}

void Rotate::Update() {
  constexpr float kDegreesPerSecond = 100;
  // Wrapping keeps the angle small, so it does not lose precision over time.
  node().rotation = std::fmod(node().rotation + kDegreesPerSecond * Time::Delta(), 360.f);
}

}  // namespace mg
