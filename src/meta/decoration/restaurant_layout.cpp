/*
 * Turns the layout's JSON text into the areas, pieces and scenery that the restaurant is drawn and
 * walked from. The text is first read into plain rows, which Parse then converts field by field,
 * throwing on a point, rectangle, layer name or colour that does not fit. Shipped keeps the parsed
 * layout with the stage. The walk grid is derived from the same polygons, and SharedWalkGrid keeps
 * the first one built, so areas and pieces have to be final before it is asked for.
 */
#include "meta/decoration/restaurant_layout.h"

#include <fmt/format.h>
#include <charconv>
#include <map>
#include <optional>

#include "engine/data/record.h"
#include "engine/host/host.h"
#include "engine/path/walk_grid.h"
#include "engine/scene/stage.h"

namespace mg {
namespace {

constexpr char kLayoutFile[] = "restaurant/layout.json";

using Point = std::vector<float>;

struct AreaRow {
  int area = 0;
  std::string name;
  Point centre;
  std::vector<Point> walkable, wander;
  RECORD(area, name, centre, walkable, wander)
};

struct PieceRow {
  int id = 0;
  std::string drawing, layer;
  Point position;
  bool mirrored = false;
  float sortOffset = 0;
  Point bubble, stand;
  std::vector<std::vector<Point>> blocked;
  std::vector<Point> repeats;
  RECORD(id, drawing, layer, position, mirrored, sortOffset, bubble, stand, blocked, repeats)
};

struct SceneryRow {
  std::string sprite, layer;
  Point position;
  bool mirrored = false;
  std::vector<Point> repeats;
  RECORD(sprite, layer, position, mirrored, repeats)
};

struct LayoutFile {
  std::string groundColour;
  std::vector<float> cameraBounds, focusBounds;
  std::vector<AreaRow> areas;
  std::vector<PieceRow> pieces;
  std::vector<SceneryRow> scenery;
  RECORD(groundColour, cameraBounds, focusBounds, areas, pieces, scenery)
};

Vec2 ToVec(const Point& point) {
  if (point.size() != 2) throw JsonError(fmt::format("a point has {} coordinates, not 2", point.size()));
  return {point[0], point[1]};
}

Polygon ToPolygon(const std::vector<Point>& points) {
  Polygon polygon;
  for (const Point& point : points) polygon.push_back(ToVec(point));
  return polygon;
}

// An empty list means one copy at the position itself. Any other list is taken as it stands, so it
// has to name the zero offset too if a copy belongs there: (0, 0) and (64, 0) give two copies,
// (64, 0) alone gives one, shifted.
std::vector<Vec2> ToRepeats(const std::vector<Point>& points) {
  return points.empty() ? std::vector<Vec2>{Vec2(0)} : ToPolygon(points);
}

Rect ToRect(const std::vector<float>& bounds) {
  if (bounds.size() != 4) throw JsonError("bounds are left, top, right and bottom");
  return {{bounds[0], bounds[1]}, {bounds[2], bounds[3]}};
}

RestaurantLayer ToLayer(const std::string& name) {
  static const std::map<std::string, RestaurantLayer, std::less<>> kLayers = {
      {"ground", RestaurantLayer::Ground},
      {"floor", RestaurantLayer::Floor},
      {"rug", RestaurantLayer::Rug},
      {"wall", RestaurantLayer::Wall},
      {"wallDecoration", RestaurantLayer::WallDecoration},
      {"standing", RestaurantLayer::Standing},
      {"front", RestaurantLayer::Standing}};
  const auto found = kLayers.find(name);
  if (found == kLayers.end()) throw JsonError(fmt::format("no layer is called \"{}\"", name));
  return found->second;
}

Color ToColour(std::string_view hex) {
  uint32_t rgb = 0;
  // Exactly a hash and six hex digits pass. The parser stops at the first character that is no
  // digit, so its end pointer must reach the end of the text: "#12x456" stops after two digits and
  // throws.
  if (hex.size() != 7 || hex[0] != '#' ||
      std::from_chars(hex.data() + 1, hex.data() + hex.size(), rgb, 16).ptr != hex.data() + hex.size())
    throw JsonError(fmt::format("\"{}\" is not a colour", hex));
  return Color::Hex(rgb);
}

}  // namespace

const RestaurantLayout& RestaurantLayout::Shipped() {
  // Kept with the stage, like the other assets that are read once.
  struct Cache {
    std::optional<RestaurantLayout> layout;
  };
  Cache& cache = Stage::Current().Shared<Cache>();
  // The optional is filled only once reading and parsing have succeeded, so a call that throws
  // leaves it empty and the next call tries again.
  if (!cache.layout) {
    const auto text = ReadAsset(kLayoutFile);
    if (!text) throw std::runtime_error(fmt::format("{} is missing", kLayoutFile));
    cache.layout = Parse(*text);
  }
  return *cache.layout;
}

RestaurantLayout RestaurantLayout::Parse(std::string_view json) {
  const auto file = FromJson<LayoutFile>(json);
  RestaurantLayout layout;
  layout.groundColour = ToColour(file.groundColour);
  layout.cameraBounds = ToRect(file.cameraBounds);
  layout.focusBounds = ToRect(file.focusBounds);
  for (const AreaRow& row : file.areas) {
    layout.areas.push_back(
        {row.area, row.name, ToVec(row.centre), ToPolygon(row.walkable), ToPolygon(row.wander)});
  }
  for (const PieceRow& row : file.pieces) {
    RestaurantPiece& piece = layout.pieces.emplace_back();
    piece.id = row.id;
    piece.drawing = row.drawing;
    piece.layer = ToLayer(row.layer);
    piece.position = ToVec(row.position);
    piece.mirrored = row.mirrored;
    piece.sortOffset = row.sortOffset;
    piece.bubble = ToVec(row.bubble);
    piece.stand = ToVec(row.stand);
    for (const auto& polygon : row.blocked) piece.blocked.push_back(ToPolygon(polygon));
    piece.repeats = ToRepeats(row.repeats);
  }
  for (const SceneryRow& row : file.scenery) {
    layout.scenery.push_back(
        {row.sprite, ToLayer(row.layer), ToVec(row.position), row.mirrored, ToRepeats(row.repeats)});
  }
  return layout;
}

std::string RestaurantLayout::SkinSprite(std::string_view drawing, int skin) {
  const int look = std::clamp(skin, 0, static_cast<int>(std::size(kLooks)) - 1);
  return fmt::format("{}.{}", drawing, kLooks[look]);
}

// The pointer leads into `pieces`, so it must not be kept across a change to that vector. If an id
// occurs twice, the first piece wins.
const RestaurantPiece* RestaurantLayout::FindPiece(int id) const {
  const auto found = std::ranges::find(pieces, id, &RestaurantPiece::id);
  return found == pieces.end() ? nullptr : &*found;
}

const RestaurantArea* RestaurantLayout::FindArea(int number) const {
  const auto found = std::ranges::find(areas, number, &RestaurantArea::number);
  return found == areas.end() ? nullptr : &*found;
}

std::string RestaurantLayout::PieceSprite(int id, int skin) const {
  const RestaurantPiece* piece = FindPiece(id);
  return piece ? SkinSprite(piece->drawing, skin) : std::string();
}

Rect RestaurantLayout::Extent() const {
  // Starts inside out, so that the first corner sets both ends. Without any corner it stays that
  // way, and the return turns it into a default Rect instead of handing on infinities.
  Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const RestaurantArea& area : areas) {
    for (const Vec2 corner : area.walkable) {
      extent.min = glm::min(extent.min, corner);
      extent.max = glm::max(extent.max, corner);
    }
  }
  return extent.IsEmpty() ? Rect{} : extent;
}

std::shared_ptr<const WalkGrid> RestaurantLayout::BuildWalkGrid(float cellSize) const {
  // Each polygon with the rectangle around it, which rules most cells out at once.
  struct Outline {
    const Polygon* polygon;
    Rect bounds;
  };
  const auto outline = [](const Polygon& polygon) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : polygon) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return Outline{&polygon, bounds};
  };
  std::vector<Outline> walkable, blocked;
  for (const RestaurantArea& area : areas) walkable.push_back(outline(area.walkable));
  for (const RestaurantPiece& piece : pieces) {
    for (const Polygon& polygon : piece.blocked) blocked.push_back(outline(polygon));
  }
  // A point is open when it lies in some walkable polygon and in no blocked one, so blocking wins
  // where they overlap. Blocked polygons are tested as the file gives them, in world coordinates:
  // the piece's position, mirroring and repeats are not applied. The predicate refers to the local
  // outline lists, so it must not be called after this function returns.
  return std::make_shared<const WalkGrid>(Extent(), cellSize, [&](Vec2 point) {
    const auto inside = [point](const Outline& each) {
      return each.bounds.Contains(point) && PolygonContains(*each.polygon, point);
    };
    return std::ranges::any_of(walkable, inside) && std::ranges::none_of(blocked, inside);
  });
}

std::shared_ptr<const WalkGrid> RestaurantLayout::SharedWalkGrid() const {
  if (!walkGrid_) walkGrid_ = BuildWalkGrid();
  return walkGrid_;
}

// Counts the edges crossed by a ray from the point towards larger x; an odd count means inside. In
// a square from 0 to 10, the point (5, 5) has the edge at x = 10 on its right but not the one at x
// = 0: one crossing, so inside.
bool PolygonContains(const Polygon& polygon, Vec2 point) {
  bool inside = false;
  // `j` trails `i` by one corner and starts at the last, which brings in the closing edge. For an
  // empty polygon the subtraction wraps round, but the loop does not run and the answer is false.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    // The first test passes only when the edge's ends lie on different sides of the point's
    // height, so level edges are skipped and the division below never has a zero divisor.
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

}  // namespace mg
