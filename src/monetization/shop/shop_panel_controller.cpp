/*
 * Runs the shop window from opening to closing. Start picks the daily supplies and bundle by the
 * player's level and today's claims, subscribes to the data changes that refresh the totals, and
 * starts two countdowns to midnight. Update keeps the unlimited energy display current. ClosePanel
 * brings back the board's grid, which the opening hid, and may open the relax corner.
 */
#include "monetization/shop/shop_panel_controller.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "core/widgets/countdown_label.h"
#include "engine/draw/image.h"
#include "engine/host/host.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "monetization/relax/relax_corner_controller.h"
#include "monetization/relax/relax_corner_icon.h"
#include "monetization/shop/gem_coin_shop_element.h"
#include "monetization/shop/shop_rules.h"
#include "monetization/shop/shop_view.h"
#include "ui/hud/ui_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using shop::kEnergyChest;
using shop::kFreeSupply;
using shop::kSecondEnergyChest;

// Shows the n-th of the nodes, counting from 0, and hides the others.
void ShowOnly(std::initializer_list<Node*> nodes, int shown) {
  int index = 0;
  for (Node* node : nodes) {
    // A null node still uses up its index, so those after it keep their positions. An index of -1
    // matches none and hides them all.
    if (node) node->SetActive(index == shown);
    ++index;
  }
}

}  // namespace

ShopPanelController& ShopPanelController::Spawn(std::string focusRegion) {
  // A shop that is already closing counts as gone, so a new one is built beside it. When an open
  // one is returned, its own focusRegion stays and the argument is dropped.
  if (const auto open = Instance(); open && !open->closing_) return *open;
  ShopPanelController& panel = Instantiate(BuildShopPanel, ActiveScene());
  panel.focusRegion = std::move(focusRegion);
  return panel;
}

void ShopPanelController::CancelActionAfterClose() {
  if (const auto open = Instance()) open->actionAfterClose = false;
}

void ShopPanelController::OnEnable() {
  verticalScrollbar->SetOffset(0);
  UpdateTextResource();
}

void ShopPanelController::Start() {
  SetUpDailySupplies();
  CheckPigNotification();
  Subscribe(*this, {Msg::OnDataChange});
  UpdateTextResource();
  // Counts to the midnight after the opening and then stands at zero, also when the game comes back
  // after it; the video slots are renewed when it is reached.
  const auto toMidnight = [midnight = Host::Current().Clock().Now().Date().AddDays(1)] {
    return midnight - Host::Current().Clock().Now();
  };
  ShowCountdown(*txtDailyCountdown, toMidnight).ended.Connect(*this, &ShopPanelController::OnMidnight);
  // Only the first countdown's end is connected; connecting this one too would renew the video
  // slots twice.
  ShowCountdown(*txtDailyCountdown2, toMidnight);
  // The board's grid is drawn over by the shop; it rests while the shop is open.
  After(NextFrame(), [this] { ShowBoardGrid(false); });
}

void ShopPanelController::Update() {
  DataController& data = Data();
  // Compares the new state with the one on display, so the icon is set only on a change. It must
  // come before the SetActive below, which makes the two equal.
  if (txtUnlimitedEneryTime->node().Parent()->IsActive() != data.IsInfinityEnergy)
    tfEnergy->Get<Image>()->SetSprite(data.IsInfinityEnergy ? "icon_Unlimited" : "icon_Energy");
  txtUnlimitedEneryTime->node().Parent()->SetActive(data.IsInfinityEnergy);
  if (data.IsInfinityEnergy)
    txtUnlimitedEneryTime->SetText(
        ToolHelper::GetTextTimeLarge(std::max(0, data.GetInfinityEnergyRemain()), true));
}

void ShopPanelController::OnMidnight() {
  for (GemCoinShopElement* slot : videoSlots) {
    if (slot) slot->OnMidnight();
  }
}

void ShopPanelController::SetUpDailySupplies() {
  // The late band's stages all start hidden, and only the last branch below shows one again.
  ShowOnly({DailySupplies2_21, DailySupplies2_22, DailySupplies2_23}, -1);
  const shop::Band band = shop::BandOf(Data().Level());
  // The band's value is used as an index, so the order of the enum must match the order of the
  // nodes listed below.
  const int group = static_cast<int>(band);
  ShowOnly({DailySupplies0, DailySupplies1, DailySupplies2}, group);
  ShowOnly({bundlePacks[0], bundlePacks[1], bundlePacks[2]}, group);

  const bool firstChestClaimed = shop::IsClaimedToday(kEnergyChest);
  if (band == shop::Band::Middle) ShowOnly({DailySupplies1_21, DailySupplies1_22}, firstChestClaimed ? 1 : 0);
  if (band == shop::Band::Late) {
    // Stage 0 lasts until the first chest is claimed, whatever the second one says; stage 1 offers
    // the second, and stage 2 follows when both are claimed today.
    const int stage = !firstChestClaimed ? 0 : shop::IsClaimedToday(kSecondEnergyChest) ? 2 : 1;
    ShowOnly({DailySupplies2_21, DailySupplies2_22, DailySupplies2_23}, stage);
  }
}

void ShopPanelController::CheckPigNotification() {
  const bool unclaimed = !shop::IsClaimedToday(kFreeSupply);
  for (Node* badge : pigNotification) {
    if (badge) badge->SetActive(unclaimed);
  }
}

void ShopPanelController::UpdateTextResource() {
  DataController& data = Data();
  rubyText->SetText(std::to_string(data.Gem()));
  coinText->SetText(std::to_string(data.Gold()));
  energyText->SetText(std::to_string(data.Energy()));
}

// Start subscribes to one message only, so its content need not be looked at.
void ShopPanelController::Handle(const Message&) { UpdateTextResource(); }

void ShopPanelController::MoveShopGem() {
  if (gemsSection) verticalScrollbar->ScrollTo(*gemsSection, 0);
}

void ShopPanelController::ShowBoardGrid(bool shown) {
  const auto ui = UIController::Instance();
  if (ui && ui->GridObject) ui->GridObject->SetActive(shown);
}

void ShopPanelController::ClosePanel() {
  // Sets the flag and tests its old value in one step, so a second close does nothing. Spawn reads
  // the same flag.
  if (std::exchange(closing_, true)) return;
  ShowBoardGrid(true);
  const double now = ToolHelper::ConvertToUnixTimeNow();
  if (actionAfterClose && RelaxCornerIcon::CanShowRelaxCornerAds() &&
      now - Prefs::GetFloat(kRelaxOpenStamp) > kRelaxOfferSeconds) {
    // Stamped only when the corner is opened, so a closing that does not lead there leaves the
    // waiting time as it was.
    Prefs::SetFloat(kRelaxOpenStamp, static_cast<float>(now));
    RelaxCornerController::Open();
  }
  actionAfterClose = false;
  theme::ClosePopup(node());
}

void ShopPanelController::Addgem() { Data().SetGem(Data().Gem() + 1000); }

void ShopPanelController::AddCoin() { Data().SetGold(Data().Gold() + 1000); }

}  // namespace mg
