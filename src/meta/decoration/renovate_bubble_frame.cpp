#include "meta/decoration/renovate_bubble_frame.h"

#include "engine/base/geometry.h"
#include "engine/draw/camera.h"
#include "engine/scene/time.h"
#include "meta/decoration/decoration_item.h"
#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_world.h"

namespace mg {
namespace {

template <class Visit>
void ForEachBubble(Visit visit) {
  const auto world = RestaurantWorld::Instance();
  if (!world) return;
  for (const Ref<DecorationItem>& item : world->furniture) {
    if (item && item->decorationBubble) visit(*item->decorationBubble);
  }
}

}  // namespace

Rect RenovateBubbleFrame::Room() const {
  Rect room = node().WorldRect();
  room.min.y += topRoom;
  if (bottomBar && bottomBar->IsShown()) room.max.y = std::min(room.max.y, bottomBar->WorldRect().min.y);
  return room;
}

bool RenovateBubbleFrame::IsInRoom(const Node& bubble, const Rect& room) {
  return room.Contains(bubble.WorldRect());
}

void RenovateBubbleFrame::OnEnable() {
  const auto world = RestaurantWorld::Instance();
  if (!world || !world->camera || !world->pinch) return;
  const float readableSize = world->camera->node().Size().y / (2 * kUnit * readableZoom);
  if (world->pinch->targetCameraSize > readableSize) world->pinch->EaseTo(readableSize);
}

void RenovateBubbleFrame::OnDisable() {
  ForEachBubble([](Node& bubble) {
    bubble.alpha = 1;
    bubble.touchable = true;
  });
}

void RenovateBubbleFrame::LateUpdate() {
  const Rect room = Room();
  const float step = Time::RealDelta() / kFadeSeconds;
  ForEachBubble([&](Node& bubble) {
    if (!bubble.IsShown()) return;
    const bool inRoom = IsInRoom(bubble, room);
    bubble.touchable = inRoom;
    bubble.alpha = std::clamp(bubble.alpha + (inRoom ? step : -step), 0.f, 1.f);
  });
}

}  // namespace mg
