// Where everything in the restaurant stands: its three areas with the ground one may walk on, the furniture
// pieces with the drawings they are made of, and the street and greenery around them. It is read once from
// assets/restaurant/layout.json; positions are world pixels, y growing downwards, on a 2:1 isometric plan.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace mg {

class WalkGrid;

using Polygon = std::vector<Vec2>;

// The drawing layers, back to front. Standing pieces and front scenery are sorted among each other by depth.
enum class RestaurantLayer { Ground, Floor, Rug, Wall, WallDecoration, Standing };

struct RestaurantArea {
  int number = 0;  // The hundreds digit of the furniture ids in it.
  std::string name;
  Vec2 centre{0};
  Polygon walkable;
  std::vector<Vec2> wander;  // Points that a character strolls between.
};

struct RestaurantPiece {
  int id = 0;
  std::string drawing;  // The sprite is "<drawing>.<look>".
  RestaurantLayer layer = RestaurantLayer::Standing;
  Vec2 position{0};
  bool mirrored = false;
  float sortOffset = 0;  // Added to the depth, for things that stand on other things.
  Vec2 bubble{0};        // Where its task bubble floats.
  Vec2 stand{0};         // Where someone stands to look at it.
  std::vector<Polygon> blocked;
  std::vector<Vec2> repeats{Vec2(0)};  // Offsets of each copy of the drawing, from `position`.

  int Area() const { return id / 100; }
  float Depth() const { return position.y + sortOffset; }
};

struct ScenerySprite {
  std::string sprite;
  RestaurantLayer layer = RestaurantLayer::Ground;
  Vec2 position{0};
  bool mirrored = false;
  std::vector<Vec2> repeats{Vec2(0)};
};

class RestaurantLayout {
 public:
  // The shipped layout, read at the first call on a stage. Throws when it is missing or malformed.
  static const RestaurantLayout& Shipped();
  // Throws JsonError.
  static RestaurantLayout Parse(std::string_view json);

  // The looks of the baked furniture, by skin number: 0 is the worn look.
  static constexpr const char* kLooks[] = {"worn", "bakery", "bistro", "seaside"};
  // The sprite of a drawing in a skin's look. A skin beyond the baked looks shows the last one.
  static std::string SkinSprite(std::string_view drawing, int skin);

  Color groundColour;
  Rect cameraBounds;  // What the camera may show.
  Rect focusBounds;   // Where the middle of the view may go.
  std::vector<RestaurantArea> areas;
  std::vector<RestaurantPiece> pieces;
  std::vector<ScenerySprite> scenery;

  // Null when no piece or area has that id or number.
  const RestaurantPiece* FindPiece(int id) const;
  const RestaurantArea* FindArea(int number) const;
  // The sprite of the piece in that skin's look; empty for an unknown piece.
  std::string PieceSprite(int id, int skin) const;
  // The walkable polygons of all areas less the blocked polygons of all pieces, in cells of `cellSize`.
  std::shared_ptr<const WalkGrid> BuildWalkGrid(float cellSize = kWalkCell) const;
  // The same, built once and shared by every restaurant loaded on this layout.
  std::shared_ptr<const WalkGrid> SharedWalkGrid() const;
  Rect Extent() const;  // Of the walkable ground.

  static constexpr float kWalkCell = 16;

 private:
  mutable std::shared_ptr<const WalkGrid> walkGrid_;
};

bool PolygonContains(const Polygon& polygon, Vec2 point);

}  // namespace mg
