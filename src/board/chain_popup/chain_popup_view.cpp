/*
 * Builds the chain popup and the three kinds of cell that fill it. BuildChainPopup stacks three
 * headed grids in a scrolling column and gives the controller both the grids and the cell
 * builders. The grids start out empty; the controller makes the cells whenever it is given an
 * item. All cells share AddCell, which lays a picture over a background, and differ in what is
 * added on top.
 */
#include "board/chain_popup/chain_popup_view.h"

#include "board/chain_popup/list_item_info_panel_controller.h"
#include "board/inventory/inventory_item_controller.h"
#include "core/widgets/display_item.h"
#include "ui/hud/fit_list_popup.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// Wide enough for either grid: four chain cells with three gaps take 4 * 156 + 3 * 50 = 774, and
// five small cells with gaps of 16 take 5 * 144 + 4 * 16 = 784.
constexpr float kWidth = 800;
constexpr float kCell = 156, kArrowGap = 50;
constexpr float kSmallCell = 144;
constexpr int kSmallCellsPerRow = 5;

DisplayItem& AddCell(Node& parent, std::string name, float size) {
  Node& root = parent.AddChild(std::move(name)).Sized(Vec2(size));
  auto& cell = root.Add<DisplayItem>();
  cell.backGround = theme::Picture(root, "well", Vec2(size));
  // No sprite yet: the cell gets its icon when the controller sets its data.
  cell.image = theme::Picture(root, "", Vec2(128));
  return cell;
}

// On the cell's lower edge.
void AddLevelTag(DisplayItem& cell, float width) {
  Node& tag = theme::Card(cell.node(), "Tag", {width, 44}, "pill_dark").Anchor(anchor::kBottom).At(0, 6);
  cell.txtText = theme::Write(tag, {}, theme::kCaption.Sized(27).Colored(kWhite), {width - 12, 40});
}

ListItemInfoItemController& BuildChainCell(Node& parent) {
  DisplayItem& cell = AddCell(parent, "ChainCell", kCell);
  Node& root = cell.node();
  cell.boxItemOff = FindSprite(DisplayItem::kUndiscovered);
  cell.SubObject =
      theme::Card(root, "Highlight", {kCell + 12, kCell + 20}, "card_gold").At(0, 4).SetActive(false);
  // The highlight was added after the picture and would cover it, so the picture moves back to the
  // top. The tag comes later still and lies over both.
  cell.image->node().SetAsLastSibling();
  AddLevelTag(cell, 64);
  auto& level = root.Add<ListItemInfoItemController>();
  // In the middle of the gap to the right: (156 + 50) / 2 = 103 from the cell's centre, which is
  // 25 past its edge at 78.
  level.goNext = theme::Picture(root, "ui_arrow_right", {42, 42}).node().At((kCell + kArrowGap) / 2, 0);
  return level;
}

DisplayItem& BuildSourceCell(Node& parent) {
  DisplayItem& cell = AddCell(parent, "SourceCell", kSmallCell);
  cell.image->node().Sized(116, 116);
  AddLevelTag(cell, 104);
  return cell;
}

InventoryItemController& BuildDropCell(Node& parent) {
  DisplayItem& cell = AddCell(parent, "DropCell", kSmallCell);
  cell.image->node().scale = Vec2(0.9f);
  auto& drop = cell.node().Add<InventoryItemController>();
  // Added after the picture, so that the web hangs over the item.
  drop.Cobweeb = theme::Picture(cell.node(), "status_cobweb", Vec2(kSmallCell)).node();
  return drop;
}

// A heading above a grid, as high as the two of them.
GridLayout& AddArea(Node& list, Text heading, int columns, float cellSize, Vec2 spacing) {
  // The height starts at 0 and grows with the content. The grid must stay a direct child of the
  // area, because the controller hides an empty section, heading included, through the grid's
  // parent.
  Node& area = list.AddChild("Area").Sized(kWidth, 0);
  area.Add<LinearLayout>(Axis::Vertical, 14).fitsContent = true;
  theme::Write(area, std::move(heading), theme::kHeading.Sized(36), {kWidth, 52});
  auto& grid = area.AddChild("Cells").Sized(kWidth, 0).Add<GridLayout>(columns, Vec2(cellSize), spacing);
  grid.fitsContent = true;
  grid.padding.bottom = 24;
  return grid;
}

Node& AddSmallArea(Node& list, Text heading) {
  GridLayout& grid = AddArea(list, std::move(heading), kSmallCellsPerRow, kSmallCell, {16, 16});
  // Fixed for the small grids, whereas the controller decides it for the chain's grid by the
  // length of each chain.
  grid.centresLastRow = true;
  return grid.node();
}

}  // namespace

ListItemInfoPanelController& BuildChainPopup(Node& parent) {
  const Popup popup = theme::Popup(parent, "ChainPopup", {});
  auto& panel = popup.root.Add<ListItemInfoPanelController>();
  Node& list = theme::ScrollColumn(popup.body, 20);
  popup.panel.Add<FitListPopup>(list, 1600);
  // The title is still blank here; SetUpData writes the item's name into it.
  panel.txtTitle = popup.title;
  panel.TaskContent = AddArea(list, Key("txt_chain_levels"), ListItemInfoPanelController::kCellsPerRow, kCell,
                              {kArrowGap, 48})
                          .node();
  panel.Source = AddSmallArea(list, Key("txt_chain_sources"));
  panel.TaskContentType6 = AddSmallArea(list, Key("txt_chain_drops"));
  // The builders themselves are stored, and the controller instantiates them once for each level,
  // source or drop.
  panel.pfInfoItem = BuildChainCell;
  panel.pfSourceItem = BuildSourceCell;
  panel.pfInfoItem1 = BuildDropCell;
  popup.close.OnClick(panel, &ListItemInfoPanelController::OnHide);
  return panel;
}

}  // namespace mg
