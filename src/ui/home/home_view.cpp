/*
 * Assembles the home screen and hands its parts to the objects that drive them. The HUD comes
 * first, because the Play, Tasks and shop buttons and the side columns register themselves with
 * its top bar and UI controller. The buttons stand under one state of the screen's state machine,
 * and MainMenuState on that state receives their clicks. Popups and tutorials are passed on as
 * builder functions, to be instantiated only when needed. The level-up banner is one of these and
 * runs on its own until it removes itself.
 */
#include "ui/home/home_view.h"

#include "core/audio/auto_play_sound.h"
#include "engine/draw/particles.h"
#include "engine/scene/state_machine.h"
#include "engine/tween/tween.h"
#include "meta/missions/missions_view.h"
#include "meta/tasks/task_view.h"
#include "monetization/daily_pack/daily_pack_view.h"
#include "monetization/lucky_gift/lucky_gift_view.h"
#include "monetization/pack_offers/pack_offers_view.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "monetization/relax/relax_corner_view.h"
#include "monetization/remove_ads/remove_ads.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/hint_hand.h"
#include "ui/hud/hud_view.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/hud/ui_controller.h"
#include "ui/theme/theme.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

using Home = MainMenuState;

constexpr Vec2 kPlaySize{440, 172};
constexpr Vec2 kBottomTileSize{176, 190};
constexpr Vec2 kSideTileSize{150, 160};
constexpr float kBottomHeight = 200;
constexpr float kBottomTileX = 404;
// The columns start 24 units below the top bar and follow its height if that changes.
constexpr float kColumnWidth = 190, kColumnX = 118, kColumnTop = kTopBarHeight + 24;
constexpr float kBannerSeconds = 2.4f;

// A column of side buttons under the top bar, against the left or the right edge.
Node& SideColumn(Node& state, std::string name, bool left) {
  // The same offset is mirrored for the right edge. The pivot is in the middle of the column's
  // width, so at 118 a column 190 wide covers 23 to 213 units from its edge.
  Node& column = state.AddChild(std::move(name))
                     .Anchor(left ? anchor::kTopLeft : anchor::kTopRight)
                     .Pivot(anchor::kTop)
                     .At(left ? kColumnX : -kColumnX, kColumnTop)
                     .Sized(kColumnWidth, 760);
  column.Add<LinearLayout>(Axis::Vertical, 14, anchor::kTop);
  return column;
}

Button& AddPlay(Home& home, Node& bottom, TopBarController& topBar) {
  Button& play = theme::TextButton(bottom, "Play", Key("txt_play"), theme::Tone::Green, kPlaySize);
  play.OnClick(home, &Home::OnClickStartBtn);
  play.label->style.size = 76;
  // Shown to a new player until level 3.
  Node& hand = BuildHintHand(play.node()).At(140, -40);
  topBar.tutorial_Btn_Play = hand;
  // Items won with a level fly to this button, as FlyToQueue takes it for the place of the queue.
  home.itemInQueuePosition = play.node();
  return play;
}

void AddTasks(Home& home, Node& bottom, TopBarController& topBar) {
  Button& tasks = theme::TileButton(bottom, "Tasks", "ui_tasks", Key("txt_tasks"), kBottomTileSize);
  tasks.OnClick(home, &Home::OnClickTaskBtn).node().At(kBottomTileX, 0);
  home.totalTask = theme::CountBadge(tasks.node());
  // The label's parent is the whole badge. CheckTaskNotification hides that when no task is ready,
  // and writes the number into the label alone.
  home.taskNotification = home.totalTask->node().Parent();
  home.taskListTemplate = BuildTaskList;
  topBar.StartTutorial.emplace_back(tasks.node());
}

void AddShop(Node& bottom, TopBarController& topBar) {
  Button& shop = theme::TileButton(bottom, "ItemsShop", "ui_shop", Key("txt_home_shop"), kBottomTileSize);
  shop.OnClick(topBar, [&topBar] { topBar.OnClickOpenShop(shop_region::kItems); })
      .node()
      .At(-kBottomTileX, 0);
  topBar.StartTutorial.emplace_back(shop.node());
}

void AddDecorate(Home& home, Node& bottom) {
  Button& decorate =
      theme::TileButton(bottom, "Decorate", "ui_brush", Key("txt_home_decorate"), {kBottomTileSize.x, 172});
  // Shares the shop button's x and stands 206 units above it. MainMenuState keeps it hidden until
  // its decoration task is done.
  decorate.OnClick(home, &Home::OnClickDecorationBtn).node().At(-kBottomTileX, -206);
  home.decorationBtn = decorate.node();
}

Node& AddLeftColumn(Node& state, TopBarController& topBar) {
  // The column is a vertical layout, so the order of the calls below is the order of the buttons
  // on screen.
  Node& column = SideColumn(state, "LeftButtons", true);
  BuildDailyMissionButton(column, /*onBoard=*/false, kSideTileSize);
  // The rate-us popup shows it before it opens the offer.
  topBar.goStarterPackIcon = BuildStarterPackIcon(column).buttonSlot;
  BuildDailyOfferIcon(column);
  BuildRelaxCornerIcon(column);
  return column;
}

Node& AddRightColumn(Home& home, Node& state) {
  Node& column = SideColumn(state, "RightButtons", false);
  Button& settings = theme::IconButton(column, "Settings", "button_round", {124, 124});
  theme::Picture(settings.node(), "ui_settings", {84, 84}).node().At(0, -5);
  settings.OnClick(home, &Home::OnClickSettingBtn);
  BuildRemoveAdsIcon(column);
  BuildCharacterGift(column);
  return column;
}

}  // namespace

MainMenuState& BuildHomeScreen(Node& scene) {
  // Has to precede the button builders, which all work on the references returned here.
  const auto [topBar, ui] = BuildHud(scene);
  Node& canvas = scene.AddChild("MainCanvas").Fill().SetSorting(layer::kHud);
  auto& machine = canvas.Add<StateMachine>();
  // The default is looked up by name, so it must be the name under which the state is added below.
  machine.defaultState = Home::kStateName;
  Node& state = machine.AddState(Home::kStateName);
  // MainMenuState finds the state machine on its node's parent, so it has to sit directly on the
  // state node.
  auto& home = state.Add<Home>();
  // Where reward flights start when there is no character on the scene. It hangs on the canvas
  // rather than on the state.
  home.rewardSpawn = canvas.AddChild("RewardSpawn").At(0, 140);
  home.levelUpTemplate = BuildLevelUpBanner;

  Node& bottom = state.AddChild("BottomButtons")
                     .Anchor(anchor::kBottom)
                     .Pivot(anchor::kBottom)
                     .At(0, -Home::kBottomWithoutBanner)
                     .Sized(kReferenceSize.x, kBottomHeight);
  // OnBannerAdsStateChange moves the listed regions; the four bottom buttons are children of this
  // one and so move with it.
  home.bottomRegions.emplace_back(bottom);
  ui.goBtnPlay = AddPlay(home, bottom, topBar).node();
  AddTasks(home, bottom, topBar);
  AddShop(bottom, topBar);
  AddDecorate(home, bottom);
  // The side columns are wrapped in animators held by the UI controller, one for each direction.
  ui.AniLeft = AddSideMenuAnimator(AddLeftColumn(state, topBar), SideMenu::Left);
  ui.AniRight = AddSideMenuAnimator(AddRightColumn(home, state), SideMenu::Right);
  home.firstRunTutorialTemplate = BuildFirstRunTutorial;
  home.backToBoardTemplate = BuildBackToBoardTutorial;
  home.storyOpenRes2Template = BuildSecondAreaStory;
  return home;
}

Node& BuildLevelUpBanner(Node& parent, int level) {
  // Under any popup that the level-up opens, and under the rewards that fly out of it.
  Node& root = parent.AddChild("LevelUp").Fill().SetSorting(layer::kPopup - 1);
  // The banner fills the screen, so it would otherwise catch the taps meant for what is below it.
  root.touchable = false;
  root.Add<AutoPlaySound>().Audio = "sfx_level_up";
  Node& banner = root.AddChild("Banner").At(0, -330).Sized(720, 460);
  theme::Rays(banner, 760);
  Node& disc = theme::Picture(banner, "level_disc", {250, 250}).node().At(0, -40);
  theme::Write(disc, std::to_string(level), theme::kTitle.Sized(110), {170, 140}).node().At(0, -4);
  theme::Ribbon(banner, Key("txt_level_up"), {560, 124}).node().Parent()->At(0, 150);
  theme::Confetti(root).node().At(0, -520);

  auto& animator = root.Add<Animator>();
  animator.realTime = true;
  // The banner grows from 0.3 to full size in 0.35 s, overshooting slightly, and is opaque after
  // 0.15 s. It holds until 2.0 s and has faded out at 2.4 s.
  animator.AddState("Appear")
      .Key(banner, Track::Scale, {{0, 0.3f}, {0.35f, 1, Ease::OutBack}})
      .Key(banner, Track::Alpha, {{0, 0}, {0.15f, 1}, {kBannerSeconds - 0.4f, 1}, {kBannerSeconds, 0}});
  // Uses the same length and the same real-time clock as the animation, so the node goes just as
  // the fade ends. A change to only one of them would cut the fade short or leave an invisible
  // banner behind.
  tween::Pause(root, kBannerSeconds).RealTime().OnComplete(root, [&root] { root.Destroy(); });
  return root;
}

}  // namespace mg
