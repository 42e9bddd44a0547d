/*
 * Builds the node trees of the level panel and of the panel shown at the end of the content. For
 * the level panel, each helper adds one section to the popup's body and stores the nodes that
 * change later in the controller's fields. The controller's Start dereferences those fields, so
 * all of them have to be set before it runs. The sections for a level and for a milestone are both
 * built, partly in the same place, and the controller then shows one set and hides the other. The
 * end panel has no controller and only closes.
 */
#include "meta/level/level_view.h"

#include "core/audio/auto_play_sound.h"
#include "core/data/data_controller.h"
#include "core/widgets/display_item.h"
#include "engine/draw/particles.h"
#include "meta/level/milestone_item_controller.h"
#include "meta/level/panel_level_controller.h"
#include "meta/tasks/task_cells.h"
#include "monetization/ads/video_button.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using Panel = PanelLevelController;

void AddShowcase(Panel& panel, Node& body) {
  panel.txtLevelName = theme::Write(body, {}, theme::kHeading.Sized(50));
  panel.txtLevelName->node().Top(76);
  // Shares its place with the level name, of which the controller shows one at a time. It does so
  // by switching this label's direct parent, so the label has to stay an immediate child of the
  // holder.
  panel.txtMilestoneTitle =
      theme::Write(body.AddChild("MilestoneTitle").Top(76), {}, theme::kHeading.Sized(50));
  panel.txtMilestoneTitle->node().Fill();

  Node& showcase = theme::Card(body, "Showcase", Vec2(0), "well").Top(380, 88, 12);
  showcase.clips = true;
  theme::Rays(showcase, 760, kWhite);
  // A default picture: it stays unless ShowPrize finds a sprite for the level's or milestone's
  // icon.
  panel.imgLevelIcon = theme::Picture(showcase, "ui_cafe", {380, 290});
  panel.imgLevelIcon->node().At(0, -14);
}

void AddProgress(Panel& panel, Node& body) {
  panel.goProgress = body.AddChild("TaskProgress").Top(140, 410, 12);
  Node& pill = theme::Card(*panel.goProgress, "Pill", {680, 92}, "pill").At(30, 0);
  panel.imgProgressBar = theme::ProgressBar(pill, {400, 44});
  panel.imgProgressBar->node().Parent()->At(-50, -3);
  panel.txtEXP = theme::Write(pill, {}, theme::kHeading, {150, 60});
  panel.txtEXP->node().At(234, -3);
  Node& disc = theme::Picture(*panel.goProgress, "level_disc", {136, 136}).node().At(-306, -3);
  panel.txtLevel = theme::Write(disc, {}, theme::kTitle.Sized(50), {84, 76});
}

// All three faces are built on top of each other, and SetUpData leaves one of them active. The
// level's number is written on the present and locked faces, while a passed stop shows just the
// tick.
MileStoneItemController& BuildMilestoneMarker(Node& parent, int level) {
  auto& marker = parent.AddChild("Marker").Sized(72, 72).Add<MileStoneItemController>();
  marker.GoTick = theme::Picture(marker.node(), "tick", {62, 62}).node();
  marker.GoCurrent = theme::Picture(marker.node(), "level_disc", {88, 88}).node();
  theme::Write(*marker.GoCurrent, std::to_string(level), theme::kTitle.Sized(34), {56, 52});
  marker.GoLock = theme::Picture(marker.node(), "knob", {66, 66}).node();
  theme::Write(*marker.GoLock, std::to_string(level), theme::kCaption.Sized(26).Colored(theme::kSoftInk),
               {48, 40})
      .node()
      .At(0, -3);
  return marker;
}

// The levels of the current milestone, leading to its gift.
void AddMilestoneRoad(Node& body) {
  using Marker = MileStoneItemController;
  const MilestonesData* milestone = Data().GetCurrentMilestonesData();
  if (!milestone) return;
  Node& road = body.AddChild("MilestoneRoad").Anchor(anchor::kTop).At(0, 950).Sized(0, 110);
  road.Add<LinearLayout>(Axis::Horizontal, 14).fitsContent = true;
  // Left out of the row's layout, so that the track stretches behind the markers instead of taking
  // a slot among them.
  theme::Card(road, "Track", Vec2(0), "bar_track").Fill({30, 38, 40, 38}).ignoresLayout = true;
  const int reached = Data().Level();
  // The states are worked out once, while the panel is built. For levels 3, 4 and 5 with the
  // player at 4, the stops are passed, current and locked; at level 6 all are passed, which is
  // when the milestone falls due.
  for (int level : milestone->LevelRequire) {
    BuildMilestoneMarker(road, level)
        .SetUpData(level < reached    ? Marker::kPassed
                   : level == reached ? Marker::kCurrent
                                      : Marker::kLocked);
  }
  theme::Picture(road, "ui_gift", {104, 104});
}

// Every row gets the same place at the bottom, so no two rows of one panel may be active together;
// the level panel's controller sees to that.
Node& AddButtonRow(Node& body) { return theme::Row(body, 28).Bottom(130, 6); }

void AddDoubleButton(Node& row, std::string name, Panel& panel, void (Panel::*action)()) {
  BuildVideoButton(row, std::move(name), "", Key("txt_double_rewards")).button->OnClick(panel, action);
}

void AddButtons(Panel& panel, Node& body) {
  panel.BtnPlayLevel = AddButtonRow(body);
  theme::TextButton(*panel.BtnPlayLevel, "Start", Key("txt_play"))
      .OnClick(panel, &Panel::OnBtnPlayMergeClick);

  panel.GOLevelUpNoAds = AddButtonRow(body);
  panel.GoLevelUp = AddButtonRow(body);
  // Both rows offer the plain level-up, and only GoLevelUp goes on to get the doubled one.
  // ShowLevel picks between them by level.
  for (Node* row : {panel.GOLevelUpNoAds, panel.GoLevelUp}) {
    theme::TextButton(*row, "LevelUp", Key("txt_level_up")).OnClick(panel, &Panel::OnBtnLevelUpClick);
  }
  AddDoubleButton(*panel.GoLevelUp, "LevelUpDouble", panel, &Panel::OnBtnLevelUpx2Click);

  panel.GoMileStone = AddButtonRow(body);
  theme::TextButton(*panel.GoMileStone, "Claim", Key("txt_claim"))
      .OnClick(panel, &Panel::OnBtnClaimMilestoneClick);
  AddDoubleButton(*panel.GoMileStone, "ClaimDouble", panel, &Panel::OnBtnClaimMilestoneX2Click);
}

Node& AddCelebration(Node& root) {
  Node& confetti = theme::Confetti(root).node().At(0, -380);
  confetti.Add<AutoPlaySound>().Audio = "sfx_task_complete";
  return confetti;
}

}  // namespace

Node& BuildLevelPanel(Node& parent) {
  Popup popup = theme::Popup(parent, "LevelPanel", {}, {920, 1316});
  auto& panel = popup.root.Add<Panel>();
  // OnHide takes a defaulted bool, which a pointer to the method would not fill in, hence the
  // lambda.
  popup.close.OnClick(panel, [&panel] { panel.OnHide(); });
  panel.txtLevelTitle = popup.title;
  AddShowcase(panel, popup.body);
  AddProgress(panel, popup.body);
  theme::Write(popup.body, Key("txt_rewards"), theme::kCaption.Sized(36)).node().Top(50, 566);
  panel.Contain = theme::Row(popup.body, 24).Top(236, 630);
  panel.pfItemReward = BuildNamedRewardCell;
  AddMilestoneRoad(popup.body);
  AddButtons(panel, popup.body);
  // Hidden at first; the controller switches it on for a finished level or a due milestone.
  panel.goCelebration = AddCelebration(popup.root).SetActive(false);
  return popup.root;
}

Node& BuildEndOfContentPanel(Node& parent) {
  Popup popup = theme::Popup(parent, "TheEnd", Key("txt_the_end"), {920, 1120});
  // Refers to the root node rather than to the local `popup`, which is gone by the time a button
  // is pressed.
  const auto close = [&root = popup.root] { theme::ClosePopup(root); };
  popup.close.OnClick(popup.root, close);
  Node& showcase = popup.body.AddChild("Showcase").Top(500);
  theme::Rays(showcase, 640);
  theme::Picture(showcase, "npc_posy_happy", {388, 480});
  theme::Picture(showcase, "ui_trophy", {170, 170}).node().At(-270, 140).rotation = -10;
  theme::Picture(showcase, "marigold", {170, 170}).node().At(270, 140).rotation = 10;
  theme::Write(theme::Card(popup.body, "Thanks", Vec2(0), "well").Top(340, 484), Key("txt_the_end_note"))
      .node()
      .Fill(Insets::All(32));
  theme::TextButton(AddButtonRow(popup.body), "Ok", Key("txt_ok")).OnClick(popup.root, close);
  AddCelebration(popup.root);
  return popup.root;
}

}  // namespace mg
