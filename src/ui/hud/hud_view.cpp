/*
 * Builds the top bar's nodes and hands them to the two controllers that run it. BuildHud puts
 * TopBarController and UIController on the same root, then the Add functions create the level disc
 * and the counters, store references to them in the bar and connect the taps to its methods.
 * TopBarController uses most of these references without a null test, so they must all be set
 * here. AddSideMenuAnimator stands apart and serves the button groups of a scene.
 */
#include "ui/hud/hud_view.h"

#include "core/records/item_id.h"
#include "engine/draw/particles.h"
#include "meta/level/level_view.h"
#include "ui/hud/counter_label.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr float kRowY = 88;
// The centres are 290 apart and a counter is 270 wide, which leaves a gap of 20 between
// neighbours.
constexpr float kEnergyX = 326, kCoinsX = 616, kGemsX = 906;
constexpr Vec2 kCounterSize{270, 96};
constexpr TextStyle kNumber = theme::kHeading.Sized(42);

// References into the node tree, which owns the parts. The button sits on the counter's root, so
// hiding button.node() hides the whole counter.
struct Counter {
  Button& button;
  Node& icon;
  Label& label;
};

Counter AddCounter(Node& bar, std::string name, const char* icon, float x) {
  Node& root = bar.AddChild(std::move(name)).Anchor(anchor::kTopLeft).At(x, kRowY).Sized(kCounterSize);
  theme::Card(root, "Pill", {236, 76}, "pill").At(12, 3);
  theme::Picture(root, "button_plus", {66, 69}).node().Anchor(anchor::kRight).At(-33, 2);
  // Between the icon and the plus: a long amount shrinks rather than touch either.
  Label& label = theme::Write(root, {}, kNumber, {112, 56});
  label.node().At(0, 0);
  // Measured from the counter's middle, the icon ends at -135 + 34 + 44 = -57 and the plus begins
  // at 135 - 33 - 33 = 69. The label's 112 reach from -56 to 56, so widening it would make it
  // touch the icon.
  label.minScale = 0.4f;
  Node& picture = theme::Picture(root, icon, {88, 88}).node().Anchor(anchor::kLeft).At(34, 0);
  return {theme::MakeButton(root), picture, label};
}

// Puts the counting on the label's own node. The label must be assigned before the first Refresh,
// which writes to it.
CounterLabel& Counting(Label& label, int currencyId, float seconds) {
  auto& counter = label.node().Add<CounterLabel>(currencyId, seconds);
  counter.label = label;
  return counter;
}

void AddLevel(TopBarController& bar) {
  Node& level = bar.node().AddChild("Level").Anchor(anchor::kTopLeft).At(88, kRowY).Sized(132, 132);
  theme::Picture(level, "level_disc");
  bar.TaskLevelProgress = theme::Picture(level, "level_ring");
  // TopBarController sets only fillAmount; the radial fill is what turns that fraction into an
  // arc.
  bar.TaskLevelProgress->fill = Image::Fill::Radial;
  bar.effCanLevelUp = theme::Sparkles(level, {120, 120}).node().SetActive(false);
  bar.levelText = theme::Write(level, {}, theme::kTitle.Sized(48), {80, 64});
  theme::MakeButton(level).OnClick(bar, &TopBarController::OnClickLevelBtn);
}

// Two counters share one place, and TopBarController::ActiveUnlimitedEnergyUI shows one or the
// other. Both open the same purchase.
void AddEnergy(TopBarController& bar) {
  const Counter normal = AddCounter(bar.node(), "Energy", "icon_Energy", kEnergyX);
  normal.button.OnClick(bar, &TopBarController::OnClickEnergyBtn);
  bar.goEnergyNormal = normal.button.node();
  bar.tfEnergy = normal.icon;
  bar.energyText = Counting(normal.label, currency_id::kEnergy, 0.51f);
  // The text must stay a direct child of this pill, because UpdateTextEnergyCountTime hides the
  // text's parent. The pill's lower edge lies at 88 + 60 + 22 = 170, just the height of the bar.
  Node& countdown = theme::Card(normal.button.node(), "Countdown", {128, 44}, "pill_dark").At(3, 60);
  bar.energyCountDownText = theme::Write(countdown, {}, theme::kCaption.Sized(27).Colored(kWhite), {112, 40});

  const Counter unlimited = AddCounter(bar.node(), "Energy", "icon_Unlimited", kEnergyX);
  unlimited.button.OnClick(bar, &TopBarController::OnClickEnergyBtn);
  unlimited.label.style = kNumber.Sized(36).Colored(theme::kDeepPink);
  bar.goUnlimitedEnergy = unlimited.button.node().SetActive(false);
  bar.tfUnlimitEnergy = unlimited.icon;
  // This label gets no CounterLabel, as it shows the time that remains and not a saved amount; a
  // Refresh would overwrite the time.
  bar.unlimitedEnergyCountDownText = unlimited.label;
}

void AddMoney(TopBarController& bar) {
  const Counter coins = AddCounter(bar.node(), "Coins", "icon_Coin", kCoinsX);
  coins.button.OnClick(bar, &TopBarController::OnClickCashExchange);
  bar.tfGold = coins.icon;
  bar.goldText = Counting(coins.label, currency_id::kGold, 0.5f);

  const Counter gems = AddCounter(bar.node(), "Shop", "icon_Gem", kGemsX);
  // The lambda keeps a reference to the bar, which holds because the button lives below the bar's
  // own node.
  gems.button.OnClick(bar, [&bar] { bar.OnClickOpenShop(shop_region::kGems); });
  bar.tfRuby = gems.icon;
  bar.rubyText = Counting(gems.label, currency_id::kGems, 0.5f);
}

}  // namespace

Hud BuildHud(Node& parent) {
  Node& root = parent.AddChild("TopBar").Anchor(anchor::kTop).Pivot(anchor::kTop);
  auto& bar = root.Sized(kReferenceSize.x, kTopBarHeight).SetSorting(layer::kHud).Add<TopBarController>();
  auto& ui = root.Add<UIController>();
  AddLevel(bar);
  AddEnergy(bar);
  AddMoney(bar);
  bar.The_end = BuildEndOfContentPanel;
  bar.sfxCollectExperience = "sfx_collect_experience";
  bar.sfxLvUpAvailable = "sfx_lv_up_available";
  ui.getCoinAudio = bar.getCoinAudio = "sfx_get_coin";
  ui.getGemAudio = bar.getGemAudio = "sfx_get_gem";
  ui.getEnergyAudio = bar.getEnergyAudio = "sfx_get_energy";
  return {bar, ui};
}

// Left gives the states "LeftOn", from -420 to 0 in 0.3 seconds, and "LeftOff", the same way back.
// UIController finds the states by these names, so a changed name must change there too.
Animator& AddSideMenuAnimator(Node& group, SideMenu menu) {
  struct Slide {
    std::string state;
    Track track;
    float away;
  };
  constexpr float kAway = 420, kSeconds = 0.3f;
  // In the order of SideMenu.
  const Slide slides[] = {{"Left", Track::X, -kAway},
                          {"Right", Track::X, kAway},
                          {"BottomLeft", Track::Y, kAway},
                          {"BottomRight", Track::Y, kAway},
                          {"TopLeft", Track::Y, -kAway}};
  // The enum's number is the index into the table, so reordering either one alone would give a
  // group another's slide.
  const auto& [state, track, away] = slides[static_cast<int>(menu)];

  auto& animator = group.Add<Animator>();
  // Real time lets the menus slide even while the game's time is stopped.
  animator.realTime = true;
  animator.AddState(state + "On").Key(group, track, {{0, away}, {kSeconds, 0, Ease::OutBack}});
  animator.AddState(state + "Off").Key(group, track, {{0, 0}, {kSeconds, away, Ease::InBack}});
  return animator;
}

}  // namespace mg
