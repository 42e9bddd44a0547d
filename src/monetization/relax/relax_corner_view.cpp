/*
 * Builds the two forms of the icon and the whole panel, and wires their nodes to the components
 * that run them. The panel's controller is added first, then the header, the ladder and the
 * buttons each fill in some of its references. Several nodes share one place, because the
 * controller shows them in turn. The controller uses these references without testing them for
 * null, so they must be set before it starts.
 */
#include "monetization/relax/relax_corner_view.h"

#include "engine/draw/particles.h"
#include "engine/ui/scroll_view.h"
#include "meta/rewards/reward_element.h"
#include "meta/rewards/reward_view.h"
#include "monetization/pack_offers/pack_offers_view.h"
#include "monetization/relax/relax_corner_controller.h"
#include "monetization/relax/relax_corner_icon.h"
#include "monetization/relax/relax_reward_element.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using Panel = RelaxCornerController;

constexpr Vec2 kPanelSize{980, 1200};
// Four whole steps fill the view.
constexpr float kStepWidth = 220, kLadderHeight = 330;
// Offsets from the middle of a step, with y growing downwards. The cell covers -126 to 34, which
// leaves the track at 104 clear beneath it and inside the half height of 165.
constexpr float kCellSize = 160, kCellY = -46, kTrackY = 104;
constexpr Vec2 kWatchSize{440, 132};

// Both forms of the button get their component, dot and click here, so they behave alike whatever
// their look.
RelaxCornerIcon& MakeIcon(Button& button) {
  auto& icon = button.node().Add<RelaxCornerIcon>();
  icon.notification = theme::AlertBadge(button.node());
  button.OnClick(icon, &RelaxCornerIcon::OnClick);
  return icon;
}

RelaxRewardElement& AddStep(Node& ladder, int index) {
  // The half step puts the centre in the middle of the slot: step 0 sits at 110 and step 19 at
  // 4290, in a content 4400 wide.
  Node& root = ladder.AddChild("Step").Anchor(anchor::kLeft).At((index + 0.5f) * kStepWidth, 0);
  auto& step = root.Sized(kStepWidth, kLadderHeight).Add<RelaxRewardElement>();
  step.index = index;
  // The frame is 44 larger than the cell and so shows a rim of 22 on each side.
  step.light = theme::Card(root, "Next", Vec2(kCellSize + 44), "frame_focus").At(0, kCellY - 3);
  // The reward is a placeholder until Init puts in the first entry from the table.
  step.cell = BuildRewardCell(root, {"Coin", "0"}, kCellSize, "card");
  step.cell->rewardAmount->node().position.y -= 8;
  Node& cell = step.cell->node().At(0, kCellY);
  step.light2 = theme::Sparkles(cell, Vec2(kCellSize)).node();
  step.doneMark = theme::Picture(cell, "tick", {60, 60}).node().Anchor(anchor::kTopRight).At(-14, 14);
  // The order matters: Init picks the sprite with a comparison, where false gives the first and
  // true the second.
  step.indexSprites = {FindSprite("relax_step"), FindSprite("relax_step_reached")};
  step.indexBackground = theme::Picture(root, "relax_step");
  step.indexText = theme::Write(step.indexBackground->node().At(0, kTrackY), {}, theme::kCaption.Sized(33));
  return step;
}

void AddLadder(Panel& panel, Node& body) {
  Node& well = theme::Card(body, "Ladder", Vec2(0), "well").Top(kLadderHeight, 500);
  auto& scroll = well.AddChild("Scroll").Fill({6, 0, 6, 0}).Add<ScrollView>(Axis::Horizontal);
  scroll.node().clips = true;
  // Anchor and pivot are both on the left, so that a scroll offset of 0 shows the first step.
  Node& steps = scroll.node().AddChild("Content").Anchor(anchor::kLeft).Pivot(anchor::kLeft);
  // The controller turns progress into an offset from this width. With 10 steps climbed it scrolls
  // to (10 - 1.5) / 20 * 4400 = 1870, which is eight and a half steps.
  scroll.content = steps.Sized(Panel::kSteps * kStepWidth, kLadderHeight);
  panel.rewardScroll = scroll;
  // The bar runs from the centre of the first step to that of the last: 19 gaps of 220, or 4180.
  // With 10 steps climbed it is 10/19 full and ends 2200 along, at the centre of the next step.
  panel.progressBar = theme::ProgressBar(steps, {(Panel::kSteps - 1) * kStepWidth, 40}, "bar_fill_gold");
  panel.progressBar->node().Parent()->At(0, kTrackY);
  // The elements go in by index, because the controller pairs element i with row i of the table.
  for (int i = 0; i < Panel::kSteps; ++i) panel.activeElements.push_back(AddStep(steps, i));
  theme::SideArrows(well, scroll);
}

void AddHeader(Panel& panel, Node& body) {
  Node& scene = theme::Picture(body, "relax_nook").node().Anchor(anchor::kTop).Pivot(anchor::kTop);
  // The pivot at the bottom keeps the cat's base in place while the animation stretches it.
  Node& cat = theme::Picture(scene, "relax_cat").node().Pivot(anchor::kBottom).At(-92, 88);
  // The first and last keys are equal, so the loop of 3.2 seconds closes without a jump.
  cat.Add<Animator>().AddState("Idle").Loop().Key(cat, Track::Scale, {{0, 1}, {1.6f, 1.04f}, {3.2f, 1}});

  Node& timer = theme::Card(scene, "Renewal", {250, 116}).Anchor(anchor::kTopRight).At(-144, 76);
  theme::Write(timer, Key("txt_relax_renews"), theme::kCaption.Sized(27)).node().Top(36, 12, 14);
  panel.countDownText = theme::TimerPill(timer, 196);
  panel.countDownText->node().Parent()->At(4, 16);
  // This hint has the same place as the heading in AddButtons; InitAdsBtn shows one or the other.
  panel.titleMessage = theme::Write(body, Key("txt_relax_hint")).node().Top(104, 386, 20);
}

void AddButtons(Panel& panel, Node& body) {
  Node& row = body.AddChild("Buttons").Bottom(200);
  panel.watchAdsBtn =
      theme::PriceButton(row, "Watch", "ui_video", Key("txt_video_watch"), theme::Tone::Blue, kWatchSize)
          .OnClick(panel, &Panel::ClickWatchAd)
          .node();
  // It lies where the watch button does and takes no clicks. InitAdsBtn shows at most one of the
  // two.
  Button& wait =
      theme::PriceButton(row, "Wait", "ui_clock", Key("txt_video_none"), theme::Tone::Grey, kWatchSize);
  wait.SetInteractable(false);
  panel.waitBtn = wait.node();
  panel.rewardCountDownText = theme::TimerPill(row, 190);
  // The button reaches 220 to the right of the middle and the pill begins at 342 - 95 = 247, so 27
  // stay free between them.
  panel.rewardCountDownText->node().Parent()->At(342, -4);

  // It fills the body, so its texts are placed by the same measures as those set directly in the
  // body.
  Node& finished = body.AddChild("ComeBackLater").Fill();
  theme::Write(finished, Key("txt_relax_done"), theme::kHeading).node().Top(104, 386, 20);
  theme::Write(finished, Key("txt_relax_come_back")).node().Bottom(160, 20, 30);
  panel.comebackLateMessage = finished;
}

}  // namespace

RelaxCornerIcon& BuildRelaxCornerIcon(Node& parent) {
  return MakeIcon(theme::TileButton(parent, "Relax", "ui_teacup", Key("txt_relax_icon"), {150, 160}));
}

RelaxCornerIcon& BuildSmallRelaxCornerIcon(Node& parent) {
  Button& button = theme::IconButton(parent, "Relax", "button_round", {120, 120});
  theme::Picture(button.node(), "ui_teacup", {84, 84}).node().At(2, -7);
  return MakeIcon(button);
}

RelaxCornerController& BuildRelaxCornerPanel(Node& parent) {
  const Popup popup = theme::Popup(parent, "RelaxCorner", Key("txt_relax"), kPanelSize);
  auto& panel = popup.root.Add<Panel>();
  AddHeader(panel, popup.body);
  AddLadder(panel, popup.body);
  AddButtons(panel, popup.body);
  // Moved up to make room for the small pack, which hangs 16 below the panel's lower edge.
  popup.panel.At(0, -100);
  panel.miniPack = popup.panel.AddChild("MiniPack")
                       .Anchor(anchor::kBottom)
                       .Pivot(anchor::kTop)
                       .At(0, 16)
                       .Sized(kMiniPackSize);
  popup.close.OnClick(panel, &Panel::OnClickClose);
  return panel;
}

}  // namespace mg
