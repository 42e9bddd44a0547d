// The parts of the tutorials one by one: the text reveal, the dialog boxes and the dialog steps.
#include "core/bus/message_manager.h"
#include "engine/anim/animator.h"
#include "engine/draw/image.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "tests/support/game_test.h"
#include "ui/tutorial/dialog_controller.h"
#include "ui/tutorial/text_effects.h"
#include "ui/tutorial/tutorial_states.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

// A game-time step of 0.24 s lasts whole frames: 15 of them.
constexpr double kStep = 0.25;

// The game's bus carries the lines, so the parts are tried in the running game, in the restaurant.
class TutorialPartsTest : public GameTest {
 protected:
  // The game is started in the constructor, so every fixture built on this one finds a running
  // scene to add nodes to before its own test body begins.
  TutorialPartsTest() {
    Start();
    RunFor(1);
  }
  Node& scene() { return stage().ActiveScene(); }

  // Builds a label with its reveal and wakes the node last, when the listener is already
  // connected, so that no completion can be missed. The reveal is not started here: a test first
  // sets the spread or the tint, then starts it.
  VertexRevealAnimation& Reveal(const std::string& text) {
    Node& node = scene().AddChild("Text").Sized(900, 300);
    node.Add<Label>(Text(text));
    auto& reveal = node.Add<VertexRevealAnimation>();
    reveal.OnCompleteAnimationFadeIn.Connect(node.Add<Animator>(), [this] { ++completions; });
    node.Wake();
    return reveal;
  }

  // Without a picture the line carries an empty optional, which is a different request from a name
  // that has no sprite.
  static void Say(int type, std::string text, std::optional<std::string> picture = {}) {
    Broadcast(Msg::TutorialDialog, DialogLine{.dialogType = type,
                                              .form = DialogLine::Form::Greeting,
                                              .text = std::move(text),
                                              .npcImage = std::move(picture)});
  }
  // The two speakers are fixed, so from one call to the next only their statuses and the text can
  // differ.
  static void Talk(int first, int second, std::string text = "Both") {
    Broadcast(Msg::TutorialDialog, DialogLine{.dialogType = dialog_type::kTalk,
                                              .form = DialogLine::Form::Conversation,
                                              .text = std::move(text),
                                              .npcImage = speaker::kNana,
                                              .NPC1Status = first,
                                              .npcImage2 = speaker::kPosy,
                                              .NPC2Status = second});
  }

  // A count and not a flag, so that a completion reported twice fails the test.
  int completions = 0;
};

struct RevealCase {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* text;
  int spread;
  int waits;  // before the completion
};

// GoogleTest finds this by overload and prints the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const RevealCase& reveal, std::ostream* out) { *out << reveal.name; }

class RevealTest : public TutorialPartsTest, public testing::WithParamInterface<RevealCase> {};

TEST_P(RevealTest, CompletesWhenTheLastVisibleCharacterIsOpaque) {
  const RevealCase& reveal = GetParam();
  VertexRevealAnimation& animation = Reveal(reveal.text);
  animation.RolloverCharacterSpread = reveal.spread;
  animation.StartAnimateVertexFadeInColors();
  if (reveal.waits > 0) {
    // Stops 0.1 s short of the expected moment, and the next run ends 0.05 s past it. For 20 waits
    // that is 4.9 s and then 5.05 s around a completion due at 5 s, so a step too many or too few
    // is caught.
    RunFor(reveal.waits * kStep - 0.1);
    EXPECT_EQ(completions, 0);
  }
  RunFor(0.15);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(animation.node().Get<Label>()->characterColors.empty()) << "its own colours again";
  // Time for a further step or a second completion, neither of which may come.
  RunFor(1);
  EXPECT_EQ(completions, 1);
}

// The waits follow from the alpha gained per step, 255 / spread in whole numbers and at least 1.
// Spread 10 gives 25, so a letter is opaque at its 11th step, after 10 waits. Letters begin one
// step apart, so the last visible one adds its index: "Hello world" needs 10 + 10 = 20, and "Hi  "
// needs 1 + 10 = 11 because its trailing blanks do not count. Spread 300 gives 1, hence 255 steps
// and 254 waits.
INSTANTIATE_TEST_SUITE_P(Reveal, RevealTest,
                         testing::Values(RevealCase{"ElevenWithASpace", "Hello world", 10, 20},
                                         RevealCase{"OneCharacter", "A", 10, 10},
                                         RevealCase{"TrailingBlanks", "Hi  ", 10, 11},
                                         RevealCase{"Empty", "", 10, 0},
                                         RevealCase{"SpreadOfOne", "abc", 1, 2},
                                         RevealCase{"SpreadOfZeroCountsAsOne", "abc", 0, 2},
                                         RevealCase{"SpreadAbove255StepsByOne", "a", 300, 254}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialPartsTest, StoppingARevealShowsEverythingAndCompletesOnce) {
  VertexRevealAnimation& reveal = Reveal("Nana's kitchen");
  reveal.ColorTintFadeIn = Color{0.5f, 0.5f, 0.5f, 1};
  reveal.StartAnimateVertexFadeInColors();
  RunFor(1);
  // A reference and not a copy, so the loop after the stop reads the label's colours as they are
  // by then.
  const auto& colors = reveal.node().Get<Label>()->characterColors;
  ASSERT_FALSE(colors.empty());
  EXPECT_EQ(colors.back().a, 0) << "the last letter has not begun";
  // The tint multiplies up: a full channel goes to 0.5, 0.25 and 0.125, below the limit after
  // three steps, while a tint applied once would stay at 0.5.
  EXPECT_LT(colors.front().r, 0.2f) << "tinted at every step";

  reveal.StopAnimateVertexFadeInColors();
  EXPECT_EQ(completions, 1);
  for (const Color& color : colors) EXPECT_EQ(color.a, 1);
  RunFor(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TutorialPartsTest, DotsRepeatAfterSevenPeriods) {
  Node& node = scene().AddChild("Loading");
  Label& label = node.Add<Label>();
  auto& dots = node.Add<TextAnimation>();
  dots.Time = 0.5f;
  node.Wake();
  std::vector<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    // Read before the wait, so the first entry is the text right after waking. The dots run 0, 1,
    // 2, 3, 2, 1, 0 and start over, which is why the last two entries are equal. Spaces keep each
    // text ten characters long.
    seen.push_back(label.GetText());
    RunFor(0.5);
  }
  EXPECT_THAT(seen, testing::ElementsAre("Loading   ", "Loading.  ", "Loading.. ", "Loading...", "Loading.. ",
                                         "Loading.  ", "Loading   ", "Loading   "));
  dots.OnHide();
  EXPECT_EQ(label.GetText(), "");
}

TEST_F(TutorialPartsTest, OneLineAtATimeIsShown) {
  // Both boxes hear each broadcast, and the line's type decides which of them shows it.
  DialogController& bottom = Instantiate(BuildDialogBox, scene(), dialog_type::kBottom);
  DialogController& top = Instantiate(BuildDialogBox, scene(), dialog_type::kTop);
  Say(dialog_type::kBottom, "Hello", speaker::kPosy);
  RunFor(0.5);
  EXPECT_TRUE(bottom.IsShowingLine());
  EXPECT_EQ(bottom.dialog->GetText(), "Hello");
  EXPECT_EQ(bottom.NPCImage->sprite, FindSprite(speaker::kPosy));

  // The same type again: the box stays and the line and picture change; no picture keeps the one shown.
  Say(dialog_type::kBottom, "Again");
  RunFrames(3);
  EXPECT_GT(bottom.dialogPanel->Child(0).scale.x, 1) << "a pulse, not the entrance again";
  EXPECT_EQ(bottom.dialog->GetText(), "Again");
  EXPECT_EQ(bottom.NPCImage->sprite, FindSprite(speaker::kPosy));
  // A name without a sprite falls back to the picture the box began with, unlike a missing name,
  // which has just kept Posy.
  Say(dialog_type::kBottom, "Who?", "nobody");
  EXPECT_EQ(bottom.NPCImage->sprite, FindSprite(speaker::kNana)) << "the first picture";

  // Another type: this box leaves after its animation, the other shows the line.
  Say(dialog_type::kTop, "Up here");
  // No frame has run since the broadcast, so the new box takes the line at once while the old one
  // is still on its way out.
  EXPECT_TRUE(top.IsShowingLine());
  EXPECT_TRUE(bottom.dialogPanel->IsActive());
  RunFor(0.5);
  EXPECT_FALSE(bottom.dialogPanel->IsActive());

  // A line that comes while a box is leaving brings it back.
  Broadcast(Msg::TutorialDialog, DialogLine{});
  // Sent before any frame runs, so the empty line's leaving has only begun. The half second that
  // follows outlasts it, and its end must not hide the box that was called back.
  Say(dialog_type::kTop, "Stay");
  RunFor(0.5);
  EXPECT_TRUE(top.IsShowingLine());

  // Stopping for good.
  Broadcast(Msg::TutorialDialog, DialogLine{.dialogType = DialogLine::kStopListening});
  RunFor(0.5);
  // The same kind of line raised this box a moment ago, so only the stop can be what keeps it
  // away.
  Say(dialog_type::kTop, "Anyone?");
  RunFor(0.5);
  EXPECT_FALSE(top.dialogPanel->IsActive());
  EXPECT_FALSE(bottom.dialogPanel->IsActive());
}

TEST_F(TutorialPartsTest, ConversationSpeakersFollowTheirStatus) {
  auto& box = Instantiate(BuildConversationBox, scene(), dialog_type::kTalk);
  Talk(ConversationTutorialState::kSpeaking, ConversationTutorialState::kListening);
  EXPECT_TRUE(box.goNPC1->IsActive());
  EXPECT_TRUE(box.aniNPC1->IsPlaying(ConversationDialogController::kAppear));
  EXPECT_TRUE(box.aniNPC2->IsPlaying(ConversationDialogController::kAppearListen));
  EXPECT_EQ(box.NPCImage2->sprite, FindSprite(speaker::kPosy));
  RunFor(1);

  // Dimming again would start from a bright picture.
  const auto dimmed = [](const Ref<Image>& image) { return image->node().alpha; };
  // The first speaker goes from speaking to listening and its dimmed picture fades in, still under
  // half after two frames. The second keeps its status, so its picture must stay fully dimmed and
  // not fade again.
  Talk(ConversationTutorialState::kListening, ConversationTutorialState::kListening);
  RunFrames(2);
  EXPECT_TRUE(box.aniNPC1->IsPlaying(ConversationDialogController::kListen));
  EXPECT_LT(dimmed(box.NPCImage1_off), 0.5f);
  EXPECT_EQ(dimmed(box.NPCImage2_off), 1) << "was listening already";
  RunFor(1);
  // The first speaker's status is repeated, and only the second one's changes.
  Talk(ConversationTutorialState::kListening, ConversationTutorialState::kHidden);
  RunFrames(2);
  EXPECT_EQ(dimmed(box.NPCImage1_off), 1);
  EXPECT_FALSE(box.goNPC2->IsActive());

  // A greeting of this type changes the line, keeps the first speaker and sends the second away.
  Talk(ConversationTutorialState::kSpeaking, ConversationTutorialState::kSpeaking);
  Say(dialog_type::kTalk, "Just me");
  EXPECT_EQ(box.dialog->GetText(), "Just me");
  EXPECT_TRUE(box.goNPC1->IsActive());
  EXPECT_FALSE(box.goNPC2->IsActive());
}

class DialogStepsTest : public TutorialPartsTest {
 protected:
  // The script names its steps by position and kind, which gives the "1_Say" and "2_Say" that the
  // tests look up.
  Node& Tutorial() {
    return Instantiate(
        [](Node& parent) -> Node& {
          return TutorialScript(parent, "Tutorial")
              .Say({speaker::kNana, "tut_board_welcome"})
              .Say({speaker::kPosy, "tut_board_done"})
              .End();
        },
        scene());
  }
};

TEST_F(DialogStepsTest, ALinePausesPlayUntilTheTapAndTheLastStepRemovesTheTutorial) {
  // The reference turns false once the node is destroyed, which is how the test sees that the
  // tutorial is gone.
  Ref<Node> tutorial = Tutorial();
  RunFor(1);
  EXPECT_EQ(Time::Scale(), 0);
  auto* first = tutorial->Find("1_Say")->Get<GreetingTutorialState>();
  first->OnClickChangeState();
  EXPECT_EQ(Time::Scale(), 1);
  // A second click on a step that has already been left, as a quick double tap would give. It must
  // not move the machine past the second line.
  first->OnClickChangeState();
  RunFor(1);
  EXPECT_TRUE(tutorial->Find("2_Say")->IsActive()) << "one step on, not two";
  EXPECT_EQ(Time::Scale(), 0);

  Tap("Continue");
  RunFor(1);
  EXPECT_FALSE(tutorial);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DialogStepsTest, ATutorialDestroyedWhilePlayIsPausedGivesItBack) {
  Ref<Node> tutorial = Tutorial();
  RunFor(1);
  ASSERT_EQ(Time::Scale(), 0);
  // The time scale is shared by the whole game, so a step that goes away without its tap has to
  // restore it, or play would stay frozen.
  tutorial->Destroy();
  RunFor(0.1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DialogStepsTest, TheLastStepAdvancingStaysWhereItIs) {
  Node& machine = scene().AddChild("Steps");
  auto& states = machine.Add<StateMachine>();
  // The delay runs out well within the second below, so the step has tried to advance with nothing
  // after it. A bare machine then keeps its last state active, whereas the scripted tutorial above
  // is removed.
  states.AddState("Only").Add<TimeDelayTutorialState>().delay = 0.2f;
  machine.Wake();
  RunFor(1);
  EXPECT_EQ(states.CurrentState()->name, "Only");
  EXPECT_TRUE(states.CurrentState()->IsActive());
}

}  // namespace
}  // namespace mg
