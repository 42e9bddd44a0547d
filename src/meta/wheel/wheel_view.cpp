#include "meta/wheel/wheel_view.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "meta/rewards/reward_element.h"
#include "meta/rewards/reward_view.h"
#include "meta/wheel/fortune_wheel_manager.h"
#include "meta/wheel/prize_wheel_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using Panel = PrizeWheelController;

constexpr Vec2 kPanelSize{960, 1420};
constexpr Vec2 kWheelCentre{0, -70};  // in the body
constexpr float kPrizeRadius = 196, kPrizeCell = 132;
constexpr float kPinAbove = 332;  // the pin's knob sits on the rim
constexpr float kStandBelow = 236;
constexpr Vec2 kSpinSize{440, 140};
// The rays are a disc that turns: as wide as the body at most, so that they stay inside the popup.
constexpr float kRaysSize = 840;

// One prize for each wedge, with its chance, clockwise from the top at rest but in the wheel's order.
struct Wedge {
  KeyValue prize;
  int chance;
};
const Wedge kWedges[] = {{{"Coin", "100"}, 20}, {{"Energy", "10"}, 20}, {{"Gem", "5"}, 12},
                         {{"Coin", "300"}, 18}, {{"Energy", "25"}, 15}, {{"Gem", "15"}, 7},
                         {{"Coin", "1000"}, 3}, {{"Energy", "50"}, 5}};

Image& Sprite(Node& parent, std::string name, Vec2 at) {
  Node& node = parent.AddChild(name).At(at);
  return node.Add<Image>(name, Image::Fit::Origin);
}

// Sector i shows under the pin when the wheel has turned 360 / n x (i + 1) degrees: at rest it lies that
// far back from the top.
float RestingAngle(int sector, int count) { return std::fmod(720 - 360.f / count * (sector + 1), 360.f); }

void AddWheel(Panel& panel, Node& body) {
  Node& stand = body.AddChild("Wheel").At(kWheelCentre);  // and its stand
  theme::Rays(stand, kRaysSize, theme::kGold).alpha = 0.5f;
  Sprite(stand, "wheel_stand", {0, kStandBelow});

  auto& wheel = stand.Add<FortuneWheelManager>();
  Node& circle = stand.AddChild("Circle");
  wheel.Circle = circle;
  Sprite(circle, "wheel_face", Vec2(0));
  const int count = static_cast<int>(std::size(kWedges));
  int chance = 0;
  for (int sector = 0; sector < count; ++sector) {
    const Wedge& wedge = kWedges[sector];
    wheel.RewardChance.push_back(chance += wedge.chance);
    panel.prizes.push_back(wedge.prize);
    const float angle = RestingAngle(sector, count);
    const Vec2 at = Vec2(std::sin(glm::radians(angle)), -std::cos(glm::radians(angle))) * kPrizeRadius;
    Node& cell = BuildRewardCell(circle, wedge.prize, kPrizeCell, "").node().At(at);
    cell.rotation = angle;
    cell.name = "Prize";
  }
  Sprite(stand, "wheel_rim", Vec2(0));
  Sprite(stand, "wheel_hub", Vec2(0));
  Sprite(stand, "wheel_pointer", {0, -kPinAbove - 28});
  panel.wheel = wheel;
}

}  // namespace

PrizeWheelController& BuildPrizeWheel(Node& parent) {
  const Popup popup = theme::Popup(parent, "PrizeWheel", Key("txt_prize_wheel"), kPanelSize);
  auto& panel = popup.root.Add<Panel>();
  theme::Write(popup.body, Key("txt_prize_wheel_hint"), theme::kBody, {820, 100}).node().Top(100, 16);
  AddWheel(panel, popup.body);
  panel.spinButton =
      theme::TextButton(popup.body, "Spin", Key("txt_prize_wheel_spin"), theme::Tone::Green, kSpinSize)
          .OnClick(panel, &Panel::OnClickSpin);
  panel.spinButton->node().Anchor(anchor::kBottom).At(0, -86);
  panel.closeButton = popup.close;
  popup.close.OnClick(panel, &Panel::OnClickClose);
  return panel;
}

}  // namespace mg
