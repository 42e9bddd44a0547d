/*
 * Exercises the widgets, the input and the drawing on a stage driven by simulated touches and
 * keys. One gallery popup holds the widgets of the theme, and its nodes are later found by the
 * names given while building it, so a renamed node breaks the tests that tap it. Other tests set
 * up bare nodes instead, to follow the order of pointer events, the forming of draw batches and
 * the states of an animator. Time passes in simulated seconds after a touch, so that easing,
 * coasting and springing back can finish before a value is compared.
 */
#include "engine/anim/figure.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "tests/support/stage_test.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using testing::ElementsAre;

// Every widget of the theme on one popup, with a figure and particles.
void BuildGallery(Node& scene) {
  theme::Wash(scene, "Backdrop", theme::kMint);
  Popup popup = theme::Popup(scene, "Gallery", "Gallery", {1000, 1700});
  Node& column = theme::Column(popup.body, 18, anchor::kTop);
  // Adds a line of the given height to the column and returns the row inside it, to which the
  // widgets are then added.
  const auto row = [&](float height) -> Node& { return theme::Row(column.AddChild("Line").Top(height), 20); };

  Node& buttons = row(124);
  theme::TextButton(buttons, "Go", "Serve", theme::Tone::Green, {260, 124});
  theme::PriceButton(buttons, "Buy", "icon_Gem", "120", theme::Tone::Orange, {280, 124});
  theme::TextButton(buttons, "Off", "Unavailable", theme::Tone::Blue, {280, 124}).SetInteractable(false);

  Node& controls = row(190);
  theme::AlertBadge(theme::TileButton(controls, "Tile", "ui_storage", "Storage").node()).SetActive(true);
  theme::Switch(controls, "Switch");
  theme::Checkbox(controls, "Check").SetOn(true);
  theme::Amount(controls, "icon_Coin", "1260");
  theme::TimerPill(controls).SetText("01:42");

  Slider& slider = theme::SliderBar(row(80), "Slider", 700);
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  theme::ProgressBar(row(40), {700, 40}).fillAmount = 0.6f;
  theme::Field(row(100), "Field", "Your name", {700, 100});
  theme::Write(
      row(110),
      "Text wraps, <color=#e04848>takes colours</color> and shrinks until it fits: Größe, año, déjà vu.",
      theme::kBody.Sized(60), {860, 110});

  Node& pictures = row(320);
  pictures.AddChild("Person")
      .Sized(260, 300)
      .Pivot(anchor::kBottom)
      .Add<Figure>("customer")
      .Play("idle", true);
  Node& prize = pictures.AddChild("Prize").Sized(300, 300);
  theme::Rays(prize, 320);
  theme::Picture(prize, "icon_Gem");
  theme::Sparkles(prize, {240, 240});
  theme::Picture(pictures, "icon_Coin").grey = true;
  Image& ring = theme::Picture(theme::Picture(pictures, "level_disc").node(), "level_ring");
  ring.fill = Image::Fill::Radial;
  ring.fillAmount = 0.7f;

  Node& list = theme::ScrollGrid(theme::Card(column, "List", {860, 400}, "well"), 4, {190, 150});
  for (int i = 0; i < 40; ++i)
    theme::TextButton(list, fmt::format("Cell{}", i), std::to_string(i), theme::Tone::Cream, {190, 150});
}

// Notes the pointer events it receives in a list shared by several pads, so that the order between
// them can be compared. The moves of a drag are left out, which keeps the list independent of how
// many there were.
class Pad : public Component,
            public IHoverHandler,
            public IDragHandler,
            public IDropHandler,
            public IClickHandler {
 public:
  explicit Pad(std::vector<std::string>& events) : events_(events) {}

 private:
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnDrop(const PointerEvent& event) override { Note("gets " + event.dragged->name); }
  void Note(const std::string& what) { events_.push_back(node().name + " " + what); }

  // Owned by the test, which must keep it for as long as the pad can receive events.
  std::vector<std::string>& events_;
};

class WidgetsTest : public StageTest {
 protected:
  void OpenGallery() {
    BuildGallery(scene());
    RunFor(1);
  }
};

// Set GALLERY to a folder to keep the pictures.
TEST_F(WidgetsTest, TheGalleryFitsAndDrawsOnEveryScreenShape) {
  for (const Vec2 size : {Vec2(540, 960), Vec2(1080, 1920), Vec2(1080, 2340), Vec2(1536, 2048)}) {
    // The size is set before the restart, which brings up the stage that uses it; the gallery then
    // has to be built anew.
    options.device.screenSize = size;
    Restart();
    OpenGallery();
    EXPECT_TRUE((Rect{Vec2(0), stage().Size()}.Contains(Find("Close").WorldRect())));
    for (Label* label : FindObjects<Label>()) EXPECT_FALSE(label->Layout().overflows) << label->GetText();
    Tap("Switch");
    EXPECT_TRUE(Find("Switch").Get<Toggle>()->IsOn());

    DrawList list;
    stage().Draw(list);
    // The upper bound notices when drawing stops sharing batches, and the lower one when hardly
    // anything is drawn.
    EXPECT_THAT(list.Batches().size(), testing::AllOf(testing::Ge(4u), testing::Le(20u)));
    if (const char* keep = std::getenv("GALLERY"))
      Shot(fmt::format("{}/gallery_{}x{}.png", keep, size.x, size.y));
  }
}

TEST_F(WidgetsTest, ControlsAnswerTouches) {
  OpenGallery();
  int clicks = 0;
  for (const char* name : {"Go", "Off"}) {
    Find(name).Get<Button>()->OnClick(scene(), [&] { ++clicks; });
    Tap(Find(name).WorldPosition());
  }
  Tap(Find("Go").WorldRect().min + 3.f);  // Outside the button while it is pressed and smaller.
  // Two taps on "Go" count, one in its middle and one near its corner; "Off" was made not
  // interactable and adds nothing.
  EXPECT_EQ(clicks, 2);

  const Rect track = Find("Slider").WorldRect();
  // The finger ends far below the track, yet the slider keeps following it: 0.68 of 10 is 6.8,
  // which whole numbers round to 7.
  Drag(track.At({0.1f, 0.5f}), track.At({0.68f, 3}));
  EXPECT_EQ(Find("Slider").Get<Slider>()->Value(), 7);

  // Nothing has the focus yet, so these letters must not turn up in the field.
  Type("lost");
  Tap("Field");
  Type("Zoë\x01é");
  // The control character was not taken in, so one press removes the "é", both of its bytes, and
  // leaves "Zoë".
  driver().Press(KeyCode::Backspace);
  EXPECT_EQ(Find("Field").Get<TextField>()->GetText(), "Zoë");

  // A line longer than the field: its end stays in view, and nothing is drawn past the frame.
  Type(std::string(50, 'W'));
  RunFor(0.1);
  Label& text = *Find("Field").Get<TextField>()->label;
  ASSERT_TRUE(text.Layout().overflows);
  // The layout's bounds count from the corner of the label's own rectangle, so that corner is
  // added before the point is taken to the stage.
  const Vec2 end = text.node().ToWorld()(text.node().LocalRect().min + text.Layout().bounds.max);
  EXPECT_LT(end.x, Find("Field").WorldRect().max.x) << "the end of what was typed is shown";
  EXPECT_TRUE(Find("Field").clips);
}

TEST_F(WidgetsTest, AListScrollsInsteadOfClickingAndHidesWhatItClips) {
  OpenGallery();
  auto& view = *FindObject<ScrollView>();
  bool clicked = false;
  Find("Cell5").Get<Button>()->OnClick(scene(), [&] { clicked = true; });
  EXPECT_FALSE(CanTap("Cell39"));

  const Vec2 from = Find("Cell5").WorldPosition();
  // The drag starts on a button, and moving this far makes it a scroll. The finger covers 200, so
  // any offset beyond that comes from coasting.
  Drag(from, from - Vec2(0, 200));
  RunFor(2);
  EXPECT_GT(view.Offset(), 250) << "it coasts on";
  EXPECT_FALSE(clicked);

  driver().Wheel(from, -100);
  EXPECT_TRUE(CanTap("Cell39"));
  // Back to the top, so that the pull downwards in the next step goes beyond the end of the list.
  view.ScrollTo(Find("Cell0"));
  Drag(from, from + Vec2(0, 300));
  RunFor(2);
  EXPECT_EQ(view.Offset(), 0) << "it springs back from beyond the end";
}

TEST_F(WidgetsTest, ADropArrivesBeforeTheEndOfTheDragAndLiftedNodesAreOnTop) {
  std::vector<std::string> events;
  Node& a = scene().AddChild("a").At(-200, 0).Sized(200, 200).Add<Pad>(events).node();
  Node& b = scene().AddChild("b").At(200, 0).Sized(200, 200).Add<Pad>(events).node();
  RunFrames();
  Drag("a", "b");
  EXPECT_THAT(events, ElementsAre("a enter", "a begin", "a exit", "b enter", "b gets a", "a end", "b exit"));

  theme::Overlay(scene(), "Cover", Vec2(0));
  // Lifts "b" above the cover while "a" stays under it, so of the two taps below just the one on
  // "b" leaves events.
  b.SetSorting(layer::kLifted);
  RunFrames();
  events.clear();
  Tap(a.WorldPosition());
  Tap(b.WorldPosition());
  EXPECT_THAT(events, ElementsAre("b enter", "b click", "b exit"));
}

TEST_F(WidgetsTest, TwoFingersPinch) {
  scene().hittable = true;
  driver().Down({400, 900}, 0);
  driver().Down({600, 900}, 1);
  stage().GetInput().Move({800, 900}, 1);
  // The fingers were 200 apart and are now 400 apart; the scale is the old distance over the new
  // one, 0.5.
  EXPECT_FLOAT_EQ(stage().GetInput().PinchScale(scene()), 0.5f);
  driver().Up(0);
  EXPECT_EQ(stage().GetInput().PinchScale(scene()), 1);
}

TEST_F(WidgetsTest, BatchingNeverReordersWhatOverlaps) {
  const Texture a, b;
  DrawList list;
  list.Reset({1000, 1000});
  const auto draw = [&](const Texture& texture, float x) {
    const auto* batch = &list.BatchFor(texture, {{x, 0}, {x + 100, 100}});
    return batch - list.Batches().data();
  };
  // The third quad joins batch 0 because it touches nothing of batch 1. The fourth overlaps the
  // second, at 50 to 150, and must be drawn after it, so it opens batch 2. The last may join batch
  // 1, as it meets nothing drawn later. The braces make the calls run from left to right.
  EXPECT_THAT((std::array{draw(a, 0), draw(b, 50), draw(a, 500), draw(a, 100), draw(b, 550)}),
              ElementsAre(0, 1, 0, 2, 1));
}

TEST_F(WidgetsTest, AnimatorsMoveOnByEndTriggerAndCondition) {
  Node& node = scene().AddChild("Node");
  auto& animator = node.Add<Animator>();
  animator.AddState("Appear").Then("Idle").Key(node, Track::Alpha, {{0, 0}, {1, 1, Ease::Linear}});
  animator.AddState("Idle").LeaveWhen([](const Animator& self) { return self.GetFloat("Speed") > 0; },
                                      "Walk");
  animator.AddState("Walk").Loop().Lasting(1);
  animator.AddState("Wave").OnTrigger("Hello");
  RunFor(0.5);
  EXPECT_NEAR(node.alpha, 0.5, 0.01);
  // The one second of "Appear" is over, so the animator has moved on to "Idle" by itself.
  RunFor(1);
  EXPECT_TRUE(animator.IsPlaying("Idle"));
  animator.SetFloat("Speed", 1);
  RunFor(3);
  // Three seconds are three rounds of this state, which loops and therefore does not end.
  EXPECT_TRUE(animator.IsPlaying("Walk"));
  animator.SetTrigger("Hello");
  RunFrames();
  EXPECT_TRUE(animator.IsPlaying("Wave"));
  node.SetActive(false).SetActive(true);
  // Showing the node again starts the animator over from its first state, whose first key sets the
  // alpha to 0 at once.
  EXPECT_EQ(node.alpha, 0);
}

}  // namespace
}  // namespace mg
