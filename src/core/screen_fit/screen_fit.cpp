/*
 * The components measure the screen once, in Start, and write the result into scales, sizes,
 * canvas settings or the requested resolution, so a later change of the window is not followed.
 */
#include "core/screen_fit/screen_fit.h"

#include "engine/host/host.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"

namespace mg {
namespace {

float WidthOverHeight() {
  const Vec2 screen = Stage::Current().ScreenSize();
  return screen.x / screen.y;
}

CanvasScaler& ScalerOf(const Node& node) { return *Ref(node.Get<CanvasScaler>()); }

}  // namespace

void AutoSizeObjects::Start() {
  Raito = ScreenRotation == Rotation::Portrait ? 1 / WidthOverHeight() : WidthOverHeight();
  Scale(ListObjects, SizeAlongRaito);
  Scale(ListOverLayObjects, OverLaySizeAlongRaito);
}

void AutoSizeObjects::Scale(const std::vector<Ref<Node>>& nodes, const std::vector<KeyValue>& factors) const {
  constexpr float kTolerance = 0.1f;
  // The first entry within the tolerance wins, not the nearest. A portrait screen of 1080 by 1920
  // has the ratio 1.78, so of the keys 1.7 and 1.8 the one listed first is taken.
  const auto match = std::ranges::find_if(
      factors, [&](const KeyValue& entry) { return std::abs(entry.GetKeyToFloat() - Raito) < kTolerance; });
  if (match == factors.end()) return;
  for (Node* scaled : nodes) {
    if (scaled) scaled->scale *= match->GetValueToFloat();
  }
}

void CanvasDynamicAdjust::Start() {
  // A ratio of 4:3 gives 0, 16:9 about 0.57 and 19:9 gives 1.
  ScalerOf(node()).matchWidthOrHeight = (WidthOverHeight() - 4 / 3.f) / (7 / 9.f);
}

void ForceCanvasRatio::Start() {
  if (WidthOverHeight() <= kReferenceSize.x / kReferenceSize.y) return;
  ScalerOf(node()).referenceResolution = {1090, 1950};
  ScalerOf(node()).matchWidthOrHeight = 1;
}

void ResizeUI::Start() { node().size.y *= WidthOverHeight() * 3; }

void ResolutionLimiter::Start() {
  const glm::ivec2 screen(Stage::Current().ScreenSize());
  // A screen of 1440 by 2560 asks for 1080 by 1920; one no wider than refWidth asks for nothing.
  if (screen.x > refWidth)
    Host::Current().Device().requestedResolution = Vec2(refWidth, refWidth * screen.y / screen.x);
}

}  // namespace mg
