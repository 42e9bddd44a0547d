/*
 * Builds the small decorated nodes that screens are put together from: pictures, cards, colour
 * washes, labels, bars, badges and particle effects. The helpers stack: Picture and Card add a
 * sized child with an Image, Write adds a child with a Label, and most of the larger ones call
 * these and then stretch or anchor the result. Each attaches its new node to the given parent at
 * once and returns a reference to that node or to a component in it, for the caller to adjust
 * further. No state is kept between calls.
 */
#include "engine/draw/particles.h"
#include "ui/theme/theme.h"

namespace mg::theme {
namespace {

Node& Badge(Node& parent, std::string_view sprite) {
  Node& badge = Picture(parent, sprite, {50, 50}).node().Anchor(anchor::kTopRight).At(-12, 12);
  // Picture names the node after its sprite; one fixed name covers both kinds of badge.
  badge.name = "Badge";
  badge.ignoresLayout = true;
  // One beat takes half a second, up to 1.2 and back. The equal keys at 0.5 and 1.6 then hold the
  // badge still for 1.1 seconds before the loop starts over.
  badge.Add<Animator>().AddState("Idle").Loop().Key(badge, Track::Scale,
                                                    {{0, 1}, {0.2f, 1.2f}, {0.5f, 1}, {1.6f, 1}});
  return badge.SetActive(false);
}

}  // namespace

Image& Picture(Node& parent, std::string_view sprite, Vec2 size) {
  auto& image = parent.AddChild(std::string(sprite)).Sized(size).Add<Image>(sprite);
  // Only a size of zero on both axes means the sprite's own size; {0, 50} is taken as given.
  if (size == Vec2(0)) image.SetNativeSize();
  return image;
}

Node& Card(Node& parent, std::string name, Vec2 size, std::string_view frame) {
  return parent.AddChild(std::move(name)).Sized(size).Add<Image>(frame).node();
}

Node& Wash(Node& parent, std::string name, Color color) {
  auto& image = parent.AddChild(std::move(name)).Fill().Add<Image>("white", Image::Fit::Stretch);
  image.color = color;
  image.backdrop = true;
  return image.node();
}

Label& Write(Node& parent, Text text, TextStyle style, Vec2 box) {
  return parent.AddChild("Text").Sized(box).Add<Label>(std::move(text), style);
}

Label& Ribbon(Node& parent, Text text, Vec2 size) {
  Label& label = Write(Card(parent, "Ribbon", size, "ribbon"), std::move(text),
                       kTitle.Sized(std::min(kTitle.size, size.y * 0.52f)));
  label.node().Fill({36, 6, 36, 14});
  return label;
}

Label& TimerPill(Node& parent, float width) {
  Node& pill = Card(parent, "Timer", {width, 44}, "pill_dark");
  Picture(pill, "ui_clock", {54, 54}).node().Anchor(anchor::kLeft).At(14, 0);
  Label& label = Write(pill, {}, kCaption.Sized(28).Colored(kWhite));
  label.node().Fill({42, 2, 12, 2});
  return label;
}

Label& Amount(Node& parent, std::string_view icon, Text amount, TextStyle style, float iconSize) {
  // With text of size 40 a line is 56 high. An icon of 72 makes the row 72 high; an icon size of 0
  // gives both icon and row the line's 56.
  const float line = style.size * 1.4f, height = std::max(line, iconSize);
  Node& row = parent.AddChild("Amount").Sized(0, height);
  row.Add<LinearLayout>(Axis::Horizontal, style.size * 0.2f).fitsContent = true;
  Picture(row, icon, Vec2(iconSize > 0 ? iconSize : line));
  Label& label = Write(row, std::move(amount), style, {0, line});
  // The label starts with no width and grows with its text, and the row, which fits its content,
  // follows.
  label.grow = Label::Grow::Width;
  return label;
}

Image& ProgressBar(Node& parent, Vec2 size, std::string_view fill) {
  Image& image = Picture(Card(parent, "Progress", size, "bar_track"), fill);
  image.node().Fill();
  image.fillAmount = 0;
  return image;
}

Node& AlertBadge(Node& parent) { return Badge(parent, "badge_alert"); }

// Badge leaves its node inactive, so writing a number into the label is not enough: the label's
// parent must be activated too.
Label& CountBadge(Node& parent) {
  return Write(Badge(parent, "badge"), {}, kCaption.Sized(28).Colored(kWhite), {40, 40});
}

Node& Rays(Node& parent, float size, Color color) {
  constexpr float kTurnSeconds = 24;
  Image& image = Picture(parent, "fx_rays", Vec2(size));
  image.color = color;
  auto& animator = image.node().Add<Animator>();
  animator.realTime = true;
  // A full turn in 24 seconds is 15 degrees a second. Linear easing and an end that looks like the
  // start hide the seam of the loop.
  animator.AddState("Idle").Loop().Key(image.node(), Track::Rotation,
                                       {{0, 0}, {kTurnSeconds, 360, Ease::Linear}});
  return image.node();
}

ParticleSystem& Sparkles(Node& parent, Vec2 area) {
  return parent.AddChild("Sparkles")
      .Add<ParticleSystem>(ParticleStyle{.colors = {kWhite, kGold},
                                         .burst = 2,
                                         .rate = 5,
                                         .duration = -1,
                                         .area = area,
                                         .life = {0.7f, 1.2f},
                                         .speed = {5, 30},
                                         .size = {28, 56},
                                         .spin = {-60, 60},
                                         .realTime = true});
}

ParticleSystem& Confetti(Node& parent) {
  return parent.AddChild("Confetti")
      .Add<ParticleSystem>(ParticleStyle{.sprites = {"fx_confetti", "fx_confetti", "fx_star", "fx_petal"},
                                         .colors = {kPink, kGold, kGreen, kWhite, Color::Hex(0x6fb8f0)},
                                         .burst = 70,
                                         .area = {200, 40},
                                         .life = {1.4f, 2.4f},
                                         .speed = {500, 1700},
                                         .direction = {-65, 65},
                                         .size = {26, 46},
                                         .spin = {-420, 420},
                                         .endScale = 0.8f,
                                         .gravity = 1300,
                                         .realTime = true});
}

}  // namespace mg::theme
