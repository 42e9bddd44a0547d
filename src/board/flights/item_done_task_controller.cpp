/*
 * Sets up the icon's picture, starts its pop and hands the flight with the callback to the
 * CurveMove on the same node. The template built here is what SetUpData works on, so the node
 * needs its DisplayItem and CurveMove beforehand.
 */
#include "board/flights/item_done_task_controller.h"

#include "core/widgets/display_item.h"
#include "engine/host/random.h"
#include "engine/tween/tween.h"
#include "ui/hud/flight.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr float kPopScale = 1.2f, kPopSeconds = 0.3f, kSettleSeconds = 0.2f;
constexpr float kScatter = 1.5f * kUnit;
constexpr float kFlightDuration = 0.8f, kFlightDelay = 0.3f;

}  // namespace

void ItemDoneTaskController::SetUpData(const std::string& ItemID, const Node& FunitureTarget,
                                       std::function<void()> callback, bool ajustSpawnPos) {
  Node& icon = node();
  icon.Get<DisplayItem>()->SetUpData("icon_" + ItemID, "", true, "");

  // The template's own scale is kept as the goal while the icon starts from nothing. At 0.8 it
  // grows to 0.96 and settles back to 0.8.
  const Vec2 scale = std::exchange(icon.scale, Vec2(0));
  tween::Scale(icon, scale * kPopScale, kPopSeconds)
      .With(Ease::Out)
      .Then(tween::Scale(icon, scale, kSettleSeconds).With(Ease::Out));

  // Up and to the left.
  const Vec2 offset =
      ajustSpawnPos ? Vec2{Random::Range(-kScatter, 0.f), Random::Range(-kScatter, 0.f)} : Vec2(0);
  icon.Get<CurveMove>()->SetUpData(FunitureTarget.WorldPosition(), icon.WorldPosition() + offset,
                                   kFlightDuration, kFlightDelay, std::move(callback), false);
}

Node& BuildFlyInIcon(Node& parent) {
  Node& icon = parent.AddChild("FlyInIcon").SetSorting(layer::kFlight);
  icon.scale = Vec2(0.8f);
  // The right side of the assignment runs first, so the Image is on the node before the
  // DisplayItem is added.
  icon.Add<DisplayItem>().image = icon.Add<Image>();
  icon.Add<ItemDoneTaskController>();
  AddFlight(icon);
  return icon;
}

}  // namespace mg
