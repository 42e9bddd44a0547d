/*
 * Works out a camera position and size that show an area's renovated pieces in the part of the
 * screen left free for them. AreaInView chooses the area, FrameRenovated computes the frame
 * without moving the camera, and MoveTo applies it, gliding or at once. CameraDragPan may still
 * shift the position to keep the view within its bounds.
 */
#include "meta/decoration/restaurant_framing.h"

#include "engine/draw/camera.h"
#include "meta/decoration/decoration_item.h"
#include "meta/decoration/piece_drawing.h"
#include "meta/decoration/restaurant_camera.h"
#include "meta/decoration/restaurant_layout.h"
#include "meta/decoration/restaurant_world.h"

namespace mg {
namespace {

Rect Encompass(const std::optional<Rect>& box, const Rect& more) {
  if (!box) return more;
  return {glm::min(box->min, more.min), glm::max(box->max, more.max)};
}

// Where the piece's look lies in the world, from its drawing, which may not have been laid yet.
Rect PieceRect(const RestaurantLayout& layout, const RestaurantPiece& piece, int skin) {
  PieceDrawing drawing;
  drawing.sprite = FindSprite(layout.PieceSprite(piece.id, skin));
  drawing.repeats = piece.repeats;
  drawing.mirrored = piece.mirrored;
  const Rect bounds = drawing.Bounds();
  return {piece.position + bounds.min, piece.position + bounds.max};
}

}  // namespace

int AreaInView(const RestaurantWorld& world) {
  const Vec2 middle = world.camera->follow->position;
  const RestaurantArea* nearest = nullptr;
  for (const RestaurantArea& area : world.layout->areas) {
    if (PolygonContains(area.walkable, middle)) return area.number;
    if (!nearest || glm::distance(area.centre, middle) < glm::distance(nearest->centre, middle))
      nearest = &area;
  }
  // Outside the walkable polygons the nearest centre wins; 0 stands for a layout without areas.
  return nearest ? nearest->number : 0;
}

std::optional<CameraFrame> FrameRenovated(const RestaurantWorld& world, int area, const Rect& room,
                                          float headroom, float closest, const Node* alsoShow) {
  std::optional<Rect> box;
  for (const Ref<DecorationItem>& item : world.furniture) {
    // An id divided by 100 gives its area: 203 lies in area 2.
    if (!item || item->skin == 0 || item->id / 100 != area) continue;
    // Floors and rugs lie under the rest and reach out beyond it.
    const RestaurantPiece* piece = world.layout->FindPiece(item->id);
    if (!piece || piece->layer == RestaurantLayer::Floor || piece->layer == RestaurantLayer::Rug) continue;
    box = Encompass(box, PieceRect(*world.layout, *piece, item->skin));
  }
  if (!box) return std::nullopt;
  if (alsoShow) {
    const Vec2 point = world.world->WorldToLocal(alsoShow->WorldPosition());
    box = Encompass(box, {point, point});
  }
  const Camera& camera = *world.camera;
  const Vec2 view = camera.node().Size();
  Rect usable = room;
  usable.min.y += headroom;
  const Vec2 roomSize = glm::max(usable.Size(), Vec2(1));
  const Vec2 boxSize = glm::max(box->Size(), Vec2(1));
  // The tighter axis decides: a box of 500 by 800 in a room of 1000 by 1200 allows 2 and 1.5, so
  // 1.5.
  const float zoom = std::min(roomSize.x / boxSize.x, roomSize.y / boxSize.y);
  const VirtualCameraPinchScale& pinch = *world.pinch;
  // These are EaseTo's resting bounds, so it takes the size unchanged; `closest` must not pass the
  // upper one, as std::clamp needs its bounds in order.
  const float size = std::clamp(view.y / (2 * kUnit * zoom),
                                std::max(closest, VirtualCameraPinchScale::kRestMin * pinch.originCameraSize),
                                VirtualCameraPinchScale::kRestMax * pinch.originCameraSize);
  const float shownZoom = view.y / (2 * kUnit * size);
  // The room's middle, from the view's, in stage units.
  const Vec2 offset = usable.Centre() - camera.node().WorldRect().Centre();
  // Uses the zoom after clamping, the one that will be seen: with the room's middle 60 below the
  // view's and a zoom of 1.5, the focus lies 40 world pixels above the box's centre.
  return CameraFrame{box->Centre() - offset / shownZoom, size};
}

void MoveTo(RestaurantWorld& world, const CameraFrame& frame, bool glide) {
  if (glide) {
    world.focus->FocusPosition(frame.focus);
    world.pinch->EaseTo(frame.size);
  } else {
    world.camera->follow->position = frame.focus;
    world.pinch->SetSize(frame.size);
  }
}

}  // namespace mg
