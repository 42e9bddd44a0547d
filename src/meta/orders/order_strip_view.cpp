/*
 * Builds in code the order strip, its two kinds of card, the card that ends the level and the
 * popup that explains daily orders. BuildOrderStrip makes only the scroll row and the level card,
 * and gives the strip the two card builders as templates for later use. Both builders go through
 * FurnishCard, which creates the nodes and assigns them to the controller's fields, so the
 * controller depends on every reference set there. Two small layout components widen the cards to
 * their content and let them slide to new places.
 */
#include "meta/orders/order_strip_view.h"

#include "core/resource_helper.h"
#include "core/widgets/display_item.h"
#include "engine/anim/figure.h"
#include "engine/draw/particles.h"
#include "engine/scene/time.h"
#include "meta/orders/daily_task_ui_controller.h"
#include "meta/orders/info_daily_task_controller.h"
#include "meta/orders/new_task_ui_controller.h"
#include "meta/tasks/task_cells.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

// The width is a minimum, which FitToRows may exceed; the height is fixed.
constexpr Vec2 kCardSize{292, 536};
constexpr float kTrayHeight = 222, kTrayGap = 24;
constexpr float kCell = 112, kCellGap = 8, kTrayMargin = 18;
constexpr Vec2 kServeSize{212, 88};
// A ready card's button, which stands beside its rewards.
constexpr Vec2 kCardServeSize{156, 72};
constexpr float kBesideRewards = 14;

// Lets the children of a row glide to the places that its layout gives them.
class GlidingChildren : public Component {
 public:
  // Shrinks each offset by a share that depends on elapsed time and not on the frame rate: after
  // 0.1 s about a quarter is left, since exp(-1.4) is 0.25. Below one unit it snaps to 0, which
  // the decay alone would never reach.
  void Update() override {
    constexpr float kRate = 14;
    for (const Place& place : places_) {
      // The child may have been destroyed since the last Arrange.
      if (!place.child) continue;
      float& gap = place.child->shift.x;
      gap = std::abs(gap) < 1 ? 0 : gap * std::exp(-kRate * Time::RealDelta());
    }
  }

  void Arrange() override {
    for (const Place& place : places_) {
      // Needs the row's new layout to be in `position` already. A child moved from x 300 to x 0
      // gets a shift of 300, so it is still drawn at 300 and then glides. Adding to the shift,
      // instead of setting it, keeps a glide that is under way free of jumps.
      if (place.child) place.child->shift.x += place.x - place.child->position.x;
    }
    places_.clear();
    for (size_t i = 0; i < node().ChildCount(); ++i) {
      // Inactive children are not remembered, and new ones were not in the list, so neither gets
      // an offset from an old place when it appears.
      if (Node& child = node().Child(i); child.IsActive()) places_.push_back({child, child.position.x});
    }
  }

 private:
  struct Place {
    Ref<Node> child;
    float x;
  };
  std::vector<Place> places_;
};

// Widens a card until its rows fit.
class FitToRows : public Component {
 public:
  Ref<Node> items, rewards;

  void Arrange() override {
    // Three item cells take 3 * 112 + 2 * 8 = 352, and with both margins the card becomes 388
    // wide. Two cells need only 268, so the card stays at 292.
    node().size.x = std::max(kCardSize.x, std::max(items->size.x, rewards->size.x) + 2 * kTrayMargin);
  }
};

Node& AddTrayRow(Node& tray, std::string name, float y, float height, float spacing) {
  // The width starts at 0 because the fitting layout sets it from the children; FitToRows reads
  // that result.
  Node& row = tray.AddChild(std::move(name)).Anchor(anchor::kTop).At(0, y).Sized(0, height);
  row.Add<LinearLayout>(Axis::Horizontal, spacing).fitsContent = true;
  return row;
}

DisplayItem& BuildOrderReward(Node& parent) {
  Label& amount = theme::Amount(parent, "", {}, theme::kCaption.Sized(30));
  // The cell is built on the node that theme::Amount puts around the label, so that node must hold
  // the picture and the LinearLayout as well.
  Node& holder = *amount.node().Parent();
  holder.Get<LinearLayout>()->spacing = 3;
  auto& cell = holder.Add<DisplayItem>();
  cell.image = holder.GetInChildren<Image>(true);
  cell.image->node().Sized(46, 46);
  cell.txtAmount = amount;
  return cell;
}

void AddBeat(Node& button) {
  // Rises by 5 units and returns within 0.9 s. The first and last keys are equal, so the loop has
  // no visible seam.
  button.Add<Animator>().AddState("Idle").Loop().Key(button, Track::Y, {{0, 0}, {0.45f, -5}, {0.9f, 0}});
}

Animator& AddCardAnimator(Node& card, Node& customer, Node& items) {
  auto& hearts = customer.AddChild("Hearts").At(0, -170).Add<ParticleSystem>(
      ParticleStyle{.sprites = {"fx_heart"},
                    .colors = {theme::kPink, theme::kRed},
                    .burst = 8,
                    .area = {140, 60},
                    .life = {0.6f, 0.9f},
                    .direction = {-70, 70},
                    .size = {36, 56},
                    .spin = {-40, 40}},
      false);
  auto& animator = card.Add<Animator>();
  // Real time matches the RealSeconds wait in the controller's Leave, so the fade and the removal
  // of the card end together even when game time is held.
  animator.realTime = true;
  animator.AddState("Appear")
      .Key(card, Track::Alpha, {{0, 0}, {0.2f, 1}})
      .Key(customer, Track::Scale, {{0, 0.6f}, {0.35f, 1, Ease::OutBack}});
  // The hearts are captured by reference, which holds because they hang under the customer, inside
  // the same card as the animator.
  animator.AddState("Thanks")
      .OnEnter([&hearts] { hearts.Play(); })
      .Key(items, Track::Scale, {{0, 1}, {0.1f, 1.12f}, {0.3f, 1}});
  // These 0.2 s are also how long a leaving card lives, as the controller takes the clip's length
  // for its timer.
  animator.AddState("Leave")
      .Key(card, Track::Alpha, {{0, 1}, {0.2f, 0}})
      .Key(customer, Track::Scale, {{0, 1}, {0.2f, 0.6f, Ease::In}});
  return animator;
}

// What both kinds of card have. Gives the tray in front of the customer.
Node& FurnishCard(NewTaskUIItemController& card, std::string_view frame) {
  Node& root = card.node().Sized(kCardSize);
  // The tray's top edge lies 222 + 24 = 246 above the card's bottom. The customer stands at 238,
  // so the lowest 8 units are hidden behind the tray, which is added later and drawn over them.
  Node& customer = root.AddChild("Customer").Anchor(anchor::kBottom).At(0, 8 - kTrayHeight - kTrayGap);
  card.customerFigure = customer.Add<Figure>("customer");
  Node& tray = theme::Card(root, "Tray", Vec2(0), frame).Bottom(kTrayHeight, kTrayGap);

  // Rows are placed by their centres: 18 + 112 / 2 = 74 puts the top of the cells exactly one
  // margin below the tray's edge.
  card.requireHolder = AddTrayRow(tray, "Needs", kTrayMargin + kCell / 2, kCell, kCellGap);
  card.pfRequireItem = [](Node& parent) -> DisplayItem& { return BuildNeedCell(parent, kCell); };
  // Shares the row with the item cells, and SetUpData shows it only when there are none, so the
  // row is never left empty.
  card.goChore = theme::Picture(*card.requireHolder, "ui_hammer", Vec2(kCell - 8)).node();
  // The rewards, and once the order is ready its button beside them.
  Node& bottom = AddTrayRow(tray, "Bottom", 174, kCardServeSize.y, kBesideRewards);
  card.rewardHolder = bottom.AddChild("Rewards").Sized(0, 46);
  card.rewardHolder->Add<LinearLayout>(Axis::Horizontal, 12).fitsContent = true;
  card.pfRewardItem = BuildOrderReward;
  auto& fit = root.Add<FitToRows>();
  fit.items = card.requireHolder;
  // This row includes the serve button, so a card can widen when its order becomes ready: rewards
  // 150 wide need 150 + 14 + 156 + 36 = 356.
  fit.rewards = bottom;

  Button& serve = theme::OnOneLine(
      theme::TextButton(bottom, "Serve", Key("txt_serve"), theme::Tone::Green, kCardServeSize));
  serve.label->style.size = 34;
  card.BtnFinish = serve.OnClick(card, &NewTaskUIItemController::OnBtnFinishClick).node();
  AddBeat(*card.BtnFinish);
  card.animator = AddCardAnimator(root, customer, *card.requireHolder);
  card.sfx_task_can_done = "sfx_order_ready";
  return tray;
}

NewTaskUIItemController& BuildOrderCard(Node& parent) {
  auto& card = parent.AddChild("Order").Add<NewTaskUIItemController>();
  Node& tray = FurnishCard(card, "card");
  // Built for every plain order and then hidden by SetUpData unless cheats are active. Daily cards
  // have none, so the controller must keep checking for it.
  card.BtnFastFinish = theme::IconButton(tray, "FastFinish", "ui_wrench", {64, 64})
                           .OnClick(card, &NewTaskUIItemController::OnBtnFastFinishClick)
                           .node()
                           .Anchor(anchor::kTopRight)
                           .At(-34, -40);
  return card;
}

DailytaskUIController& BuildDailyOrderCard(Node& parent) {
  auto& card = parent.AddChild("DailyOrder").Add<DailytaskUIController>();
  // Must be set before the card gets its order, since SetUpData reads it to leave out the
  // experience and coin cells.
  card.IsDailyTask = true;
  Node& tray = FurnishCard(card, "card_gold");

  Node& pill = theme::Card(tray, "Timer", {168, 44}, "pill_dark").Anchor(anchor::kTop).At(0, -14);
  card.txtTimeCountDown = theme::Write(pill, {}, theme::kCaption.Sized(27).Colored(kWhite), {136, 40});
  card.Clock = theme::Picture(pill, "clock_face", {56, 56}).node().Anchor(anchor::kLeft).At(-14, -4);
  card.imgProgressTimeCOuntDown = theme::Picture(*card.Clock, "clock_fill", {40, 40});
  // The fill can then show the time as a sector. The hands are added after it so that they lie on
  // top.
  card.imgProgressTimeCOuntDown->fill = Image::Fill::Radial;
  theme::Picture(*card.Clock, "clock_hands", {56, 56});

  theme::IconButton(tray, "Info", "button_info", {54, 54})
      .OnClick(card, &DailytaskUIController::OnBtnInfoClick)
      .node()
      .Anchor(anchor::kTopRight)
      .At(-30, -20);
  card.infoDailyTask = BuildDailyOrderInfo;
  return card;
}

Node& AddFinishLevelCard(Node& container) {
  Node& root = container.AddChild("LevelDone").Sized(kCardSize);
  theme::Rays(root, 340).At(0, -50);
  Node& tray = theme::Card(root, "Tray", Vec2(0), "card_green").Bottom(kTrayHeight, kTrayGap);
  theme::Picture(root, "ui_trophy", {170, 170}).node().At(0, -34);
  theme::Sparkles(root, {220, 220}).node().At(0, -50);
  theme::Write(tray, Key("txt_all_served"), theme::kCaption).node().Top(100, 26, 20);
  AddBeat(theme::TextButton(tray, "FinishLevel", Key("txt_level_up"), theme::Tone::Pink, {250, kServeSize.y})
              .OnClick(root, [] { TopBarController::Instance()->OnClickLevelBtn(); })
              .node()
              .Anchor(anchor::kBottom)
              .At(0, -20));
  // Stays hidden until the strip shows it through BtnFinishAll.
  return root.SetActive(false);
}

}  // namespace

NewTaskUIController& BuildOrderStrip(Node& region) {
  ResourceHelper& registry = *ResourceHelper::Instance();
  // The lists must be filled before any card is set up, because a card asks the ResourceHelper for
  // its customer's skin by number.
  registry.SDACustomer = {"ruby", "theo", "edith", "mei", "walter", "amara", "finn", "priya"};
  registry.SDACustomerDaily = {"postman", "chef", "gardener", "captain"};

  auto& strip = region.Add<NewTaskUIController>();
  strip.TaskContainer = theme::ScrollRow(region, 10);
  strip.TaskContainer->Add<GlidingChildren>();
  // Has to be in the container before the strip's Awake counts the fixed children; otherwise it
  // would be taken for one of the cards that follow them.
  strip.BtnFinishAll = AddFinishLevelCard(*strip.TaskContainer);
  strip.pfTaskItem = BuildOrderCard;
  strip.pfDailyTaskItem = BuildDailyOrderCard;
  return strip;
}

Node& BuildDailyOrderInfo(Node& parent) {
  constexpr std::pair<const char*, const char*> kPoints[] = {{"ui_clock", "txt_daily_order_time"},
                                                             {"ui_gift", "txt_daily_order_reward"},
                                                             {"ui_arrow_up", "txt_daily_order_next"}};
  Popup popup = theme::Popup(parent, "DailyOrderInfo", Key("txt_daily_orders"), {920, 1200});
  auto& info = popup.root.Add<InfoDailyTaskController>();
  // The close button and "Ok" both end in OnHide, so there is one way out of the popup.
  popup.close.OnClick(info, &InfoDailyTaskController::OnHide);
  info.Tutorial = BuildDailyOrderTutorial;

  float x = -250;
  for (const char* skin : {"postman", "chef", "gardener"}) {
    Node& guest = popup.body.AddChild("Customer").Anchor(anchor::kTop).At(x, 328);
    // The guests stand at -250, 0 and 250. These steps are exact in a float, so the comparison
    // with 0 reliably picks the middle one to be happy.
    guest.Add<Figure>("customer", skin).Play(x == 0 ? "happy" : "idle", true);
    x += 250;
  }
  Node& points = theme::Column(theme::Card(popup.body, "Points", Vec2(0), "well").Fill({0, 320, 0, 160}), 10);
  for (const auto& [icon, text] : kPoints) {
    Node& row = points.AddChild("Point").Sized(780, 170);
    theme::Picture(row, icon, {120, 120}).node().Anchor(anchor::kLeft).At(70, 0);
    theme::Write(row, Key(text), theme::kBody.Aligned(anchor::kLeft)).node().Fill({160, 0, 0, 0});
  }
  theme::TextButton(popup.body, "Ok", Key("txt_ok"))
      .OnClick(info, &InfoDailyTaskController::OnHide)
      .node()
      .Anchor(anchor::kBottom)
      .At(0, -66);
  return popup.root;
}

}  // namespace mg
