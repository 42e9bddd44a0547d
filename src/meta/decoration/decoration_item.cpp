/*
 * Runs one furniture piece from bus messages, presses and bubble taps, with routines that spread
 * the slower steps over time. A skin change reaches each piece: the one it names moves the camera,
 * swaps its look and then refreshes its task bubble, while the others wait briefly and refresh
 * theirs. `skin` and `activeSkin` describe the look on show, which during a preview differs from
 * the skin saved in DecorationDataController. `isFocus` is set once the skin panel is opened,
 * dropped on OnDecorationStateDisable, and copied to each new look. A long press ends in the same
 * call as a tap on the renovate bubble.
 */
#include "meta/decoration/decoration_item.h"
#include "meta/character/character_ai.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "engine/anim/animator.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "meta/decoration/decoration_btn.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "meta/decoration/piece_drawing.h"
#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_framing.h"
#include "meta/decoration/restaurant_world.h"
#include "meta/level/level_view.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr double kOtherPieceDelay = 0.25;
constexpr double kAfterCameraDelay = 0.25;
constexpr double kTaskCompleteSeconds = 1;
constexpr double kTutorialBounceSeconds = 2;
constexpr double kTileOverlapSeconds = 1;
constexpr int kFirstTutorialPiece = 112;
// Zero-based, so the bubble needs at least three children before this one is touched.
constexpr size_t kAffordableMark = 2;
constexpr float kCelebrationPunch = 0.12f, kCelebrationSeconds = 0.45f;
constexpr double kSparkleSeconds = 1.6;
// The skin panel covers the lower part of the screen; the piece shows above it.
constexpr float kClearOfSkinPanel = 260;
// Stage units of the view that the home screen's top bar and its buttons at the bottom take, and the room
// that the task bubble needs above its point.
constexpr float kHomeTopRoom = 190, kHomeBottomRoom = 450, kHomeHeadroom = 150;
// The hold marker stands a little above the finger, which would hide it.
constexpr float kHoldMarkerLift = 0.25f * kUnit;

float Now() { return static_cast<float>(Time::Now()); }

// A null instance gives an empty list, so callers can loop over it without a check of their own.
std::vector<Animator*> AnimatorsOf(const Node* instance) {
  return instance ? instance->GetAllInChildren<Animator>(true) : std::vector<Animator*>{};
}

// A bubble that is missing, hidden or without an animator is left alone, so a caller has to
// activate the bubble before it plays a state.
void Play(const Ref<Node>& bubble, std::string_view state) {
  if (!bubble) return;
  if (Animator* animator = bubble->Get<Animator>(); animator && bubble->IsShown()) animator->Play(state);
}

}  // namespace

void DecorationItem::Start() {
  StartRoutine(Init(-1));
  if (decorationBubble) decorationBubble->SetActive(false);
  Subscribe(*this, {Msg::OnChangeFurnitureSkin, Msg::OnDecorationStateEnable, Msg::OnDecorationStateDisable,
                    Msg::OnTutorial10000000, Msg::ShowTaskPopUp, Msg::HideTaskPopUp, Msg::ActiveSelectSkin,
                    Msg::OnFocusFurniture});
  // While no look stands, the early return in ChangeSkin does not apply, so even skin 0, the value
  // `skin` starts with, gets loaded.
  StartRoutine(ChangeSkin(SavedSkin(), false));
}

void DecorationItem::OnDestroy() {
  Unsubscribe(*this, {Msg::OnChangeFurnitureSkin, Msg::OnDecorationStateEnable, Msg::OnDecorationStateDisable,
                      Msg::OnTutorial10000000, Msg::ShowTaskPopUp, Msg::HideTaskPopUp, Msg::ActiveSelectSkin,
                      Msg::OnFocusFurniture});
}

// A piece without a saved state counts as skin 0, the look before any renovation.
int DecorationItem::SavedSkin() {
  const DecorationState* state = DecorationDataController::Instance()->GetDecorationState(id);
  return state ? state->Skin() : 0;
}

// Works out the task bubble afresh. `furnitureId` is the piece that has just changed, whose bubble
// bounces for a moment; -1 names no piece, so then just a finished level makes it bounce.
Routine DecorationItem::Init(int furnitureId) {
  const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
  if (!level) {
    // Clearing the flag also takes the return below, before `level` is dereferenced. It stays
    // cleared until ShowTaskPopUp sets it again.
    shouldShowTaskBubble = false;
    taskBubble->SetActive(false);
  }
  if (!shouldShowTaskBubble) co_return;

  taskIconState = 0;
  // FunitureID is text, so the id is looked up by its digits: piece 112 is concerned when "112"
  // occurs in it.
  if (level->FunitureID.find(std::to_string(id)) != std::string::npos) {
    // A level with an empty task list counts as all done, which gives state 2.
    const bool allDone = std::ranges::all_of(level->TaskRequire,
                                             [](const std::string& task) { return Data().IsDoneTask(task); });
    taskIconState = allDone ? 2 : 1;
  }
  // Read before SetActive changes it: a bubble that was already up goes on with "Idle", while one
  // that appears now starts with "RandomDelay".
  const bool wasActive = taskBubble->IsShown();
  taskBubble->SetActive(taskIconState > 0);
  // A claim changes the count while the bubble stays up.
  if (taskProgress && taskIconState > 0) taskProgress->Refresh();
  // State 2 keeps the "TaskComplete" animation running. In state 1 the piece that has just changed
  // plays it for one second and then returns to "Idle"; in state 0 the bubble is hidden and Play
  // does nothing.
  if (taskIconState == 2 || id == furnitureId) {
    Play(taskBubble, "TaskComplete");
    if (taskIconState != 2) {
      co_await Seconds(kTaskCompleteSeconds);
      Play(taskBubble, "Idle");
    }
  } else if (taskBubble->IsActive()) {
    Play(taskBubble, wasActive ? "Idle" : "RandomDelay");
  }
}

void DecorationItem::Handle(const Message& message) {
  switch (message.type) {
    case Msg::OnChangeFurnitureSkin:
      StartRoutine(HandleFurnitureFocus(message.As<SkinChange>()));
      break;
    case Msg::OnDecorationStateEnable:
      ShowRenovateBubble();
      break;
    case Msg::OnDecorationStateDisable:
      if (decorationBubble) decorationBubble->SetActive(false);
      // Both the renovation menu and the skin panel send this message when they are hidden, so the
      // piece checks that it has the focus before it touches its animators.
      if (isFocus) SetFocusLook(false);
      break;
    case Msg::OnTutorial10000000:
      if (id != kFirstTutorialPiece) break;
      Play(taskBubble, "TaskComplete");
      After(Seconds(kTutorialBounceSeconds), [this] { Play(taskBubble, "Idle"); });
      break;
    case Msg::ShowTaskPopUp:
      // Set before Init runs, which returns early while the flag is false.
      shouldShowTaskBubble = true;
      StartRoutine(Init(-1));
      break;
    case Msg::HideTaskPopUp:
      shouldShowTaskBubble = false;
      taskBubble->SetActive(false);
      break;
    case Msg::ActiveSelectSkin:
      // Opens the panel as a tap on the renovate bubble would, including the minimum gap between
      // taps.
      if (message.As<int>() == id) OnClickRenovateBtn();
      break;
    case Msg::OnFocusFurniture:
      if (!taskBubble->IsShown()) break;
      ShowOnEntry();
      if (auto character = CharacterAI::Instance()) character->Focus(*taskBubble);
      break;
    default:
      break;
  }
}

// The home screen opens on the area's renovated pieces with this one's task bubble among them; in an area
// with nothing renovated yet, on the task bubble.
void DecorationItem::ShowOnEntry() {
  const auto world = RestaurantWorld::Instance();
  if (world && world->camera && world->pinch) {
    // The camera's rectangle less the strips covered by the home screen's bars, so the framed
    // pieces stay visible between them.
    const Rect room = world->camera->node().WorldRect().Inset({0, kHomeTopRoom, 0, kHomeBottomRoom});
    // Integer division groups the pieces by hundreds: 112 / 100 gives 1. When no frame comes back,
    // the camera goes straight to the task bubble instead.
    const auto frame =
        FrameRenovated(*world, id / 100, room, kHomeHeadroom, RestaurantWorld::kStartSize, taskBubble.Get());
    if (frame) return MoveTo(*world, *frame, /*glide=*/false);
  }
  if (auto camera = CameraFurnitureFocus::Instance()) camera->FocusImmediately(*taskBubble);
}

void DecorationItem::ShowRenovateBubble() {
  if (!decorationBubble) return;
  // Skin 0 is the piece before renovation, which has no looks to choose between, so its bubble
  // stays hidden.
  decorationBubble->SetActive(skin != 0);
  const DecorationState* state = DecorationDataController::Instance()->GetDecorationState(id);
  if (!state) return;
  const DecorationData& row = DecorationDataController::Instance()->GetDecorationData(id);
  if (decorationBubble->ChildCount() > kAffordableMark)
    decorationBubble->Child(kAffordableMark).SetActive(HasLookToTake(*state, row, Data().Gold()));
  if (!decorationCount) return;
  // Entry 0 is no renovated look. It is counted here as unlocked and taken off both numbers below:
  // with four entries of which 0 and 1 are not locked, `owned` is 2 and the text reads "1/3".
  const auto owned =
      std::ranges::count_if(state->skins, [](int entry) { return entry != DecorationState::kLocked; });
  const auto renovated = std::ssize(state->skins) - 1;
  decorationCount->SetText(fmt::format("{}/{}", owned - 1, renovated));
  // A piece with every look owned has nothing more to offer: its count reads as done.
  decorationCount->style.color = owned - 1 == renovated ? theme::kDeepGreen : theme::kInk;
}

// Answers a skin change, whoever sent it. The change is taken by value because the routine goes on
// over several frames, after the message has been handled.
Routine DecorationItem::HandleFurnitureFocus(SkinChange change) {
  if (change.furnitureId != id) {
    co_await Seconds(kOtherPieceDelay);
    StartRoutine(Init(change.furnitureId));
    co_return;
  }
  const auto camera = CameraFurnitureFocus::Instance();
  // While its skin panel is open the piece stands clear of the panel.
  const float seconds = !camera   ? 0
                        : isFocus ? camera->FocusAbove(node(), kClearOfSkinPanel)
                                  : camera->Focus(*taskBubble);
  // A plain focus merely sends the character to the bubble. A chosen skin with an appearing look
  // has it react to the completed decoration, and it is told how long the camera travels.
  if (change.skin == SkinChange::kFocusOnly && !change.shouldPlayAppear) {
    if (auto character = CharacterAI::Instance()) character->Focus(*taskBubble);
  } else if (change.skin != SkinChange::kFocusOnly && change.shouldPlayAppear) {
    if (auto character = CharacterAI::Instance())
      character->OnDecorationCompleted(*taskBubble, seconds, change.isTaskDecoration);
  }
  // The swap waits until the camera has arrived, plus a quarter of a second, so that the player
  // sees it happen. Without a camera just that quarter remains.
  co_await Seconds(seconds + kAfterCameraDelay);
  if (change.skin > 0 && change.skin == skin && change.shouldPlayAppear && activeSkin) {
    // A previewed look that is now applied: it stands already, and greets its choice all the same.
    Celebrate(*activeSkin);
  } else if (change.skin > 0 && change.skin != skin) {
    // A look other than the one on show, either a preview or a newly applied skin.
    StartRoutine(ChangeSkin(change.skin, change.shouldPlayAppear));
  } else if (change.skin == SkinChange::kFocusOnly && SavedSkin() != skin) {
    // No skin was chosen, as when the panel is closed without applying, so a previewed look gives
    // way to the saved one.
    StartRoutine(ChangeSkin(SavedSkin(), change.shouldPlayAppear));
  }
  // Passing the piece's own id makes its task bubble bounce once even if tasks remain.
  StartRoutine(Init(change.furnitureId));
}

// Replaces the look on show. The old one leaves first, then after a frame the new one is loaded
// and built. Calls may overlap, and just the newest lays a look.
Routine DecorationItem::ChangeSkin(int newSkin, bool shouldPlayAppear) {
  if (newSkin == skin && activeSkin) co_return;
  // Set before the load, so a second request for the same skin can be told from a real change
  // while this one is under way.
  skin = newSkin;
  // Each swap keeps its own number and compares it after the wait. If swaps 4 and 5 overlap, 4
  // finds `swapSerial_` at 5 and gives up.
  const int serial = ++swapSerial_;
  Ref<Node> old = activeSkin;
  // Emptied at once, so that focus changes and celebrations during the load do not reach the look
  // that is leaving.
  activeSkin = nullptr;
  // A tiled look stays until its successor is laid, as removing it first would show a gap for the
  // length of the load.
  const bool oldIsTiled = old && old->GetInChildren<TileMapRenderer>(true);
  if (old && shouldPlayAppear) {
    const std::vector<Animator*> animators = AnimatorsOf(old.Get());
    for (Animator* animator : animators) {
      animator->SetEnabled(true);
      animator->Play("Disappear");
    }
    if (!oldIsTiled) {
      // The leaving look must not take presses meant for the piece while it fades.
      old->touchable = false;
      // The animator needs a frame to enter "Disappear" before its length can be read. A look
      // without animators has nothing to play and goes on that next frame.
      After(NextFrame(), [this, old, animators = !animators.empty()] {
        if (!old) return;
        if (!animators) return old->Destroy();
        // The first animator's length decides when the whole look is removed.
        const float length = AnimatorsOf(old.Get()).front()->CurrentLength();
        After(Seconds(length), [old] {
          if (old) old->Destroy();
        });
      });
      // The callbacks hold their own reference, so clearing this one keeps the code after the load
      // from removing the look before its animation ends.
      old = nullptr;
    }
  } else if (old && !oldIsTiled) {
    old->Destroy();
    old = nullptr;
  }

  // The look is loaded on demand, so that a quicker later swap may overtake this one.
  co_await NextFrame();
  const Template<> build = loadSkin ? loadSkin(newSkin) : Template<>();
  if (serial != swapSerial_) {
    // Overtaken: the newer swap lays its look in this same frame, so the old one may go without a gap.
    if (old) old->Destroy();
    co_return;
  }
  if (!build) {
    log::Error("Furniture {} has no look for skin {}", id, newSkin);
    co_return;
  }
  Node& instance = Instantiate(build, node());
  activeSkin = &instance;
  for (Animator* animator : AnimatorsOf(&instance)) {
    animator->SetEnabled(true);
    animator->Play(shouldPlayAppear ? "Appear" : "Idle");
    // The focus may have changed during the load, when there was no look to tell, so the new
    // animators take it from the field.
    animator->SetBool(IS_FOCUS, isFocus);
  }
  // No punch here, since the "Appear" state already moves the new look.
  if (shouldPlayAppear) Celebrate(instance, /*bounce=*/false);
  if (old) {
    if (shouldPlayAppear) {
      // The old tiles stay for one second while the new ones appear over them.
      After(Seconds(kTileOverlapSeconds), [old] {
        if (old) old->Destroy();
      });
    } else {
      old->Destroy();
    }
  }
}

void DecorationItem::Update() {
  if (!isSelected) return;
  // A second finger makes the press a pinch.
  if (Stage::Current().GetInput().FingerCount(Stage::Current().Root()) > 1)
    return OnDeselected(currentFinger);
  const float held = Now() - timeStamp;
  // The marker is built once per press, at the finger's latest position turned into the layer's
  // own coordinates.
  if (held > holdTrigger && !activeFingerHold && fingerHoldTemplate && holdLayer) {
    Node& marker = Instantiate(fingerHoldTemplate, *holdLayer);
    marker.position = holdLayer->WorldToLocal(currentFinger.position) - Vec2(0, kHoldMarkerLift);
    activeFingerHold = &marker;
  }
  if (held > holdDuration) {
    // Cleared before the panel opens, so that the next frame does not open it again.
    isSelected = false;
    if (activeFingerHold) activeFingerHold->Destroy();
    OnClickRenovateBtn();
  }
}

// Repeated calls update the finger's position but do not restart a running press. A new one begins
// only when more than `holdTrigger` seconds have passed since the last time stamp.
void DecorationItem::OnSelect(const PointerEvent& finger) {
  currentFinger = finger;
  if (!isSelected && Now() - timeStamp > holdTrigger) {
    isSelected = true;
    timeStamp = Now();
  }
}

void DecorationItem::OnDeselected(const PointerEvent&) {
  if (activeFingerHold) activeFingerHold->Destroy();
  isSelected = false;
  // The stamp now marks the release: with a trigger of 0.5, a press within half a second of it is
  // not yet taken up.
  timeStamp = Now();
}

void DecorationItem::Celebrate(Node& instance, bool bounce) {
  PlaySfx("sfx_renovate");
  if (bounce) tween::Punch(instance, kCelebrationPunch, kCelebrationSeconds);
  const PieceDrawing* drawing = instance.Get<PieceDrawing>();
  const Rect area = drawing ? drawing->Bounds() : Rect{};
  Node& shower = theme::Sparkles(instance, area.Size()).node().At(area.Centre());
  // The sparkles may be gone before their 1.6 seconds end, so the callback holds a reference it
  // can test.
  After(Seconds(kSparkleSeconds), [sparkles = Ref(&shower)] {
    if (sparkles) sparkles->Destroy();
  });
}

// One gap serves both bubbles. After a tap at 5.00, one at 5.05 is refused and leaves the stamp
// alone, so one at 5.12 is accepted. The initial -1 means no tap yet.
bool DecorationItem::AcceptBubbleTap() {
  if (btnTimeStamp >= 0 && Now() - btnTimeStamp < kBubbleTapGap) return false;
  btnTimeStamp = Now();
  return true;
}

void DecorationItem::OnClickRenovateBtn() {
  if (!AcceptBubbleTap()) return;
  if (auto camera = CameraFurnitureFocus::Instance()) camera->FocusAbove(node(), kClearOfSkinPanel);
  if (auto character = CharacterAI::Instance()) character->Focus(*taskBubble);
  StateMachine* canvas = FindMainCanvas(node());
  if (!canvas) return;
  // Read before the state changes, because the panel uses it to decide which screen to return to.
  const Node* current = canvas->CurrentState();
  const bool fromMenu = current && current->name == screen_state::kMenuDecoration;
  if (Node* state = canvas->ChangeState(screen_state::kDecorationSkin)) {
    if (auto* panel = state->Get<DecorationSkinPanel>()) panel->Init(id, fromMenu);
  }
  // Comes after the state change: leaving the menu broadcasts OnDecorationStateDisable, whose
  // handler drops a focus that is already set.
  SetFocusLook(true);
}

void DecorationItem::SetFocusLook(bool focus) {
  // Stored even while no look stands, as during a load, so that ChangeSkin can hand it to the next
  // one.
  isFocus = focus;
  for (Animator* animator : AnimatorsOf(activeSkin.Get())) {
    animator->SetEnabled(true);
    animator->SetBool(IS_FOCUS, focus);
  }
}

void DecorationItem::OnClickTaskBtn() {
  if (!AcceptBubbleTap()) return;
  Play(taskBubble, "Idle");
  if (auto character = CharacterAI::Instance()) character->Focus(*taskBubble);
  // The top bar opens the level panel where there is one. Otherwise the panel is built directly in
  // the scene, unless a skin panel is found there.
  if (auto topBar = TopBarController::Instance()) {
    topBar->OnClickLevelBtn();
  } else if (!FindObject<DecorationSkinPanel>()) {
    Instantiate(BuildLevelPanel, ActiveScene());
  }
}

}  // namespace mg
