/*
 * Divides the board scene into regions that adapt to the screen's height. Each horizontal edge is
 * a Line, Band stretches a node between two of them, and Narrowed cuts a band down to a fixed
 * width at some place across the screen. BuildMergeLayout draws the backdrop first, so that it
 * lies behind everything, and then returns the empty regions for other code to fill.
 */
#include "board/view/merge_layout.h"

#include "engine/draw/image.h"

namespace mg {
namespace {

// Heights on the reference screen.
constexpr float kTopBarBottom = 170;
constexpr float kAwningBottom = 210;
constexpr float kCounterTop = 560;
constexpr float kCounterBottom = 774;
constexpr float kBoardTop = 794;
constexpr float kBoardBottom = 1642;
constexpr float kBottomBarTop = 1650;

// The share of a tall screen's extra height that goes above the counter.
constexpr float kWallShare = 0.72f;
// Wider than a button by 20, which leaves 10 on either side of it.
constexpr float kSideColumn = 160;
constexpr float kButtonSize = 140;
constexpr float kStripHeight = 560;

struct Decor {
  const char* awning;
  const char* wallpaper;
  const char* view;
};
constexpr Decor kCafe{"awning", "wallpaper", "board_view_garden"};
constexpr Decor kKiosk{"awning_sea", "wallpaper_sea", "board_view_sea"};

// A horizontal line: where it is on the reference screen, and the share of any extra height above it.
struct Line {
  float y;
  float share = kWallShare;

  // The anchor sits at `share` of the real height, so this offset is fixed. For the counter's top
  // it is 560 - 0.72 * 1920 = -822.4; on a screen 2120 high the line lands at 1526.4 - 822.4 =
  // 704, lower by 144 of the 200 extra.
  float FromAnchor() const { return y - share * kReferenceSize.y; }
};
// A share of 0 keeps the line at its distance from the top on any screen.
constexpr Line FromTop(float y) { return {y, 0}; }

// As wide as the screen.
Node& Band(Node& parent, std::string name, Line top, Line bottom) {
  // The lower inset counts inwards from the bottom anchor, hence the minus. The anchors are set
  // after Fill, which makes the node span its parent.
  Node& band = parent.AddChild(std::move(name)).Fill({0, top.FromAnchor(), 0, -bottom.FromAnchor()});
  band.anchorMin.y = top.share;
  band.anchorMax.y = bottom.share;
  return band;
}

// Makes a band `width` wide, with its centre `x` from the place `anchor` across the screen.
Node& Narrowed(Node& band, float width, float anchor = 0.5f, float x = 0) {
  // With both anchors at one place `size.x` is the width itself, not a difference from the
  // parent's.
  band.anchorMin.x = band.anchorMax.x = anchor;
  band.size.x = width;
  band.position.x = x;
  return band;
}

void AddWindow(Node& backdrop, float x, const Decor& decor) {
  constexpr float kWidth = 400, kFrame = 12, kBar = 10;
  constexpr Color kPaint = Color::Hex(0xfff8ea);
  // The top is pinned and the bottom follows the counter, so windows grow with the wall. The sill
  // ends 20 below the counter's top, hidden by it.
  Node& window =
      Narrowed(Band(backdrop, "Window", FromTop(kAwningBottom + 8), {kCounterTop + 20}), kWidth, 0.5f, x);
  Node& glass = window.AddChild("Glass").Fill(Insets::All(kFrame));
  // Windows left of the centre are mirrored, which makes the two halves of the wall symmetrical.
  glass.scale.x = x < 0 ? -1 : 1;
  glass.Add<Image>("board_sky", Image::Fit::Stretch);
  glass.AddChild("View").Bottom(290).Add<Image>(decor.view, Image::Fit::Stretch);
  Node& upright = Narrowed(glass.AddChild("Upright").Fill(), kBar);
  Node& transom = glass.AddChild("Transom").Top(kBar, 140);
  for (Node* bar : {&upright, &transom}) bar->Add<Image>("white", Image::Fit::Stretch).color = kPaint;
  window.AddChild("Frame").Fill().Add<Image>("board_window");
}

void AddBackdrop(Node& scene, const Decor& decor) {
  Node& backdrop = scene.AddChild("Backdrop").Fill();
  const auto tiled = [&](const char* name, const char* sprite, Line top, Line bottom) {
    Band(backdrop, name, top, bottom).Add<Image>(sprite, Image::Fit::Tile);
  };
  // Wall and floor run 2 under the counter, which is drawn last and hides both seams.
  tiled("Wall", decor.wallpaper, FromTop(0), {kCounterTop + 2});
  // The outer pair begins 580 from the centre, past the reference screen's half width of 540, and
  // shows on wider screens alone.
  for (float x : {-780.f, -260.f, 260.f, 780.f}) AddWindow(backdrop, x, decor);
  tiled("Awning", decor.awning, FromTop(0), FromTop(kAwningBottom));
  tiled("Floor", "board_floor", {kCounterBottom - 2}, {kReferenceSize.y, 1});
  tiled("Counter", "board_counter", {kCounterTop}, {kCounterBottom});
}

Node& AddOrderStrip(Node& scene) {
  // 560 + 224 = 784, which is 10 below the counter's lower edge. Top and bottom have the same
  // share, so the height stays 560 on every screen.
  constexpr float kBottom = kCounterTop + MergeLayout::kCounterHeight;
  // Between the two columns of buttons, so that no customer ever stands under one.
  Node& strip = Band(scene, "OrderStrip", {kBottom - kStripHeight}, {kBottom});
  // The anchors still span the screen, so this is a difference: 320 less, or 760 on a screen 1080
  // wide.
  strip.size.x = -2 * kSideColumn;
  return strip;
}

}  // namespace

MergeLayout BuildMergeLayout(Node& scene, int boardIndex) {
  // Any index but 0 gets the kiosk.
  AddBackdrop(scene, boardIndex == 0 ? kCafe : kKiosk);
  const auto centred = [&](const char* name, Line top, Line bottom) -> Node& {
    return Narrowed(Band(scene, name, top, bottom), kReferenceSize.x);
  };
  const auto atLeft = [&](const char* name, Line top, Line bottom) -> Node& {
    return Narrowed(Band(scene, name, top, bottom), kButtonSize, 0, kSideColumn / 2);
  };
  const auto atRight = [&](const char* name, Line top, Line bottom) -> Node& {
    return Narrowed(Band(scene, name, top, bottom), kButtonSize, 1, -kSideColumn / 2);
  };
  // Regions whose two lines have equal shares keep their size and just move. The side columns are
  // pinned at the top and follow the counter below: 420 high on the reference screen, more on a
  // taller one. The bottom bar moves with the board, so the rest of the extra height is left as
  // floor beneath it.
  return {
      .orderStrip = AddOrderStrip(scene),
      .board = centred("BoardArea", {kBoardTop}, {kBoardBottom}),
      .queue = atLeft("QueueArea", {kCounterTop + 50}, {kCounterTop + 50 + kButtonSize}),
      .sideButtons = atLeft("SideButtons", FromTop(kTopBarBottom), {kCounterTop + 30}),
      .offerButtons = atRight("OfferButtons", FromTop(kTopBarBottom), {kCounterTop + 30}),
      .bottomBar = centred("BottomBar", {kBottomBarTop}, {kReferenceSize.y}),
      .topBar = centred("TopBarArea", FromTop(0), FromTop(kTopBarBottom)),
  };
}

}  // namespace mg
