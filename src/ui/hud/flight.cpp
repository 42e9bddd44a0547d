/*
 * Builds the parts of a reward flight in the active scene; the caller chooses the path and
 * destroys the icon.
 */
#include "ui/hud/flight.h"

#include "engine/host/random.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "ui/theme/theme.h"

namespace mg {

Node& AddFlyingIcon(std::string_view sprite, Vec2 position, float size) {
  Node& icon = theme::Picture(ActiveScene(), sprite, Vec2(size)).node().SetSorting(layer::kFlight);
  icon.SetWorldPosition(position);
  return icon;
}

CurveMove& AddFlight(Node& icon) {
  auto& flight = icon.Add<CurveMove>();
  // The curve is 0 at both ends, so a random bend changes only the way between them.
  const float bend = Random::Range(-1.f, 1.f);
  flight.animationCurve = {{0, 0}, {0.4f, bend, Ease::Out}, {1, 0, Ease::In}};
  return flight;
}

Vec2 Scattered(Vec2 position) {
  return position + Vec2{Random::Range(-kUnit, kUnit), Random::Range(-kUnit, kUnit)};
}

void Bump(Node& catcher) {
  catcher.scale = Vec2(1.28f);
  tween::Scale(catcher, 1, 0.22f).With(Ease::Out).RealTime();
}

}  // namespace mg
