/*
 * Builds an item as a tree of nodes and links the parts to their controllers. The root carries the
 * ItemController, and an overlay below it holds the shadow, the body with the icon, and the effect
 * controller. The body is the node that gets animated, so the shadow and the marks beside it keep
 * still. The clock, the animated icon and the recipe marker's bubbles are handed over as builders
 * instead of being built with the item.
 */
#include "board/effects/effect_item_controller.h"
#include "board/effects/item_ty8_effect_controller.h"
#include "board/item/item_controller.h"
#include "board/view/board_view.h"
#include "core/widgets/display_item.h"
#include "engine/anim/figure.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// Every state keys the same tracks, so that none is left with what another did to the icon.
Animator& AnimateBody(Node& body) {
  auto& animator = body.Add<Animator>();
  const auto pose = [&](AnimatorState& state, Curve width, Curve height, Curve lift) {
    state.Key(body, Track::ScaleX, std::move(width))
        .Key(body, Track::ScaleY, std::move(height))
        .Key(body, Track::Y, std::move(lift));
  };
  // Single keys at rest: going back to this state undoes any size or height left by another.
  pose(animator.AddState("Default"), {{0, 1}}, {{0, 1}}, {{0, 0}});
  // Shrunk to 0.72 to fit inside a bubble, and drifting 4 up and down every 2 seconds.
  pose(animator.AddState("ItemBubble").Loop(), {{0, 0.72f}}, {{0, 0.72f}}, {{0, 4}, {1, -4}, {2, 4}});
  const Curve swell{{0, 1}, {0.3f, 1.16f}, {0.6f, 1}};
  pose(animator.AddState("ItemMergeOn").Loop(), swell, swell, {{0, 0}});
  // Rests for 1.2 seconds, then wobbles for 0.8. Width and height move against each other, 1.07
  // with 0.92 and then 0.96 with 1.06, so that the icon seems to squash and stretch.
  pose(animator.AddState("ItemTouchIdle").Loop(),
       {{1.2f, 1}, {1.4f, 1.07f}, {1.6f, 0.96f}, {1.8f, 1.03f}, {2, 1}},
       {{1.2f, 1}, {1.4f, 0.92f}, {1.6f, 1.06f}, {1.8f, 0.97f}, {2, 1}},
       {{1.2f, 0}, {1.4f, 4}, {1.6f, -7}, {1.8f, 2}, {2, 0}});
  return animator;
}

Node& BuildClock(Node& parent) {
  Node& clock = parent.AddChild("Clock");
  // Level with the marks in front of the icon.
  clock.siblingOrder = 2;
  theme::Picture(clock, "clock_face");
  theme::Picture(clock, "clock_fill").fill = Image::Fill::Radial;
  theme::Picture(clock, "clock_hands");
  return clock;
}

Node& BuildAnimatedIcon(Node& parent) { return parent.AddChild("AnimatedIcon").Add<Figure>().node(); }

// A thought bubble at the container's top left, with the ingredient in it.
Node& BuildWish(Node& parent, bool granted) {
  Node& wish = parent.AddChild("Wish");
  Image& bubble = theme::Picture(wish, "mark_thought");
  Node& frame = bubble.node().At(-36, -34);
  // A child of the bubble's node, so the beat below scales bubble and ingredient together.
  Image& icon = frame.AddChild("Icon").At(-2, -6).Sized(54, 54).Add<Image>();
  wish.Add<DisplayItem>().image = icon;
  // A granted wish has a green bubble that beats; one still open keeps still, with its ingredient
  // faded.
  if (granted) {
    bubble.color = Color::Hex(0xd4f7b0);
    wish.Add<Animator>().AddState("Beat").Loop().Key(frame, Track::Scale, {{0, 1}, {0.4f, 1.14f}, {0.8f, 1}});
  } else {
    icon.color = kWhite.WithAlpha(0.7f);
  }
  return wish;
}

}  // namespace

Node& BuildItem(Node& parent) {
  Node& item = parent.AddChild("Item").Sized(Vec2(kCellSize));
  // Drawn by `siblingOrder`: glows lie behind the icon and marks in front of it.
  Node& overlay = item.AddChild("Overlay");
  overlay.sortingAxis = Vec2(0);
  // At -2 the shadow lies below the glows, which use -1, and the body at 0 covers both.
  theme::Picture(overlay, "shadow_blob", {96, 30}).node().At(0, 50).siblingOrder = -2;
  Node& body = overlay.AddChild("Body");

  auto& effects = overlay.Add<EffectItemController>();
  effects.pfClock = {"Clock", BuildClock};
  effects.pfAnimatedIcon = {"AnimatedIcon", BuildAnimatedIcon};
  effects.animator = AnimateBody(body);

  auto& controller = item.Add<ItemController>();
  controller.Icon = body.AddChild("Icon").Add<Image>();
  controller.EffectItemController = effects;
  return item;
}

Node& BuildRecipeMarker(Node& parent) {
  auto& marker = parent.AddChild("RecipeMarker").Add<ItemTy8EffectController>();
  // Two templates from one builder; the flag is fixed in each, so a change of state means swapping
  // the marker, not recolouring it.
  marker.Type8_9Effect = {"Wish", [](Node& at) -> Node& { return BuildWish(at, false); }};
  marker.Type8_9EffectCanPutin = {"WishGranted", [](Node& at) -> Node& { return BuildWish(at, true); }};
  return marker.node();
}

}  // namespace mg
