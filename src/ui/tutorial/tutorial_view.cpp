// The shade, the dialog boxes, the hand and the frames of the tutorials, and the builder of their scripts.
#include "ui/tutorial/tutorial_view.h"

#include "board/game_play_controller.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/motion/skeletal_ui_animation_controller.h"
#include "engine/anim/figure.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"
#include "ui/tutorial/dialog_controller.h"
#include "ui/tutorial/hand_facing.h"
#include "ui/tutorial/tutorial_listeners.h"
#include "ui/tutorial/tutorial_states.h"

namespace mg {
namespace {

constexpr Vec2 kBoxSize{1010, 250};
constexpr float kBoxGap = 28;
constexpr float kTopBoxY = 214;
constexpr Vec2 kPortraitSize{300, 372};
// The top box's portrait stands in the box, hardly above it, so that it leaves the top bar and the faces
// free.
constexpr Vec2 kTopPortraitSize{230, 285};
constexpr float kTopPortraitRise = 40;
constexpr float kTopTextLeft = 270;
// Over a board, the top box rests on the order cards, just above the board.
constexpr float kAboveBoard = 16;
constexpr Vec2 kTalkPortraitSize{330, 410};
constexpr float kPortraitRise = 150;  // how far a portrait stands above its box
constexpr float kTextLeft = 300;
constexpr Color kShade = theme::kDim;
constexpr Color kListenerShade = Color::Hex(0x3b2a20, 0.5f);
constexpr float kShadeSeconds = 0.3f;
constexpr Vec2 kFocusPadding{22, 22};
constexpr float kTargetPatience = 1.5f, kTargetPoll = 0.1f;
// Where the hand's tip is, from the middle of what it points at, facing down and to the right.
constexpr Vec2 kHandOffset{20, 30};
constexpr int kHandLayer = layer::kLifted + 6;
constexpr int kFrameLayer = layer::kLifted + 3;
constexpr int kTapLayer = layer::kLifted + 4;
constexpr int kEndMilliseconds = 350;
// Lets what the last step set moving (a merge, a drop) come to rest before play pauses.
constexpr float kSettleBeforePause = 0.6f;

const std::vector<std::string> kPortraits = {speaker::kNana,      speaker::kNanaHappy,   speaker::kPosy,
                                             speaker::kPosyHappy, speaker::kPosyWorried, speaker::kSam};

// The lowest edge of the home screen's side buttons, or 0 while the home screen is not in view.
float BelowHomeButtons() {
  if (!AtHome()) return 0;
  float below = 0;
  for (const char* name : {"LeftButtons", "RightButtons"}) {
    Node* column = MainMenuState::Instance()->node().Find(name);
    if (!column || !column->IsShown()) continue;
    column->Arrange();
    for (const Node* button : column->Children()) {
      const Rect rect = button->WorldRect();
      if (button->IsShown() && !rect.IsEmpty()) below = std::max(below, rect.max.y);
    }
  }
  return below;
}

// How far the top box's upper edge is from the top of the screen: over a board, on the order cards just above
// it, clear of the customers' faces and the top bar; on the home screen under its side buttons, neither over
// them nor beside them; elsewhere under the top bar. Asked when the box shows a line.
float TopBoxY() {
  if (const float below = BelowHomeButtons(); below > 0)
    return std::max(kTopBoxY, below + kBoxGap + kTopPortraitRise);
  const auto board = GamePlayController::Instance();
  Node* grid = board ? board->itemHoldersContain.Get() : nullptr;
  if (!grid || !grid->IsShown()) return kTopBoxY;
  grid->Arrange();
  const Rect rect = grid->WorldRect();
  if (rect.Size().y <= 0) return kTopBoxY;
  return std::max(kTopBoxY, rect.min.y - kAboveBoard - kBoxSize.y);
}

// Keeps a node at its height from the top box's upper edge, which depends on what the screen shows: placed
// when it is shown and, for the box itself, with each line of its type.
class AtTopBox : public Component, public IMessageHandle {
 public:
  float below = 0;
  std::optional<int> lineType;

  void Handle(const Message& message) override {
    if (message.As<DialogLine>().dialogType == lineType) Place();
  }

 private:
  void Awake() override {
    if (lineType) Subscribe(*this, {Msg::TutorialDialog});
  }
  void OnEnable() override { Place(); }
  void OnDestroy() override { Unsubscribe(*this, {Msg::TutorialDialog}); }
  void Place() { node().position.y = TopBoxY() + below; }
};

// The box's card, at the bottom of the screen or near the top.
Node& BoxCard(Node& panel, bool top) {
  Node& card = theme::Card(panel, "Box", kBoxSize);
  if (top) {
    card.Anchor(anchor::kTop);
    auto& place = card.Add<AtTopBox>();
    place.below = kBoxSize.y / 2;
    place.lineType = dialog_type::kTop;
  } else {
    card.Anchor(anchor::kBottom).At(0, -kBoxGap - kBoxSize.y / 2);
  }
  return card;
}

void AddBoxAnimations(Animator& animator, Node& panel, Node& card) {
  animator.realTime = true;
  animator.AddState("Appear")
      .OnEnter([] { PlaySfx("sfx_dialog"); })
      .Key(panel, Track::Alpha, {{0, 0}, {0.15f, 1}})
      .Key(card, Track::Scale, {{0, 0.86f}, {0.28f, 1, Ease::OutBack}})
      .Key(card, Track::Y, {{0, 40}, {0.28f, 0, Ease::OutBack}});
  animator.AddState("Disappear")
      .Key(panel, Track::Alpha, {{0, 1}, {0.2f, 0}})
      .Key(card, Track::Scale, {{0, 1}, {0.2f, 0.92f}});
}

Node& BoxRoot(Node& parent, const char* name) {
  Node& box = parent.AddChild(name).Fill().SetSorting(layer::kDialog);
  box.touchable = false;
  return box;
}

// A line that waits for the tap: a catcher over the whole screen, and a nod to the player.
Node& AddContinue(Node& step, GreetingTutorialState& say, int box) {
  Node& catcher = step.AddChild("Continue").Fill().SetSorting(layer::kDialog + 1);
  catcher.Add<Button>().OnClick(say, &GreetingTutorialState::OnClickChangeState);
  Label& hint = theme::Write(catcher, Key("tut_tap_to_continue"), theme::kNote.Sized(28), {400, 44});
  hint.style.align = anchor::kRight;
  hint.node()
      .Anchor(box == dialog_type::kTop ? anchor::kTop : anchor::kBottom)
      .At(kBoxSize.x / 2 - 250, -kBoxGap - 30);
  if (box == dialog_type::kTop) hint.node().Add<AtTopBox>().below = kBoxSize.y - 34;
  tween::Fade(hint.node(), 0.35f, 0.7f).RealTime().PingPong();
  return catcher;
}

// Places a frame and a button over whatever the step must have tapped, when the step starts.
class TargetFocus : public Component {
 public:
  TutorialScript::Target target;
  TutorialScript::Target shown;  // What the line talks about, raised over the shade too; may be empty.
  Ref<Node> frame, tap;
  float patience = kTargetPatience;  // real seconds

 private:
  void OnEnable() override {
    // Until it is found, the step shows neither.
    for (Node* marker : {frame.Get(), tap.Get()}) marker->SetActive(false);
    placed_ = nullptr;
    handRoom_.reset();
    StartRoutine(Place());
  }

  Routine Place() {
    Node* found = nullptr;
    // What a tap has just opened may take a moment to come.
    for (float waited = 0;; waited += kTargetPoll) {
      found = target ? target() : nullptr;
      if (found && found->IsShown()) break;
      found = nullptr;
      if (waited >= patience) break;
      co_await RealSeconds(kTargetPoll);
    }
    if (!found) {
      // Nothing to tap: the player must not be left waiting.
      if (auto* say = node().Get<GreetingTutorialState>()) say->OnClickChangeState();
      co_return;
    }
    placed_ = *found;
    for (Node* marker : {frame.Get(), tap.Get()}) marker->SetActive(true);
    FollowTarget();
    // In plain view, under the button that takes its tap, with what the line is about.
    Node* about = shown ? shown() : nullptr;
    if (about && about->IsShown()) lifted_.Lift(*about);
    if (!about || !found->IsInside(*about)) lifted_.Lift(*found);
  }
  // What was found may still move as the step waits: a button shown this frame is laid out beside its
  // neighbours only later, and a card glides to the front of its row. It may also hide a while, as the skin
  // panel's Apply does while a locked look is tried on: the frame and the tap go with it.
  void Update() override {
    if (!placed_) return;
    const auto* say = node().Get<GreetingTutorialState>();
    if (say && say->hasClickChangeState) return;
    const bool shown = placed_->IsShown();
    for (Node* marker : {frame.Get(), tap.Get()}) marker->SetActive(shown);
    if (shown) FollowTarget();
  }
  void FollowTarget() {
    const Rect rect = placed_->WorldRect();
    for (Node* marker : {frame.Get(), tap.Get()}) {
      marker->Sized(rect.Size() + kFocusPadding).SetWorldPosition(rect.Centre());
    }
    PointHand(rect);
  }
  // Where the hand may lie: the screen, short of the step's box, on the side of it where the target is.
  Rect HandRoom(const Rect& target) const {
    const TutorialRoot* root = TutorialRoot::Of(node());
    Rect room = root ? root->node().WorldRect() : Rect{};
    const auto* say = node().Get<GreetingTutorialState>();
    if (!say || say->key.empty()) return room;
    if (say->dialogType != dialog_type::kTop) {
      // A target under the box itself, as a button at the foot of the screen may be, has the screen.
      const float top = room.max.y - kBoxGap - kBoxSize.y;
      if (target.Centre().y < top) room.max.y = top;
      return room;
    }
    const float top = TopBoxY() - kTopPortraitRise, bottom = TopBoxY() + kBoxSize.y;
    if (target.Centre().y > bottom) {
      room.min.y = bottom;
    } else {
      room.max.y = top;
    }
    return room;
  }
  // The hand comes from below and the right, unless some of it would then be off the screen or under the
  // step's box: then it is mirrored.
  void PointHand(const Rect& target) {
    Node* hand = tap->Find("Hand");
    if (!hand) return;
    if (!handRoom_) handRoom_ = HandRoom(target);
    const HandTip tip{target.Centre(), kHandOffset};
    const HandFacing facing = FaceHand(*handRoom_, {&tip, 1});
    hand->At(kHandOffset * facing);
    hand->scale = facing;
  }
  void OnDisable() override { lifted_.UnliftAll(); }
  void OnDestroy() override { lifted_.UnliftAll(); }

  LiftedObjects lifted_;
  Ref<Node> placed_;
  std::optional<Rect> handRoom_;
};

// Waits for its moment with the shade put away, so that the player can go on meanwhile; then brings the
// shade back and goes on.
class WaitUntilState : public State {
 public:
  std::function<bool()> ready;

 private:
  void OnEnable() override {
    TutorialRoot::SetShaded(node(), false);
    StartRoutine(Watch());
  }
  Routine Watch() {
    while (ready && !ready()) co_await NextFrame();
    TutorialRoot* root = TutorialRoot::Of(node());
    if (root && root->shade) {
      root->shade->SetActive(true);
      root->shade->alpha = 0;
      tween::Fade(*root->shade, 1, kShadeSeconds).RealTime();
      // The hints see the shade back before the next step points at anything.
      co_await NextFrame();
    }
    Next();
  }
};

// While the shade is up, the board's own hand hints keep out of the way of the tutorial's hand, and so does
// the home screen's hand on Play, unless the step has lifted Play itself.
class QuietHints : public Component {
 public:
  Ref<Node> shade;

 private:
  void Update() override {
    const bool quiet = shade && shade->IsShown() && shade->touchable;
    QuietPlayHand(quiet);
    GamePlayState* state = GamePlayState::Current();
    if (!state) return;
    // A step that gives the hints back before the tutorial is over is overruled while the shade stays.
    if (quiet ? state->ignoreLoopTutorial : !applied_) return;
    state->IgnoreLoopTutorial(quiet);
    applied_ = quiet;
  }
  void OnDestroy() override {
    QuietPlayHand(false);
    if (!applied_) return;
    if (GamePlayState* state = GamePlayState::Current()) state->IgnoreLoopTutorial(false);
  }

  static void QuietPlayHand(bool quiet) {
    TopBarController* bar = TopBarController::Instance();
    Node* hand = bar ? bar->tutorial_Btn_Play.Get() : nullptr;
    if (!hand) return;
    // A tutorial that points at the button has a hand of its own over the shade; this one would lie under it.
    hand->alpha = quiet ? 0 : 1;
  }

  bool applied_ = false;
};

// Lets the game be touched again at once, and puts away the tutorial's own boxes and shade before it goes.
// Only its own: a tutorial that its last tap has placed may be showing its first line already.
class TutorialEnding : public Component {
  void OnEnable() override {
    TutorialRoot* root = TutorialRoot::Of(node());
    if (!root) return;
    for (const Node* child : root->node().Children()) {
      if (auto* box = child->Get<DialogBox>()) box->HideDialog();
    }
    if (!root->shade) return;
    root->shade->touchable = false;
    tween::Fade(*root->shade, 0, kShadeSeconds).RealTime();
  }
};

// A popup dims what lies behind it.
bool HasOpenPopup(const Node& node) {
  for (const Node* child : node.Children()) {
    if (!child->IsShown()) continue;
    if (child->name == "Dim" || HasOpenPopup(*child)) return true;
  }
  return false;
}

}  // namespace

bool AtHome() {
  const auto home = MainMenuState::Instance();
  return home && home->node().IsShown() && !HasOpenPopup(Stage::Current().ActiveScene());
}

// ---- Boxes.

DialogController& BuildDialogBox(Node& parent, int type) {
  const bool top = type == dialog_type::kTop;
  Node& root = BoxRoot(parent, top ? "TopDialog" : "Dialog");
  auto& box = root.Add<DialogController>();
  box.dialogType = type;
  box.sprNPC = kPortraits;
  Node& panel = root.AddChild("Panel").Fill();
  Node& card = BoxCard(panel, top);
  box.dialogPanel = panel;
  const Vec2 portrait = top ? kTopPortraitSize : kPortraitSize;
  const float textLeft = top ? kTopTextLeft : kTextLeft;
  box.NPCImage = theme::Picture(card, speaker::kNana, portrait);
  const float portraitY = top ? (portrait.y - kBoxSize.y) / 2 - kTopPortraitRise : -kPortraitRise / 2 + 20;
  box.NPCImage->node().Anchor(anchor::kLeft).At(portrait.x / 2 - 10, portraitY);
  box.dialog = theme::Write(card, {}, theme::kBody.Sized(40).Aligned(anchor::kLeft),
                            {kBoxSize.x - textLeft - 50, kBoxSize.y - 60});
  box.dialog->node().Anchor(anchor::kLeft).Pivot(anchor::kLeft).At(textLeft, -6);
  box.animator = root.Add<Animator>();
  AddBoxAnimations(*box.animator, panel, card);
  return box;
}

namespace {

struct SpeakerParts {
  Node& object;
  Image& speaking;
  Image& dimmed;
  Animator& animator;
};

SpeakerParts BuildSpeaker(Node& card, const char* name, float x, float enterFrom) {
  Node& object =
      card.AddChild(name).Anchor(anchor::kTop).Sized(kTalkPortraitSize).At(x, -kTalkPortraitSize.y / 2 + 40);
  Image& speaking = theme::Picture(object, speaker::kNana, kTalkPortraitSize);
  Image& dimmed = theme::Picture(object, speaker::kNana, kTalkPortraitSize);
  dimmed.color = kListenerShade;
  auto& animator = object.Add<Animator>();
  animator.realTime = true;
  animator.AddState(ConversationDialogController::kAppear)
      .Key(object, Track::X, {{0, enterFrom}, {0.3f, 0, Ease::OutBack}})
      .Key(object, Track::Alpha, {{0, 0}, {0.2f, 1}})
      .Key(dimmed.node(), Track::Alpha, {{0, 0}});
  animator.AddState(ConversationDialogController::kAppearListen)
      .Key(object, Track::X, {{0, enterFrom}, {0.3f, 0, Ease::OutBack}})
      .Key(object, Track::Alpha, {{0, 0}, {0.2f, 1}})
      .Key(dimmed.node(), Track::Alpha, {{0, 1}});
  animator.AddState(ConversationDialogController::kListen)
      .Key(dimmed.node(), Track::Alpha, {{0, 0}, {0.2f, 1}})
      .Key(object, Track::Scale, {{0, 1}, {0.2f, 0.94f}});
  return {object.SetActive(false), speaking, dimmed, animator};
}

}  // namespace

ConversationDialogController& BuildConversationBox(Node& parent, int type) {
  Node& root = BoxRoot(parent, "Conversation");
  auto& box = root.Add<ConversationDialogController>();
  box.dialogType = type;
  box.sprNPC = kPortraits;
  Node& panel = root.AddChild("Panel").Fill();
  Node& card = BoxCard(panel, false);
  box.dialogPanel = panel;
  // The speakers stand behind the card.
  const SpeakerParts first = BuildSpeaker(card, "NPC1", -kBoxSize.x / 2 + 200, -160);
  const SpeakerParts second = BuildSpeaker(card, "NPC2", kBoxSize.x / 2 - 200, 160);
  second.object.scale.x = -1;
  box.goNPC1 = first.object;
  box.goNPC2 = second.object;
  box.NPCImage1 = first.speaking;
  box.NPCImage1_off = first.dimmed;
  box.NPCImage2 = second.speaking;
  box.NPCImage2_off = second.dimmed;
  box.aniNPC1 = first.animator;
  box.aniNPC2 = second.animator;
  Node& face = theme::Card(card, "Face", kBoxSize);
  box.dialog = theme::Write(face, {}, theme::kBody.Sized(40), kBoxSize - Vec2(90, 60));
  box.animator = root.Add<Animator>();
  AddBoxAnimations(*box.animator, panel, card);
  return box;
}

Node& BuildTutorialHand(Node& parent) {
  auto& hand = parent.AddChild("Hand").SetSorting(kHandLayer).Add<Figure>("hand");
  hand.realTime = true;
  hand.node().touchable = false;
  hand.node().Add<SkeletalUiAnimationController>();
  return hand.node().SetActive(false);
}

// ---- Scripts.

TutorialScript::TutorialScript(Node& parent, std::string name)
    : root(parent.AddChild(std::move(name)).Fill()), steps_(root.AddChild("Steps").Fill()) {
  auto& tutorial = root.Add<TutorialRoot>();
  Node& shade = theme::Wash(root, "Shade", kShade).SetSorting(layer::kTutorial);
  shade.hittable = true;
  shade.alpha = 0;
  tween::Fade(shade, 1, kShadeSeconds).RealTime();
  tutorial.shade = shade;
  root.Add<QuietHints>().shade = shade;
  steps_.Add<StateMachine>();
  // The steps come before the boxes, which must be drawn over the shade and under nothing else.
  shade.SetSiblingIndex(0);
}

TutorialScript& TutorialScript::KeepPlayGoing() {
  pausesPlay_ = false;
  return *this;
}

void TutorialScript::NeedBox(int type) {
  if (hasBox_[type]) return;
  hasBox_[type] = true;
  if (type == dialog_type::kTalk) {
    BuildConversationBox(root, type);
  } else {
    BuildDialogBox(root, type);
  }
}

Node& TutorialScript::AddStep(const std::string& kind) {
  return steps_.Get<StateMachine>()->AddState(std::to_string(++count_) + "_" + kind);
}

void TutorialScript::Hint(Node& step, const Line& line) {
  if (line.key.empty()) return;
  NeedBox(line.box);
  auto& say = step.Add<GreetingTutorialState>();
  say.dialogType = line.box;
  say.key = line.key;
  say.npcImage = line.speaker;
  say.shouldPauseGame = false;
}

TutorialScript& TutorialScript::Say(const Line& line) {
  NeedBox(line.box);
  Node& step = AddStep("Say");
  auto& say = step.Add<GreetingTutorialState>();
  say.dialogType = line.box;
  say.key = line.key;
  say.npcImage = line.speaker;
  say.delay = 0.15f;
  say.delayPauseGame = kSettleBeforePause;
  say.shouldPauseGame = pausesPlay_;
  say.childs = {AddContinue(step, say, line.box).SetActive(false)};
  return *this;
}

TutorialScript& TutorialScript::Talk(std::string left, std::string right, std::string key, Side speaking) {
  NeedBox(dialog_type::kTalk);
  Node& step = AddStep("Talk");
  auto& talk = step.Add<ConversationTutorialState>();
  talk.dialogType = dialog_type::kTalk;
  talk.key = std::move(key);
  talk.npcImage1 = std::move(left);
  talk.npcImage2 = std::move(right);
  const bool leftSpeaks = speaking == Side::Left;
  talk.NPC1Status = leftSpeaks ? ConversationTutorialState::kSpeaking : ConversationTutorialState::kListening;
  talk.NPC2Status = leftSpeaks ? ConversationTutorialState::kListening : ConversationTutorialState::kSpeaking;
  talk.delay = 0.15f;
  talk.delayPauseGame = kSettleBeforePause;
  talk.shouldPauseGame = pausesPlay_;
  talk.childs = {AddContinue(step, talk, dialog_type::kTalk).SetActive(false)};
  return *this;
}

TutorialScript& TutorialScript::Wait(float seconds) {
  AddStep("Wait").Add<TimeDelayTutorialState>().delay = seconds;
  return *this;
}

TutorialScript& TutorialScript::Merge(std::string itemId, const Line& hint) {
  Node& step = AddStep("Merge");
  Hint(step, hint);
  auto& merge = step.Add<MergeEventListenerTutorial>();
  merge.itemId = std::move(itemId);
  merge.handTutorial = BuildTutorialHand(step).Get<SkeletalUiAnimationController>();
  return *this;
}

TutorialScript& TutorialScript::TapGenerator(std::string generator, std::string spawnId, int count,
                                             const Line& hint) {
  Node& step = AddStep("TapGenerator");
  Hint(step, hint);
  auto& spawn = step.Add<MergeSpawnEventListener>();
  spawn.itemId = std::move(generator);
  spawn.spawnId = std::move(spawnId);
  spawn.numberRequired = count;
  Node& frame = theme::Picture(step, "frame_focus", {150, 150}).node().SetSorting(kFrameLayer);
  frame.touchable = false;
  tween::Scale(frame, 1.08f, 0.5f).RealTime().PingPong();
  Node& tap = step.AddChild("TapHere").Sized(140, 140).SetSorting(kTapLayer);
  tap.Add<Button>().OnClick(spawn, &MergeSpawnEventListener::OnClickItem);
  Node& hand = BuildTutorialHand(tap).SetSorting(kHandLayer).At(6, 14).SetActive(true);
  hand.Get<Figure>()->Play("tap", true);
  spawn.focusFrame = frame;
  spawn.iteractBtn = tap;
  return *this;
}

TutorialScript& TutorialScript::StoreInInventory(const Line& hint) {
  root.Get<TutorialRoot>()->releasesInventoryButton = true;
  Node& step = AddStep("Store");
  Hint(step, hint);
  step.Add<DropInventoryTutorial>().handTutorial =
      BuildTutorialHand(step).Get<SkeletalUiAnimationController>();
  return *this;
}

TutorialScript& TutorialScript::PressIfShown(const Line& hint, Target target, Wiring wiring, Target shown) {
  Press(hint, std::move(target), std::move(wiring));
  auto* focus = steps_.Child(steps_.ChildCount() - 1).Get<TargetFocus>();
  focus->patience = 0;
  focus->shown = std::move(shown);
  return *this;
}

TutorialScript& TutorialScript::PressOver(const Line& hint, Target shown, Target target, Wiring wiring) {
  Press(hint, std::move(target), std::move(wiring));
  steps_.Child(steps_.ChildCount() - 1).Get<TargetFocus>()->shown = std::move(shown);
  return *this;
}

TutorialScript& TutorialScript::Press(const Line& hint, Target target, Wiring wiring) {
  NeedBox(hint.box);
  Node& step = AddStep("Press");
  auto& say = step.Add<GreetingTutorialState>();
  say.dialogType = hint.box;
  say.key = hint.key;
  say.npcImage = hint.speaker;
  say.delayPauseGame = kSettleBeforePause;
  say.shouldPauseGame = pausesPlay_;
  Node& frame = theme::Card(step, "Focus", {100, 100}, "frame_focus").SetSorting(kFrameLayer);
  frame.touchable = false;
  Node& tap = step.AddChild("TapHere").SetSorting(kTapLayer);
  Button& button = tap.Add<Button>();
  Node& hand =
      BuildTutorialHand(tap).SetSorting(kHandLayer).Anchor(anchor::kCentre).At(kHandOffset).SetActive(true);
  hand.Get<Figure>()->Play("tap", true);
  if (wiring) wiring(step, button);
  button.OnClick(say, &GreetingTutorialState::OnClickChangeState);
  say.childs = {frame.SetActive(false), tap.SetActive(false)};
  auto& focus = step.Add<TargetFocus>();
  focus.target = std::move(target);
  focus.frame = frame;
  focus.tap = tap;
  return *this;
}

TutorialScript& TutorialScript::WaitUntil(std::function<bool()> ready) {
  AddStep("WaitUntil").Add<WaitUntilState>().ready = std::move(ready);
  return *this;
}

TutorialScript& TutorialScript::WaitForRewards() {
  AddStep("Rewards").Add<WaitPanelDiscoveryTutorial>();
  return *this;
}

Node& TutorialScript::End() {
  Node& step = AddStep("End");
  step.Add<TutorialEnding>();
  auto& destroy = step.Add<DelayDestroy>();
  destroy.Go = root;
  destroy.DelayMilisec = kEndMilliseconds;
  return root;
}

}  // namespace mg
