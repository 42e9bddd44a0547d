/*
 * Builds the node trees of the missions button and panel and wires their clicks to the components.
 * The panel gets a timer, a bar with chests along it, and a scrolling list with one row for each
 * mission in the table. Builders store the nodes in the component's fields and leave name, reward
 * and progress texts empty, for the row's SetUpData to fill. The missions controller must exist
 * before the panel is built, since its table decides the rows.
 */
#include "meta/missions/missions_view.h"

#include "engine/text/localization.h"
#include "meta/missions/daily_mission_btn.h"
#include "meta/missions/daily_mission_panel_controller.h"
#include "meta/missions/daily_mission_ui_item.h"
#include "meta/missions/daily_missions_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using Panel = DailyMissionPanelController;
using theme::Tone;

// Used for both the bar and the chest positions, so the chests stay aligned with the fill when it
// changes.
constexpr float kChestBarWidth = 740;

// The icons stand in the order of the mission ids, which start at 1: id 4 takes kIcons[3],
// "icon_2_1_3". An id outside the list gets the general missions icon, so a new table row still
// draws.
const char* MissionIcon(int id) {
  constexpr const char* kIcons[] = {"ui_calendar", "icon_205_7_1", "icon_Energy",   "icon_2_1_3",
                                    "icon_Order",  "icon_Gem",     "status_bubble", "icon_209_4_1",
                                    "ui_brush",    "icon_Shop"};
  return id >= 1 && id <= std::ssize(kIcons) ? kIcons[id - 1] : "ui_missions";
}

// All three reward icons share one spot, and so do the two buttons; SetUpData later shows the ones
// that apply. The check mark hangs on the row itself and not under goInfo, because goInfo is
// hidden once the mission is claimed.
void AddRowActions(DailyMissionUIItem& row) {
  constexpr Vec2 kButton{196, 100};
  row.goInfo = row.node().AddChild("Info").Anchor(anchor::kRight).At(-122, -2);
  Node& reward = row.goInfo->AddChild("Reward").At(-166, -14);
  row.iconEnergy = theme::Picture(reward, "icon_Energy", {80, 80}).node();
  row.iconGem = theme::Picture(reward, "icon_Gem", {80, 80}).node();
  row.iconCash = theme::Picture(reward, "icon_Coin", {80, 80}).node();
  row.txtReward = theme::Write(reward, {}, theme::kOutlined, {110, 48});
  row.txtReward->node().At(0, 44);
  row.btnClaim = theme::TextButton(*row.goInfo, "Claim", Key("txt_claim"), Tone::Green, kButton)
                     .OnClick(row, &DailyMissionUIItem::OnBtnClaimClick)
                     .node();
  row.btnFind = theme::TextButton(*row.goInfo, "Go", Key("txt_go"), Tone::Blue, kButton)
                    .OnClick(row, &DailyMissionUIItem::OnBtnFindClick)
                    .node();
  row.goClaimed = theme::Picture(row.node(), "ui_check", {96, 96}).node().Anchor(anchor::kRight).At(-122, -4);
}

DailyMissionUIItem& BuildMissionRow(Node& parent, int id) {
  Node& card = theme::Card(parent, fmt::format("Mission{}", id), {868, 180});
  auto& row = card.Add<DailyMissionUIItem>();
  // The row finds its table entry and its saved progress by this id, so it must be set before
  // SetUpData runs.
  row.ID = id;
  Node& well = theme::Card(card, "Icon", {124, 124}, "well").Anchor(anchor::kLeft).At(86, -4);
  row.imgIcon = theme::Picture(well, MissionIcon(id), {104, 104});
  row.txtName = theme::Write(card, {}, theme::kCaption.Sized(33).Aligned(anchor::kLeft));
  row.txtName->node().Fill({168, 18, 340, 82});

  Node& progress = theme::Row(card, 14, anchor::kLeft).Fill({168, 100, 340, 36});
  row.imgBarProcess = theme::ProgressBar(progress, {224, 40});
  row.txtCount = theme::Write(progress, {}, theme::kNote.Aligned(anchor::kLeft), {126, 40});
  AddRowActions(row);
  return row;
}

// Call it in chest order from 1: the three lists grow together, so chest n is found at index n - 1
// in each. Positions are measured from the middle of the bar: chest 1 of 5 has a share of 0.2 and
// lies at (0.2 - 0.5) * 740 - 14 = -236, chest 5 at 356.
void AddChest(Panel& panel, Node& bar, int number) {
  const float share = static_cast<float>(number) / Panel::kChestItems.size();
  Node& place = bar.AddChild("ChestPlace").At((share - 0.5f) * kChestBarWidth - 14, 0);
  Node& closed = theme::Picture(place, "ui_chest_closed", {104, 104}).node().At(0, -14);
  panel.List1.push_back(closed);
  // The tick is a child of the closed chest, so hiding that chest hides the tick too.
  panel.ListTick.push_back(theme::Picture(closed, "tick", {54, 54}).node().At(30, 28));

  Node& due = place.AddChild("Due").At(0, -20);
  theme::Rays(due, 230);
  // The number is copied into the click handler, while the panel is held by reference; the button
  // lives inside that panel's popup.
  Node& button = theme::IconButton(due, fmt::format("Chest{}", number), "ui_chest_open", {124, 124})
                     .OnClick(panel, [&panel, number] { panel.OnMilestoneRewardClick(number); })
                     .node();
  // The chest shakes for 0.4 seconds and then rests until 1.2 seconds, when the loop starts again.
  button.Add<Animator>().AddState("Idle").Loop().Key(button, Track::Rotation,
                                                     {{0, 0}, {0.1f, -8}, {0.3f, 8}, {0.4f, 0}, {1.2f, 0}});
  panel.ListCanClaim.push_back(due);
  // The label is the number of claimed missions the chest asks for: 2 under the first, 10 under
  // the fifth.
  theme::Write(place, std::to_string(number * DailyMissionsController::kMissionsPerChest), theme::kCaption)
      .node()
      .At(0, 60);
}

}  // namespace

DailyMissionBtn& BuildDailyMissionButton(Node& parent, bool onBoard, Vec2 size) {
  Button& button = theme::TileButton(parent, "Missions", "ui_missions", Key("txt_missions"), size);
  auto& opener = button.node().Add<DailyMissionBtn>();
  opener.IsOnTopBar = onBoard;
  opener.goNotification = theme::AlertBadge(button.node());
  // The opener receives the builder function, not a finished panel.
  opener.DailyMissionPanel = BuildDailyMissionPanel;
  button.OnClick(opener, &DailyMissionBtn::OnBtnClick);
  return opener;
}

Node& BuildDailyMissionPanel(Node& parent) {
  Popup popup = theme::Popup(parent, "MissionsPanel", Key("txt_daily_missions"), {980, 1500});
  auto& panel = popup.root.Add<Panel>();
  popup.close.OnClick(panel, &Panel::OnHide);
  panel.txtTimeCOuntDown = theme::TimerPill(popup.body, 220);
  panel.txtTimeCOuntDown->node().Parent()->Anchor(anchor::kTop).At(0, 18);

  panel.imgBar = theme::ProgressBar(popup.body, {kChestBarWidth, 44}, "bar_fill_gold");
  // The image is the fill; its parent is the whole bar, which is what gets placed and carries the
  // chests.
  Node& bar = panel.imgBar->node().Parent()->Anchor(anchor::kTop).At(-10, 144);
  theme::Picture(bar, "ui_missions", {92, 92}).node().Anchor(anchor::kLeft).At(-4, -4);
  for (int number = 1; number <= std::ssize(Panel::kChestItems); ++number) AddChest(panel, bar, number);

  Node& list = theme::ScrollColumn(theme::Card(popup.body, "List", Vec2(0), "well").Fill({0, 244, 0, 0}), 8);
  for (const DailyMissionsData& mission : DailyMissionsController::Instance()->Datas) {
    panel.DailyMissionUIItems.push_back(BuildMissionRow(list, mission.ID));
  }
  return popup.root;
}

}  // namespace mg
