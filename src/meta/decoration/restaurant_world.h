// The restaurant as a world under a camera: the street and greenery, the three areas with all their
// furniture, and the layers that others add to. A character is a child of `standing`, placed by its
// `position` in layout coordinates, so that it sorts among the furniture by depth; it walks on `walkGrid`,
// whose cells are in the same coordinates, between the WanderPoints. The camera keeps `camera->follow`, a
// point of the world, in the middle of the view: drags, pinches and focusing move that point, so a camera
// that should go with the character moves the point to it rather than replacing it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace mg {

class Camera;
class CameraDragPan;
class CameraFurnitureFocus;
class DecorationItem;
class VirtualCameraPinchScale;
class WalkGrid;
class RestaurantLayout;
class StateMachine;

class RestaurantWorld : public Singleton<RestaurantWorld> {
 public:
  // The size of the camera at rest: half the view's height, in world units.
  static constexpr float kStartSize = 14;

  const RestaurantLayout* layout = nullptr;
  Ref<Node> world;     // Moves and scales under the camera; positions in it are those of the layout.
  Ref<Node> standing;  // Sorted by depth: the furniture that stands, trees, and whoever walks.
  Ref<Node> bubbles;   // Above everything in the world.
  Ref<Camera> camera;
  Ref<CameraFurnitureFocus> focus;
  Ref<VirtualCameraPinchScale> pinch;
  Ref<CameraDragPan> pan;
  std::shared_ptr<const WalkGrid> walkGrid;
  std::vector<Ref<DecorationItem>> furniture;

  // The points a character strolls between in one area (1 cafe, 2 bakery, 3 garden), or in all for 0.
  std::vector<Vec2> WanderPoints(int area = 0) const;
  DecorationItem* FindFurniture(int id) const;
};

// Builds the world under its camera into the scene, behind whatever the scene puts over it.
RestaurantWorld& BuildRestaurant(Node& scene);
// Adds the renovation menu and the skin panel as states of the scene's screen-state machine.
void AddRenovationStates(StateMachine& mainCanvas);

}  // namespace mg
