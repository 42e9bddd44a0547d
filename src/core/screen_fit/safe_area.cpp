/*
 * Turns a rectangle in screen pixels into the node's anchors, first from the device's insets and
 * then, if the node still covers the whole screen, from the screen's proportions.
 */
#include "core/screen_fit/safe_area.h"

#include "engine/host/host.h"
#include "engine/scene/stage.h"

namespace mg {

void SafeArea::Arrange() {
  const Vec2 screen = Stage::Current().ScreenSize();
  const Rect whole{Vec2(0), screen};
  Apply(whole.Inset(Host::Current().Device().safeInsets), screen);

  const bool coversScreen = node().anchorMin == anchor::kTopLeft && node().anchorMax == anchor::kBottomRight;
  const float extraHeight = screen.y - screen.x * kReferenceSize.y / kReferenceSize.x;
  if (coversScreen && extraHeight > 0)
    Apply(whole.Inset({.top = extraHeight / 4, .bottom = extraHeight / 4}), screen);
}

void SafeArea::Apply(const Rect& safeArea, Vec2 screen) {
  node().anchorMin = safeArea.min / screen;
  node().anchorMax = safeArea.max / screen;
  // Here y points down, so this returns the lower edge to the end of the screen.
  if (!shouldMoveBottom) node().anchorMax.y = 1;
}

}  // namespace mg
