/*
 * Builds the node trees of the inventory button, the inventory popup and the queue button, and
 * ties their taps to the controllers that run them. The controllers are handed references to the
 * parts that change, such as tags, masks and labels, and many of these start hidden. The popup is
 * built without shelves or cells: it gets the builder functions for them as templates to stamp
 * later.
 */
#include "board/inventory/inventory_view.h"

#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/inventory/item_in_queue_controller.h"
#include "core/widgets/display_item.h"
#include "engine/draw/particles.h"
#include "ui/hud/fit_list_popup.h"
#include "ui/hud/hint_hand.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// Slots are 176 wide and 194 apart, which leaves a gap of 18 between neighbours.
constexpr float kSlot = 176, kSlotPitch = 194;
constexpr float kHintHeight = 110;

Node& AddNewTag(Node& parent) {
  Node& tag = theme::Card(parent, "NewTag", {96, 46}, "tag").Anchor(anchor::kTopLeft).At(44, 4);
  theme::Write(tag, Key("txt_new"), theme::kCaption.Sized(26).Colored(kWhite)).node().Fill({8, 0, 8, 6});
  return tag.SetActive(false);
}

Node& BuildShelf(Node& parent) {
  constexpr int kSlots = InventoryPanelController::kSlotsPerShelf;
  // Four slots make a card of 4 * 194 + 30 = 806 by 236. The loop centres the row: (i - 1.5) * 194
  // puts the slots at x = -291, -97, 97 and 291.
  Node& shelf = theme::Card(parent, "Shelf", {kSlots * kSlotPitch + 30, kSlot + 60}, "inventory_shelf");
  for (int i = 0; i < kSlots; ++i)
    theme::Card(shelf, "Slot", Vec2(kSlot), "well")
        .At((i - (kSlots - 1) / 2.f) * kSlotPitch, -12)
        .SetActive(false);
  return shelf;
}

InventoryItemController& BuildStoredItem(Node& slot) {
  Node& root = slot.AddChild("Stored").Sized(Vec2(kSlot));
  auto& cell = root.Add<InventoryItemController>();
  theme::MakeButton(root).OnClick(cell, &InventoryItemController::OnItemClick);
  Image& icon = theme::Picture(root, "");
  icon.node().scale = Vec2(1.1f);
  root.Add<DisplayItem>().image = icon;

  Node& mask = theme::Card(root, "Mask", Vec2(kSlot), "round_white");
  mask.Get<Image>()->color = theme::kDim.WithAlpha(0.45f);
  theme::Picture(mask, "ui_lock", {72, 72}).node().At(-44, 44);
  // SetActive hands back the node, so the mask is hidden and stored in one step.
  cell.mask = mask.SetActive(false);
  cell.newTag = AddNewTag(root);

  Button& info = theme::IconButton(root, "StoredInfo", "button_info");
  info.OnClick(cell, &InventoryItemController::OnBtnInfoClick).node().Anchor(anchor::kTopRight).At(-20, 22);
  // A whole fingertip would take too much of the cell.
  info.node().hitPadding = 8;
  return cell;
}

InventoryItemBuySlotController& BuildBuySlot(Node& slot) {
  // Eight taller than the slot and moved down by 4, so the top edges line up and the extra height
  // stands out at the bottom.
  Node& root = theme::Card(slot, "BuySlot", {kSlot, kSlot + 8}, "card_green").At(0, 4);
  auto& cell = root.Add<InventoryItemBuySlotController>();
  theme::MakeButton(root).OnClick(cell, &InventoryItemBuySlotController::OnItemClick);
  theme::Picture(root, "button_plus").node().At(0, -34);
  cell.txtCost = theme::Amount(root, "icon_Gem", {}, theme::kHeading.Sized(38));
  // The label's parent is moved rather than the label, so that icon and number shift together.
  cell.txtCost->node().Parent()->At(0, 42);
  return cell;
}

}  // namespace

InventoryHolder& BuildInventoryButton(Node& parent, Vec2 size) {
  Button& tile = theme::TileButton(parent, "Storage", "ui_storage", Key("txt_inventory"), size);
  // The holder hears drops, and the button hands it the taps.
  auto& holder = tile.node().Add<InventoryHolder>();
  // The captured reference stays valid because holder and button sit on the same node and go
  // together.
  tile.OnClick(holder, [&holder] { holder.OnPointerClick(); });
  holder.newTag = AddNewTag(tile.node());

  Node& effect = tile.node().AddChild("Stowed").At(0, -24).SetActive(false);
  effect.Add<ParticleSystem>(ParticleStyle{.colors = {kWhite, theme::kGold},
                                           .burst = 16,
                                           .life = {0.3f, 0.5f},
                                           .speed = {250, 480},
                                           .realTime = true});
  auto& gulp = effect.Add<Animator>();
  gulp.realTime = true;
  // The animator sits on the effect's node but scales the tile's icon. The curve starts and ends
  // at 1, so the icon is back at its own size after 0.35 seconds.
  gulp.AddState("Gulp").Key(tile.icon->node(), Track::Scale,
                            {{0, 1}, {0.1f, 1.3f}, {0.35f, 1, Ease::OutBack}});
  holder.effect = effect;
  return holder;
}

InventoryPanelController& BuildInventoryPanel(Node& parent) {
  const Popup popup = theme::Popup(parent, "Inventory", Key("txt_inventory"));
  auto& panel = popup.root.SetActive(false).Add<InventoryPanelController>();
  theme::Write(popup.body, Key("txt_inventory_hint"), theme::kNote).node().Top(kHintHeight - 16, 0, 20);
  // Must be set before FitListPopup is added, which takes this node. The shelves begin below the
  // 110 that the hint line occupies.
  panel.TaskContent = theme::ScrollColumn(popup.body.AddChild("Shelves").Fill({0, kHintHeight, 0, 0}), 10);
  popup.panel.Add<FitListPopup>(*panel.TaskContent, 1130);
  // Anchored to the panel's bottom edge by its own top, so it hangs 16 below the panel.
  panel.miniPack =
      popup.panel.AddChild("MiniPack").Anchor(anchor::kBottom).Pivot(anchor::kTop).At(0, 16).Sized(920, 260);
  panel.animator = popup.animator;
  panel.prfKego = BuildShelf;
  panel.pfItemInventory = BuildStoredItem;
  panel.pfItemInventoryBuySlot = BuildBuySlot;
  popup.close.OnClick(panel, &InventoryPanelController::OnHide);
  return panel;
}

Node& BuildQueueButton(Node& parent) {
  Node& root = theme::Card(parent, "Queue", {140, 148}, "card_gold");
  auto& queue = root.Add<ItemInQueueController>();
  theme::MakeButton(root).OnClick(queue, &ItemInQueueController::OnClick);
  Node& bob = root.AddChild("Bob").At(0, -4);
  Image& icon = theme::Picture(bob, "");
  icon.node().scale = Vec2(0.84f);
  // DisplayItem belongs on the root, where ItemInQueueController::SetUpData looks for it, though
  // the picture it fills is a child of the bob.
  root.Add<DisplayItem>().image = icon;
  queue.txtNumber = theme::CountBadge(root);
  queue.notification = queue.txtNumber->node().Parent();
  queue.goHand = BuildHintHand(root).SetActive(false);

  auto& animator = bob.Add<Animator>();
  // Both states move the bob and not the root, so the count badge and the hand keep still while
  // the icon pops in and floats.
  animator.AddState("Appear").Then("Idle").Key(bob, Track::Scale, {{0, 0.3f}, {0.25f, 1, Ease::OutBack}});
  animator.AddState("Idle").Loop().Key(bob, Track::Y, {{0, 0}, {0.8f, -6}, {1.6f, 0}});
  return root;
}

}  // namespace mg
