/*
 * Places the shown bubbles afresh in each LateUpdate, then fades those outside the room, judged by
 * their new rectangles. The spread is kept in world pixels until the shown bubbles or the zoom
 * step change, while lift, size and tail follow the exact zoom. Opening may send the camera
 * gliding; closing gives back what the fading changed.
 */
#include "meta/decoration/renovate_bubble_frame.h"

#include "engine/base/geometry.h"
#include "engine/draw/camera.h"
#include "engine/scene/time.h"
#include "meta/decoration/bubble_spread.h"
#include "meta/decoration/decoration_item.h"
#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_framing.h"
#include "meta/decoration/restaurant_layout.h"
#include "meta/decoration/restaurant_world.h"

namespace mg {
namespace {

template <class Visit>
void ForEachBubble(Visit visit) {
  const auto world = RestaurantWorld::Instance();
  if (!world) return;
  for (const Ref<DecorationItem>& item : world->furniture) {
    if (item && item->decorationBubble) visit(*item, *item->decorationBubble);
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
  // An empty list differs from any shown bubbles, so the first placing after opening spreads them
  // anew.
  spreadFor_.clear();
  const auto world = RestaurantWorld::Instance();
  if (!world || !world->camera || !world->pinch) return;
  // Room above the highest piece for its bubble and tail.
  const auto frame = FrameRenovated(*world, AreaInView(*world), Room(), lift + spacing / 2, closest);
  if (frame) MoveTo(*world, *frame, /*glide=*/true);
}

void RenovateBubbleFrame::OnDisable() {
  ForEachBubble([](DecorationItem&, Node& bubble) {
    bubble.alpha = 1;
    bubble.touchable = true;
  });
}

void RenovateBubbleFrame::PlaceBubbles() {
  const auto world = RestaurantWorld::Instance();
  if (!world || !world->camera) return;
  const float zoom = world->camera->Zoom();
  std::vector<Node*> shown;
  std::vector<Vec2> anchors;
  ForEachBubble([&](DecorationItem& item, Node& bubble) {
    const RestaurantPiece* piece = world->layout->FindPiece(item.id);
    if (!bubble.IsShown() || !piece) return;
    shown.push_back(&bubble);
    anchors.push_back(piece->bubble);
  });
  // Spread at a zoom a step below the camera's, so that they stay clear until the next step.
  const float spreadZoom = std::pow(kSpreadStep, std::floor(std::log(zoom) / std::log(kSpreadStep)));
  if (shown != spreadFor_ || spreadZoom != spreadZoom_) {
    // At zoom 1.25 the step is 1.21: a spacing of 138 becomes 114 world pixels, which the screen
    // shows as about 143, so the bubbles stay clear.
    spots_ = SpreadBubbles(anchors, spacing / spreadZoom);
    spreadFor_ = shown;
    spreadZoom_ = spreadZoom;
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    Node& bubble = *shown[i];
    // World y grows downwards; dividing by the zoom undoes the camera's, so that lift and face
    // keep their stage size.
    bubble.position = spots_[i] - Vec2(0, lift / zoom);
    bubble.scale = Vec2(1 / zoom);
    if (Node* tail = bubble.Find("Tail")) {
      const Vec2 toPiece = anchors[i] - bubble.position;
      // Zero points straight down; a piece as far to the right as below gives -45 degrees.
      tail->rotation = std::atan2(-toPiece.x, toPiece.y) * 180 / kPi;
    }
  }
}

void RenovateBubbleFrame::LateUpdate() {
  PlaceBubbles();
  const Rect room = Room();
  const float step = Time::RealDelta() / kFadeSeconds;
  ForEachBubble([&](DecorationItem&, Node& bubble) {
    if (!bubble.IsShown()) return;
    const bool inRoom = IsInRoom(bubble, room);
    // Touch changes at once, while the alpha takes kFadeSeconds of real time from one end to the
    // other.
    bubble.touchable = inRoom;
    bubble.alpha = std::clamp(bubble.alpha + (inRoom ? step : -step), 0.f, 1.f);
  });
}

}  // namespace mg
