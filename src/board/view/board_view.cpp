#include "board/view/board_view.h"

#include "board/game_play_controller.h"
#include "board/grid/item_holder.h"
#include "board/item/item_source_controller.h"
#include "board/item/sub_type_controller.h"
#include "core/resource_helper.h"
#include "engine/draw/image.h"

namespace mg {
namespace {

constexpr Vec2 kGridSize = kCellSize * Vec2(Point::kMaxX, Point::kMaxY);
constexpr float kGridScale = 116 / kCellSize;
constexpr float kFrameShadow = 8;

// Light and dark, as on a chessboard.
constexpr Color kPlainTiles[] = {Color::Hex(0xf9ebd0), Color::Hex(0xf0dcb4)};
constexpr Color kWantedTiles[] = {Color::Hex(0xdcf5c4), Color::Hex(0xcfeeb0)};

// The tiles are a layer of their own, so that none covers a mark that reaches over from the next cell.
Node& AddGrid(Node& board) {
  Node& tiles = board.AddChild("Tiles").Sized(kGridSize);
  Node& grid = board.AddChild("Grid").Sized(kGridSize);
  tiles.scale = grid.scale = Vec2(kGridScale);
  // Cells are drawn in the order they were made unless raised by `siblingOrder`: a cell whose item slides in
  // goes over the ones it passes.
  grid.sortingAxis = Vec2(0);
  for (int index = 0; index < Point::kCellCount; ++index) {
    const Point point(index);
    const Vec2 centre = (Vec2(point.X, point.Y) + 0.5f) * kCellSize - kGridSize / 2.f;
    auto& cell = grid.AddChild(fmt::format("{}_{}", point.X, point.Y))
                     .At(centre)
                     .Sized(Vec2(kCellSize))
                     .Add<ItemHolder>();
    cell.tile = tiles.AddChild("Tile").At(centre).Sized(Vec2(kCellSize)).Add<Image>("board_tile");
    cell.plainTile = kPlainTiles[index % 2];
    cell.wantedTile = kWantedTiles[index % 2];
  }
  return grid;
}

template <class Part>
PoolTemplate PartTemplate(const char* name) {
  return {name, [name](Node& parent) -> Node& { return parent.AddChild(name).Add<Part>().node(); }};
}

void Register(ResourceHelper& resources) {
  resources.ItemsEffect = ItemEffectTemplates();
  resources.pfItemSourceController = PartTemplate<ItemSourceController>("ItemSource");
  resources.pfSubTypeController = PartTemplate<SubTypeController>("SubType");
  resources.pfItemType8Effect = BuildRecipeMarker;
  resources.itemStaus = {
      "", "status_bubble", "status_cobweb", "status_carton", "status_parcel", "status_sealed"};
  resources.EffectItemHightLightBlue = {"202_4_5", "204_4_6", "206_4_4", "209_4_1", "209_4_2",
                                        "209_4_3", "209_4_4", "209_4_5", "210_4_1", "210_4_2",
                                        "210_4_3", "210_4_4", "210_4_5", "210_4_6"};
}

}  // namespace

GamePlayController& BuildBoard(Node& area, ResourceHelper& resources) {
  Register(resources);
  Node& board = area.AddChild("Board").Fill();
  board.AddChild("Frame").Fill({0, 0, 0, -kFrameShadow}).Add<Image>("board_frame");
  auto& controller = board.Add<GamePlayController>();
  controller.itemHoldersContain = AddGrid(board);
  controller.pfIem = {"Item", BuildItem};
  return controller;
}

}  // namespace mg
