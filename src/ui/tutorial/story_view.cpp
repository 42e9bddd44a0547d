// The stories: a few full-screen pages, each a picture and a line revealed letter by letter. A tap shows the
// whole line, the next turns the page, and Skip goes to the end.
#include <vector>

#include "core/audio/audio_controller.h"
#include "engine/tween/tween.h"
#include "ui/theme/theme.h"
#include "ui/tutorial/dialog_controller.h"
#include "ui/tutorial/text_effects.h"
#include "ui/tutorial/tutorial_states.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

constexpr Vec2 kPictureSize{900, 880};
// From the page's centre, with y growing downwards: the picture spans -650 to 230 and the text
// card 380 to 740, which leaves 150 between them. Change these four values together.
constexpr float kPictureY = -210;
constexpr Vec2 kTextCard{940, 360};
constexpr float kTextY = 560;
// Quick enough that nobody waits to read: about thirty letters a second, each fading in over a quarter
// of a second.
constexpr float kRevealSpeed = 22.5f;
// StepSize turns 8 into 31 a step, so under a white tint a letter is opaque at its ninth step,
// when 8 x 31 = 248 passes 255. A step asks for 0.25 - 0.225 = 0.025 seconds.
constexpr int kRevealSpread = 8;
// Must outlast the 0.3 second fade of StoryEnding, or the story would vanish before it has faded
// out; 400 leaves a tenth of a second to spare.
constexpr int kEndMilliseconds = 400;
constexpr Color kBackdrop = Color::Hex(0xfbe9cf);

// A picture of the page: sprites placed on the page's vignette, from the centre.
struct Cutout {
  // A bare pointer, not a copy: the text has to outlive the page list, as the string literals
  // below do.
  const char* sprite;
  Vec2 at;
  Vec2 size;
  bool mirrored = false;
};

struct Page {
  const char* key;
  std::vector<Cutout> picture;
  Color sky = Color::Hex(0xcdeee6);
};

// Sits on the "End" state, so the fade of the whole story starts when that state is entered, by
// the last tap or by Skip.
class StoryEnding : public Component {
 public:
  Ref<Node> fade;

 private:
  void OnEnable() override {
    if (fade) tween::Fade(*fade, 0, 0.3f).RealTime();
  }
};

// Places what follows the story as soon as its last page is turned.
class PlaceOnEnter : public Component {
 public:
  Template<> next;

 private:
  void OnEnable() override {
    TutorialRoot* story = TutorialRoot::Of(node());
    // The new node needs a place outside the story: it becomes a sibling of the story's root,
    // because anything under that root is destroyed with it shortly after.
    if (!next || !story || !story->node().Parent()) return;
    // Taking the template out leaves `next` empty, so enabling this node again places nothing
    // more.
    Instantiate(std::exchange(next, {}), *story->node().Parent());
  }
};

// Pages must be added in reading order, as the order of states is the order of turning and Skip
// counts on it. `index` starts at 0 and names the node from 1; `count` only sets the number of
// dots.
void AddPage(StateMachine& pages, const Page& page, size_t index, size_t count) {
  Node& node = pages.AddState("Page" + std::to_string(index + 1));
  auto& state = node.Add<StoryState>();

  Node& frame = theme::Card(node, "Picture", kPictureSize, "card_gold").At(0, kPictureY);
  Node& window = frame.AddChild("Window").Fill({22, 22, 22, 22});
  // The window is 856 wide after its insets, so its edge lies 428 from the centre. A figure may
  // reach past it: a hedge 300 wide at x 300 extends to 450 and is cut off there.
  window.clips = true;
  theme::Wash(window, "Sky", page.sky);
  // The ground begins 0.62 x 880 = 545.6 below the window's top. It is added after the sky and
  // before the figures, so it covers the one and lies behind the others.
  theme::Wash(window, "Ground", Color::Hex(0xf3d9a8)).Fill({0, kPictureSize.y * 0.62f, 0, 0});
  for (const Cutout& figure : page.picture) {
    Node& sprite = theme::Picture(window, figure.sprite, figure.size).node().At(figure.at);
    if (figure.mirrored) sprite.scale.x = -1;
  }

  Node& card = theme::Card(node, "Words", kTextCard).At(0, kTextY);
  // The card less its margins gives the text a box of 850 by 280.
  Label& text = theme::Write(card, Key(page.key), theme::kBody.Sized(44).Aligned(anchor::kTopLeft),
                             kTextCard - Vec2(90, 80));
  auto& reveal = text.node().Add<VertexRevealAnimation>();
  reveal.FadeSpeed = kRevealSpeed;
  reveal.RolloverCharacterSpread = kRevealSpread;
  // This link makes the first tap complete the text. Without it StoryState would start no reveal,
  // and the first tap would already turn the page.
  state.DisplayText = reveal;

  // Dots for the pages, the present one filled.
  Node& dots = card.AddChild("Dots").Anchor(anchor::kBottom).Sized(kTextCard.x, 30).At(0, -30);
  Node& row = theme::Row(dots, 14);
  for (size_t i = 0; i < count; ++i) {
    Image& dot = theme::Picture(row, "round_white", Vec2(i == index ? 22 : 16));
    dot.color = i == index ? theme::kPink : theme::kSand;
  }

  Node& turn = node.AddChild("Turn").Fill();
  turn.Add<Button>().OnClick(state, &StoryState::OnClickChangeState);
  // The tap area fills the page; as first sibling it lies beneath the picture and the card instead
  // of covering them.
  turn.SetSiblingIndex(0);

  auto& animator = node.Add<Animator>();
  animator.AddState("Appear")
      .OnEnter([] { PlaySfx("sfx_whoosh"); })
      .Key(frame, Track::Alpha, {{0, 0}, {0.3f, 1}})
      .Key(frame, Track::Y, {{0, 40}, {0.35f, 0, Ease::OutBack}})
      .Key(card, Track::Alpha, {{0, 0}, {0.2f, 1}});
}

// Builds a story under one root: backdrop, a state for each page, a last state "End" and the Skip
// button. Everything that closes the story hangs on "End", so reading through and skipping finish
// the same way. `then` may be empty; otherwise it is placed when "End" is entered.
Node& BuildStory(Node& parent, const char* name, const char* skipReport, const std::vector<Page>& content,
                 Template<> then = {}) {
  Node& root = parent.AddChild(name).Fill().SetSorting(layer::kDialog);
  root.Add<TutorialRoot>();
  Node& backdrop = theme::Wash(root, "Backdrop", kBackdrop);
  // Takes the taps that nothing above it handles, so that they do not reach the screen under the
  // story.
  backdrop.hittable = true;
  theme::Rays(backdrop, 1900, Color::Hex(0xffffff, 0.35f)).At(0, kPictureY);

  Node& pagesNode = root.AddChild("Pages").Fill();
  auto& pages = pagesNode.Add<StateMachine>();
  for (size_t i = 0; i < content.size(); ++i) AddPage(pages, content[i], i, content.size());
  // Added after the pages, so its index equals the number of pages, and Next on the last page
  // leads here.
  Node& end = pages.AddState("End");
  end.Add<StoryEnding>().fade = root;
  if (then) end.Add<PlaceOnEnter>().next = std::move(then);
  auto& destroy = end.Add<DelayDestroy>();
  // The root goes as a whole, with the pages, the Skip button and this component itself.
  destroy.Go = root;
  destroy.DelayMilisec = kEndMilliseconds;

  Button& skip = theme::TextButton(root, "Skip", Key("tut_skip"), theme::Tone::Cream, {220, 96});
  skip.node().Anchor(anchor::kTopRight).At(-150, 110);
  auto& skipper = skip.node().Add<BtnSkipController>();
  skipper.StateMachine = pages;
  skipper.TextSkip = skipReport;
  // The index of "End": 4 for the opening story with its four pages, 3 for the second area's
  // three.
  skipper.goToStateIndex = static_cast<int>(content.size());
  skip.OnClick(skipper, &BtnSkipController::OnBtnSkipClick);
  // Nothing to skip once the story is over.
  end.Add<HideTutorialDialog>();
  return root;
}

Node& OpeningStory(Node& parent, Template<> then) {
  return BuildStory(
      parent, "StoryOpening", "Story_Opening",
      {
          {"story_open_1",
           {{"street_cherry", {-300, -40}, {300, 420}},
            {"street_shop", {60, 30}, {600, 620}},
            {"marigold", {60, -290}, {200, 200}}}},
          {"story_open_2",
           {{"npc_posy", {-170, 60}, {520, 640}},
            {"ui_mail", {220, 40}, {260, 260}},
            {"mark_key", {250, 210}, {130, 130}}},
           Color::Hex(0xfde3ea)},
          {"story_open_3",
           {{"shelf.worn", {-230, -60}, {330, 330}},
            {"counter.worn", {80, 120}, {560, 480}},
            {"crates.worn", {-260, 230}, {260, 240}}},
           Color::Hex(0xe7dccb)},
          {"story_open_4",
           {{"npc_nana_happy", {-190, 60}, {470, 580}}, {"npc_posy_happy", {190, 80}, {450, 560}, true}},
           Color::Hex(0xffeab8)},
      },
      std::move(then));
}

}  // namespace

Node& BuildOpeningStory(Node& parent) { return OpeningStory(parent, {}); }

// The home tutorial is handed over as a template, not built here: it comes into being only when
// the story reaches "End".
Node& BuildFirstRunTutorial(Node& parent) { return OpeningStory(parent, BuildFirstRunHomeTutorial); }

Node& BuildSecondAreaStory(Node& parent) {
  return BuildStory(parent, "StorySecondArea", "Story_OpenRes2",
                    {
                        {"story_res2_1",
                         {{"hedge.worn", {-250, 150}, {360, 320}},
                          {"rose_arch.worn", {40, 40}, {520, 600}},
                          {"hedge.worn", {300, 170}, {300, 270}, true}}},
                        {"story_res2_2",
                         {{"fruit_tree.worn", {-240, -20}, {380, 480}},
                          {"flower_bed.worn", {120, 200}, {440, 300}},
                          {"beehive.worn", {260, -10}, {200, 260}}}},
                        {"story_res2_3",
                         {{"npc_nana_happy", {-190, 60}, {470, 580}},
                          {"npc_posy_happy", {190, 80}, {450, 560}, true},
                          {"street_flowers", {0, 330}, {200, 150}}},
                         Color::Hex(0xffeab8)},
                    });
}

}  // namespace mg
