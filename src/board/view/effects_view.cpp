/*
 * Builds the templates of the effects that an item can show. Each template adds a named child to
 * the item, sets its depth, and passes it to a dressing function that fills it with pictures,
 * particles and an animator. Most of these functions are thin settings over a few shared shapes:
 * halo, burst, mark, label and notice. The finished list is looked up by position, which ties it
 * to ITEM_EFFECT.
 */
#include "board/view/board_view.h"
#include "engine/draw/particles.h"
#include "engine/scene/stage.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// Where an effect is drawn among the parts of its item; the icon is at 0.
enum Depth { kBehindIcon = -1, kOnIcon = 1, kInFront = 2 };
// For what reaches far over the neighbouring cells.
constexpr int kAboveCells = 1;

constexpr Color kSkyBlue = Color::Hex(0x59bdf5);
constexpr Color kSunYellow = Color::Hex(0xffc832);

// Shifts a notice sideways when its item stands too near the screen's edge for it.
class KeepOnScreen : public Component {
  // Last frame's shift is cleared before measuring. Otherwise a corrected card would measure as
  // fitting, lose its shift, and jump back and forth from frame to frame.
  void LateUpdate() override {
    node().shift.x = 0;
    const Rect bounds = node().WorldRect();
    // Positive when the card sticks out at the left, negative at the right: on a screen 1080 wide,
    // a card from 800 to 1100 gives -20.
    const float overhang =
        std::max(0.f, -bounds.min.x) - std::max(0.f, bounds.max.x - Stage::Current().Size().x);
    // Turns screen units into the parent's own. A card 420 wide that covers 348 on screen and
    // overhangs by 29 is shifted by 29 * 420 / 348 = 35.
    if (overhang != 0) node().shift.x = overhang * node().size.x * node().scale.x / bounds.Size().x;
  }
};

// Plays whenever the effect is shown.
AnimatorState& Once(Node& effect) { return effect.Add<Animator>().AddState("Play"); }
// Adds an animator at each call, so an effect hangs all its tracks on the one state returned here.
AnimatorState& Looping(Node& effect) { return Once(effect).Loop(); }

Node& Tinted(Node& effect, std::string_view sprite, float size, Color color) {
  Image& image = theme::Picture(effect, sprite, Vec2(size));
  image.color = color;
  return image.node();
}

// The rays make one full turn in `turnSeconds` while the glow dims twice: with 8 seconds it is
// faintest at 2 and 6. Both tracks end as they began, so the loop shows no jump.
void Halo(Node& effect, float size, Color color, float turnSeconds) {
  Node& glow = Tinted(effect, "fx_glow", size, Mix(color, kWhite, 0.4f));
  Node& rays = Tinted(effect, "fx_rays", size, color);
  Looping(effect)
      .Key(rays, Track::Rotation, {{0, 0}, {turnSeconds, 360, Ease::Linear}})
      .Key(glow, Track::Alpha,
           {{0, 1},
            {turnSeconds / 4, 0.6f},
            {turnSeconds / 2, 1},
            {turnSeconds * 3 / 4, 0.6f},
            {turnSeconds, 1}});
}

// A widening ring and a spray of particles.
void Burst(Node& effect, Color ringColor, ParticleStyle spray) {
  // The ring grows to 230, wider than a cell of 140, and the neighbours would cover its edge
  // without this.
  effect.SetSorting(kAboveCells);
  Node& ring = Tinted(effect, "fx_ring", 230, ringColor);
  Once(effect)
      .Key(ring, Track::Scale, {{0, 0.35f}, {0.4f, 1, Ease::Out}})
      .Key(ring, Track::Alpha, {{0.12f, 1}, {0.4f, 0}});
  effect.AddChild("Spray").Add<ParticleSystem>(std::move(spray));
}

// Pops up once and then stays at full size until the effect is hidden.
void Mark(Node& effect, std::string_view sprite) {
  Node& mark = theme::Picture(effect, sprite).node();
  Once(effect).Key(mark, Track::Scale, {{0, 0.3f}, {0.25f, 1, Ease::OutBack}});
}

// `place` is measured from the item's centre; a mark off the centre leaves the icon visible.
void BeatingMark(Node& effect, std::string_view sprite, Vec2 place) {
  Node& mark = theme::Picture(effect, sprite).node().At(place);
  Looping(effect).Key(mark, Track::Scale, {{0, 0.9f}, {0.6f, 1.08f}, {1.2f, 0.9f}});
}

// A small bobbing label on an edge of the item.
void Invitation(Node& effect, const char* key, float y) {
  Node& tag = theme::Card(effect, "Tag", {138, 46}, "tag").At(0, y);
  theme::Write(tag, Key(key), theme::kOutlined.Sized(27), {124, 36}).node().At(0, -2);
  // The keys are offsets from where the tag was placed, so the same bob works at the top edge
  // (-70) and at the bottom edge (50).
  Looping(effect).Key(tag, Track::Y, {{0, 0}, {0.6f, -7}, {1.2f, 0}});
}

// A line of speech that rises from the item and fades.
void Notice(Node& effect, const char* key) {
  // Drawn as high as a dragged item, since the card covers neighbouring cells; not touchable, so
  // that taps on those cells still reach them.
  effect.SetSorting(layer::kDraggedItem).touchable = false;
  Node& card = theme::Card(effect, "Notice", {420, 100}, "speech").At(0, -112);
  // On the card alone: near the screen's edge the card slides inwards while the tail goes on
  // pointing at the item.
  card.Add<KeepOnScreen>();
  theme::Write(card, Key(key), theme::kHeading.Sized(42), {376, 70}).node().At(0, -5);
  Node& tail = theme::Picture(effect, "speech_tail").node().At(0, -55);
  // Card and tail have the same Y keys, so they rise together without coming apart. The fade is on
  // their parent and takes in both.
  Once(effect)
      .Key(effect, Track::Alpha, {{0, 0}, {0.1f, 1}, {1, 1}, {1.2f, 0}})
      .Key(card, Track::Y, {{0, 20}, {0.25f, 0, Ease::OutBack}})
      .Key(tail, Track::Y, {{0, 20}, {0.25f, 0, Ease::OutBack}});
}

void Sparkle(Node& effect) {
  Burst(effect, kWhite,
        {.sprites = {"fx_sparkle", "fx_star"},
         .colors = {kWhite, kSunYellow, kSunYellow, theme::kPink},
         .burst = 16,
         .life = {0.45f, 0.8f},
         .speed = {320, 620},
         .size = {34, 60},
         .gravity = 260,
         .drag = 4});
}

// Half as many particles as Sparkle, gone after half a second at most.
void TimeSkip(Node& effect) {
  Burst(effect, kSkyBlue, {.colors = {kWhite, kSkyBlue}, .burst = 8, .life = {0.3f, 0.5f}, .size = {30, 50}});
}

// The strong gravity pulls the scraps down soon after they fly out, where Sparkle's 260 lets its
// stars hang. They start spread over an area of 80 rather than from one point.
void TornCarton(Node& effect) {
  Burst(effect, theme::kSand,
        {.sprites = {"fx_confetti", "fx_confetti", "fx_puff"},
         .colors = {Color::Hex(0xd6a569), Color::Hex(0xb9814a), theme::kSand},
         .burst = 14,
         .area = Vec2(80),
         .speed = {180, 420},
         .size = {26, 48},
         .endScale = 0.7f,
         .gravity = 900});
}

void SelectionFrame(Node& effect) {
  Node& frame = theme::Picture(effect, "mark_selected").node();
  Looping(effect).Key(frame, Track::Scale, {{0, 1.05f}, {0.5f, 0.97f}, {1, 1.05f}});
}

// The builder keeps the `name` pointer and uses it at every build, so pass a string literal or
// something that lives as long. `dress` is a plain function pointer: a lambda given for it can't
// capture anything.
PoolTemplate Effect(const char* name, Depth depth, void (*dress)(Node& effect)) {
  return {name, [=](Node& parent) -> Node& {
            Node& effect = parent.AddChild(name);
            effect.siblingOrder = depth;
            dress(effect);
            return effect;
          }};
}

}  // namespace

// A new effect goes in at the same place here as in ITEM_EFFECT. One line out of order makes every
// entry after it, up to the matching place, show the wrong effect. `goImgEffect` has an image
// without a sprite, which whoever shows it must supply.
std::vector<PoolTemplate> ItemEffectTemplates() {
  return {
      Effect("effChestCanDrop", kBehindIcon, [](Node& e) { Halo(e, 170, kSunYellow, 8); }),
      Effect("effCanMerge", kBehindIcon, [](Node& e) { Halo(e, 260, kSunYellow, 3); }),
      Effect("effSpawn", kInFront, Sparkle),
      Effect("effCanDropSub", kInFront, [](Node& e) { BeatingMark(e, "mark_waiting", {46, 42}); }),
      Effect("effCanDrop", kInFront, [](Node& e) { BeatingMark(e, "mark_bolt", {46, 38}); }),
      Effect("effUseTimeSkip", kInFront, TimeSkip),
      Effect("effItemType4", kBehindIcon, [](Node& e) { Halo(e, 170, kSkyBlue, 8); }),
      Effect("goTapMe", kInFront, [](Node& e) { Invitation(e, "txt_tap_me", -70); }),
      Effect("goOpenMe", kInFront, [](Node& e) { Invitation(e, "txt_open_me", 50); }),
      Effect("goFull", kInFront, [](Node& e) { Notice(e, "txt_board_full"); }),
      Effect("goRecharging", kInFront, [](Node& e) { Notice(e, "txt_recharging"); }),
      Effect("goSelected", kOnIcon, SelectionFrame),
      Effect("goCanOpen", kInFront, [](Node& e) { BeatingMark(e, "mark_key", Vec2(0)); }),
      Effect("goTask", kInFront, [](Node& e) { Mark(e, "tick"); }),
      Effect("goMax", kInFront, [](Node& e) { Mark(e, "mark_crown"); }),
      Effect("goDailyTask", kInFront, [](Node& e) { Mark(e, "mark_daily"); }),
      Effect("goImgEffect", kOnIcon, [](Node& e) { e.Add<Image>(); }),
      Effect("effUnLockSealCarton", kInFront, TornCarton),
  };
}

}  // namespace mg
