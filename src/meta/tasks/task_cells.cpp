/*
 * Builds the two kinds of item cell and makes a cell tappable. The builders only place empty
 * pictures and labels in a DisplayItem, and the caller fills them afterwards. In a need cell the
 * tick is the SubObject, and switching that node on or off also recolours the cell through
 * OwnedTick.
 */
#include "meta/tasks/task_cells.h"

#include "core/data/data_controller.h"
#include "core/widgets/display_item.h"
#include "engine/tween/tween.h"
#include "ui/hud/ui_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// Pops up, and turns its cell green for as long as it is shown.
class OwnedTick : public Component {
 public:
  Ref<Image> well;

  void OnEnable() override {
    well->SetSprite("well_green");
    node().scale = Vec2(0);
    tween::Scale(node(), 1, 0.25f).With(Ease::OutBack).RealTime();
  }
  void OnDisable() override { well->SetSprite("well"); }
};

}  // namespace

DisplayItem& BuildNeedCell(Node& parent, float size) {
  Node& root = theme::Card(parent, "Need", Vec2(size), "well");
  auto& cell = root.Add<DisplayItem>();
  cell.image = theme::Picture(root, "", Vec2(size * 0.88f));
  Node& pill = theme::Card(root, "Count", {96, 44}, "pill_dark").Anchor(anchor::kBottom).At(0, -4);
  cell.txtText = theme::Write(pill, {}, theme::kCaption.Sized(28).Colored(kWhite), {80, 40});
  cell.SubObject =
      theme::Picture(root, "tick", Vec2(size * 0.34f)).node().Anchor(anchor::kBottomRight).At(-14, -14);
  // Switched off before OwnedTick is added, because OnEnable uses `well`, which is only assigned
  // after Add has returned.
  cell.SubObject->SetActive(false).Add<OwnedTick>().well = root.Get<Image>();
  return cell;
}

DisplayItem& BuildNamedRewardCell(Node& parent) {
  Node& root = theme::Card(parent, "Reward", {236, 236}, "card_gold");
  auto& cell = root.Add<DisplayItem>();
  cell.image = theme::Picture(root, "", {128, 128});
  cell.image->node().At(0, -36);
  cell.txtAmount = theme::Write(root, {}, theme::kOutlined.Sized(44).Aligned(anchor::kRight), {130, 56});
  cell.txtAmount->node().At(30, 8);
  cell.txtText = theme::Write(root, {}, theme::kCaption.Sized(27));
  cell.txtText->node().Bottom(66, 20, 16);
  return cell;
}

void ShowChainOnTap(DisplayItem& cell, const std::string& itemId) {
  if (!Data().GetItemDataBase(itemId)) return;
  // The id is captured by copy, since the tap may come long after the caller's string is gone.
  theme::MakeButton(cell.node()).OnClick(cell, [itemId] {
    UIController::Instance()->ShowLisItemByItemTypeID(itemId);
  });
}

}  // namespace mg
