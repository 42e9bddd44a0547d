/*
 * Builds the containers that other screens fill: plain and scrolling lists, page arrows, and the
 * popup with its opening and closing. The scrolling lists share one clipped view whose content
 * grows with its entries, and differ only in the layout put on that content. A popup is an overlay
 * with a frame, title and close button added; the overlay makes the root, the dim and the
 * animator. ClosePopup relies on names set here, "Dim" and "Disappear", so these must change
 * together.
 */
#include "core/audio/auto_play_sound.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "ui/theme/theme.h"

namespace mg::theme {
namespace {

// Room for the shadows and badges of a list's first and last entries.
constexpr float kListMargin = 12;

// The content is pinned to the edge where the list starts and stretched across the other axis. A
// vertical list takes the view's width and grows down from the top; a horizontal one takes its
// height and grows to the right.
Node& ScrollContent(Node& parent, Axis axis) {
  auto& view = parent.AddChild("Scroll").Fill().Add<ScrollView>(axis);
  view.node().clips = true;
  Node& content = view.node().AddChild("Content");
  const bool vertical = axis == Axis::Vertical;
  content.Pivot(vertical ? anchor::kTop : anchor::kLeft).anchorMin = anchor::kTopLeft;
  content.anchorMax = vertical ? anchor::kTopRight : anchor::kBottomLeft;
  view.content = content;
  return content;
}

Node& ScrollList(Node& parent, Axis axis, float spacing) {
  auto& layout = ScrollContent(parent, axis).Add<LinearLayout>(axis, spacing);
  layout.fitsContent = true;
  layout.padding = Insets::All(kListMargin);
  return layout.node();
}

}  // namespace

Node& Row(Node& parent, float spacing, Vec2 align) {
  return parent.AddChild("Row").Fill().Add<LinearLayout>(Axis::Horizontal, spacing, align).node();
}

Node& Column(Node& parent, float spacing, Vec2 align) {
  return parent.AddChild("Column").Fill().Add<LinearLayout>(Axis::Vertical, spacing, align).node();
}

Node& ScrollColumn(Node& parent, float spacing) { return ScrollList(parent, Axis::Vertical, spacing); }

Node& ScrollRow(Node& parent, float spacing) { return ScrollList(parent, Axis::Horizontal, spacing); }

// The cells do not stretch to the parent, so the caller picks a fitting size: three columns of 200
// with gaps of 16 need 632, plus 24 of margin, or 656.
Node& ScrollGrid(Node& parent, int columns, Vec2 cellSize, Vec2 spacing) {
  auto& grid = ScrollContent(parent, Axis::Vertical).Add<GridLayout>(columns, cellSize, spacing);
  grid.fitsContent = true;
  grid.padding = Insets::All(kListMargin);
  return grid.node();
}

ScrollHints& SideArrows(Node& frame, ScrollView& scroll) {
  constexpr float kArrowSize = 88;
  auto& hints = frame.Add<ScrollHints>();
  hints.scroll = scroll;
  const auto arrow = [&](std::string name, std::string_view sprite, Vec2 side, int direction) -> Node& {
    Button& button = IconButton(frame, std::move(name), "button_round", Vec2(kArrowSize));
    Picture(button.node(), sprite, Vec2(kArrowSize * 0.6f)).node().At(0, -3);
    // The direction is copied because the handler outlives this call; the hints are held by
    // reference and live on the same frame as the button.
    button.OnClick(hints, [&hints, direction] { hints.Page(direction); });
    // Centred on the frame's edge, so that it covers as little of the list as it can.
    return button.node().Anchor(side);
  };
  hints.before = arrow("ScrollBack", "ui_arrow_left", anchor::kLeft, -1);
  hints.after = arrow("ScrollOn", "ui_arrow_right", anchor::kRight, 1);
  return hints;
}

// Gives back the panel and not the root; the root is its parent.
Node& Overlay(Node& parent, std::string name, Vec2 panelSize, int order) {
  Node& root = parent.AddChild(std::move(name)).Fill().SetSorting(order);
  // Far larger than the root, so that it covers the screen from inside a safe area too.
  Node& dim = Wash(root, "Dim", kDim).Fill(Insets::All(-kReferenceSize.y));
  dim.hittable = true;
  Node& panel = root.AddChild("Panel").Sized(panelSize);
  root.Add<AutoPlaySound>().Audio = "sfx_popup_open";

  auto& animator = root.Add<Animator>();
  // Real time lets the popup open and close even while game time stands still.
  animator.realTime = true;
  animator.AddState("Appear")
      .Key(dim, Track::Alpha, {{0, 0}, {0.2f, 1}})
      .Key(panel, Track::Alpha, {{0, 0}, {0.12f, 1}})
      .Key(panel, Track::Scale, {{0, 0.8f}, {0.28f, 1, Ease::OutBack}});
  // The length is fixed at kPopupCloseSeconds. A longer wait in ClosePopup leaves the faded popup
  // in place for the rest, and a shorter one cuts the animation off.
  animator.AddState("Disappear")
      .Key(dim, Track::Alpha, {{0, 1}, {kPopupCloseSeconds, 0}})
      .Key(panel, Track::Alpha, {{0, 1}, {kPopupCloseSeconds, 0}})
      .Key(panel, Track::Scale, {{0, 1}, {kPopupCloseSeconds, 0.85f, Ease::In}});
  return panel;
}

// The return type is written mg::Popup because Popup alone names this function inside the
// namespace.
mg::Popup Popup(Node& parent, std::string name, Text title, Vec2 size) {
  Node& panel = Overlay(parent, std::move(name), size);
  Node& root = *panel.Parent();
  panel.Add<Image>("panel");
  Node& body = panel.AddChild("Body").Fill({44, 84, 44, 52});
  // The title keeps 120 free on each side and stops at 660: a popup 920 wide gets 660, one 800
  // wide gets 560.
  Label& heading = Ribbon(panel, std::move(title), {std::min(size.x - 240, 660.f), 112});
  heading.node().Parent()->Anchor(anchor::kTop).At(0, 4);
  Button& close = IconButton(panel, "Close", "button_close");
  close.node().Anchor(anchor::kTopRight).At(-30, 26);
  return {root, panel, body, heading, close, *root.Get<Animator>()};
}

// With no time to wait the root goes at once, without animation. A root that has no animator still
// waits out the time before it is destroyed.
void ClosePopup(Node& root, float seconds) {
  if (seconds <= 0) return root.Destroy();
  auto* animator = root.Get<Animator>();
  if (animator && !animator->IsPlaying("Disappear")) animator->Play("Disappear");
  // The dim goes on covering what lies behind, so that a double tap does not fall through.
  for (Node* child : root.Children()) child->touchable = child->name == "Dim";
  tween::Pause(root, seconds).RealTime().OnComplete(root, [&root] { root.Destroy(); });
}

}  // namespace mg::theme
