/*
 * Builds the common parts of a full-screen ad and of an icon tile, and hands them back as
 * references. The functions here handle no tap and count no time: the caller adds its own
 * component and connects the buttons. A screen is built first, and then a picture or a video is
 * added to its creative.
 */
#include "monetization/cross_promo/ad_screen_view.h"

#include "core/audio/auto_play_sound.h"
#include "engine/anim/animator.h"
#include "engine/text/localization.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr Color kBackdrop = Color::Hex(0x1f1a33, 0.94f);
constexpr Vec2 kPortraitFrame{830, 1400}, kLandscapeFrame{1010, 600};
// Behind a creative of another shape than its frame.
constexpr Color kLetterbox = Color::Hex(0x2a2440);
constexpr float kFrameBorder = 18;
constexpr float kRingSize = 108;

// The gold ring empties around a dark disc with the seconds left. The ring is the node's own picture, so
// hiding it hides the whole countdown.
Node& AddCountdown(Node& root, Image*& ring, Label*& seconds) {
  ring = &root.AddChild("Countdown")
              .Anchor(anchor::kTopRight)
              .At(-90, 110)
              .Sized(kRingSize, kRingSize)
              .Add<Image>("ring_white");
  ring->color = theme::kGold;
  ring->fill = Image::Fill::Radial;
  Node& countdown = ring->node();
  // The disc is 22 smaller than the ring, which leaves 11 of the ring in view on each side.
  theme::Picture(countdown, "circle_white", Vec2(kRingSize - 22)).color = Color::Hex(0x2a1408, 0.8f);
  seconds = &theme::Write(countdown, {}, theme::kHeading.Colored(kWhite));
  return countdown;
}

}  // namespace

AdScreen BuildAdScreen(Node& parent, std::string name, bool landscape) {
  Node& root = parent.AddChild(std::move(name)).Fill().SetSorting(layer::kSystem);
  // The negative inset pushes the wash a full reference height past the root on each side, so it
  // also covers what lies beyond the root's edges.
  Node& backdrop = theme::Wash(root, "Dim", kBackdrop).Fill(Insets::All(-kReferenceSize.y));
  // Catches the taps beside the frame, which would otherwise get through to what lies below.
  backdrop.hittable = true;

  const Vec2 size = landscape ? kLandscapeFrame : kPortraitFrame;
  // The border is added on both sides: the portrait creative of 830 x 1400 gets a card of 866 x
  // 1436, and the inset below takes the border off again.
  Node& frame =
      theme::Card(root, "Frame", size + Vec2(2 * kFrameBorder), "card").At(0, landscape ? -60 : -50);
  Node& area = theme::Wash(frame, "Creative", kLetterbox).Fill(Insets::All(kFrameBorder));
  Button& creative = theme::MakeButton(area);
  creative.node().clips = true;

  Node& tag = theme::Card(frame, "AdTag", {96, 52}, "pill_dark").Anchor(anchor::kTopLeft).At(70, 40);
  theme::Write(tag, Key("txt_promo_ad"), theme::kCaption.Sized(28).Colored(kWhite), {84, 44});

  Button& close = theme::IconButton(root, "Close", "button_close");
  // Has the same anchor and offset as the countdown, so the two share one spot and should not be
  // shown together.
  close.node().Anchor(anchor::kTopRight).At(-90, 110).SetActive(false);
  // AddCountdown sets both pointers. They are dereferenced for the result, which holds references
  // and cannot be filled in later.
  Image* ring = nullptr;
  Label* seconds = nullptr;
  Node& countdown = AddCountdown(root, ring, seconds);

  Button& install =
      theme::TextButton(root, "Install", Key("txt_promo_install"), theme::Tone::Green, {520, 140});
  install.node().Anchor(anchor::kBottom).At(0, landscape ? -420 : -120).SetActive(false);

  root.Add<AutoPlaySound>().Audio = "sfx_popup_open";
  auto& animator = root.Add<Animator>();
  // The ad has to appear even while the game's own time stands still.
  animator.realTime = true;
  animator.AddState("Appear")
      .Key(backdrop, Track::Alpha, {{0, 0}, {0.2f, 1}})
      .Key(frame, Track::Alpha, {{0, 0}, {0.15f, 1}})
      .Key(frame, Track::Scale, {{0, 0.9f}, {0.3f, 1, Ease::OutBack}});
  // The values bind by position. Several fields have the same type, so two nodes or two buttons in
  // the wrong order would still compile.
  return {root, frame, creative, close, countdown, *ring, *seconds, install};
}

CreativePicture& AddScreenPicture(AdScreen& screen) {
  return screen.creative.node().AddChild("Picture").Fill().Add<CreativePicture>();
}

VideoPlayer& AddScreenVideo(AdScreen& screen) {
  return screen.creative.node().AddChild("Video").Fill().Add<VideoPlayer>();
}

AdIconTile BuildAdIconTile(Node& parent, std::string name, Text caption, Vec2 size) {
  Node& holder = parent.AddChild(std::move(name)).Sized(size);
  Button& tile = theme::MakeButton(theme::Card(holder, "Tile", size));
  // The deep inset at the bottom leaves a strip for the caption.
  auto& picture = tile.node().AddChild("Picture").Fill({16, 14, 16, 62}).Add<CreativePicture>();
  theme::Write(tile.node(), std::move(caption), theme::kCaption).node().Bottom(40, 20, 8);
  // The tag is as wide as its word, which is longer in some languages than in others, and keeps within the
  // tile on the right, where it may meet the edge of the screen.
  Node& tag =
      theme::Card(tile.node(), "AdTag", {0, 36}, "pill_dark").Anchor(anchor::kTopRight).Pivot({1, 0.5f});
  // With its pivot at the right end the tag grows to the left as its word gets longer.
  tag.At(-8, 6);
  auto& row = tag.Add<LinearLayout>(Axis::Horizontal);
  row.fitsContent = true;
  row.padding = {12, 0, 12, 0};
  Label& word = theme::Write(tag, Key("txt_promo_ad"), theme::kCaption.Sized(22).Colored(kWhite), {0, 30});
  // The label takes the width of its text and the row adds 12 at either end, so a word 40 wide
  // makes a tag of 64.
  word.grow = Label::Grow::Width;
  // Only the tile is hidden. The holder stays active, and so does a component placed on it.
  tile.node().SetActive(false);
  return {holder, tile, picture};
}

}  // namespace mg
