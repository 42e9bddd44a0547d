/*
 * Redraws the bar from one item record and its table row. SetUpData and its variants lead to
 * ResetData, which hides every action and then lets the one branch that fits the item's state turn
 * some back on. That state is tested with the functions of item_offers, which also give the
 * prices. Between redraws OnTick refreshes only countdowns and prices, plus the lucky gift's video
 * button. The methods below ResetData read iid and idb without a null test unless they can run
 * with nothing selected, so call them only once both are set.
 */
#include "board/info_bar/info_detail_controller.h"

#include "board/info_bar/bar_grants.h"
#include "board/info_bar/gray_all_image.h"
#include "board/info_bar/item_offers.h"
#include "board/item/item_rules.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "monetization/ads/rewarded_video.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/hud/place_tutorial.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

constexpr int kSellFromLevel = 5;
constexpr int kVideosFromLevel = 4;
// A dearer bubble is opened with gems only.
constexpr int kMaxVideoBubblePrice = 8;
// While the player watches a timer, a price below this falls to nothing.
constexpr int kLowestTickingPrice = 2;
constexpr double kSpeedUpAdCooldown = 180;
constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.1f;

std::string Countdown(double seconds) { return ToolHelper::GetTextTime(seconds, true); }

// Only an exact 0 reads as free, so callers that mean to charge must keep their price at 1 or
// more.
Text PriceText(int gems) { return gems == 0 ? Key("txt_free") : Text(std::to_string(gems)); }

// The trailing space lets DescribeItem join its pieces without separators.
std::string Sentence(std::string_view key) { return Loc(key) + " "; }

bool IsKind(const ItemDataBase& row, std::initializer_list<int> kinds) {
  return std::ranges::count(kinds, row.ItemType) > 0;
}

// While this holds, another idle chest gets no open button, and DescribeItem gives it a different
// text.
bool IsAnyChestUnlocking() { return !Data().GetGameData().CurrentUnlockChest.empty(); }

}  // namespace

// Ticks can arrive with nothing selected, hence the test of idb at the top of OnTick.
void InfoDetailController::Start() { GlobalTimer::Instance()->SubcribeITimer(*this); }

void InfoDetailController::SetUpData(ItemPtr item) {
  // Compare before iid is overwritten. The tutorial's free recharge belongs to one item: selecting
  // another ends it, selecting the same one again keeps it.
  if (item != iid) isDoingTut = false;
  iid = std::move(item);
  ResetData();
}

// This compares the pointers, not the ids, so a twin of the shown item does not cause a redraw.
// Null matches an empty bar and shows the introduction again.
void InfoDetailController::ReSetUpData(const ItemPtr& item) {
  if (item == iid) ResetData();
}

void InfoDetailController::CheckResetWhenDestroyItemFinishTask(const std::string& instanceID) {
  if (iid && iid->InstanceID == instanceID) SetUpData(nullptr);
}

void InfoDetailController::ResetData() {
  idb = iid ? Data().GetItemDataBase(iid->ID) : nullptr;
  const bool hasItem = idb != nullptr;
  // The branches below only switch buttons on, so all must be off first, even when nothing is
  // selected and the method returns early.
  HideActions();
  UndoSell->SetActive(false);
  Info->SetActive(true);
  IntroduceText->SetActive(!hasItem);
  txtInfoName->node().Parent()->SetActive(hasItem);
  txtInfoDes->node().SetActive(hasItem);
  BtnInfoDetail->SetActive(hasItem && iid->ITEM_STATUS != ITEM_STATUS::COBWEBBED && !IsLuckyGiftBubble(*iid));
  if (!hasItem) return;

  ShowName();
  txtInfoDes->SetText(DescribeItem());
  // A lucky gift also counts as being in a bubble, so it must be tested first or it would get the
  // ordinary bubble's price and buttons. DescribeItem keeps the same order.
  if (IsLuckyGiftBubble(*iid)) {
    OfferLuckyGift();
  } else if (IsInBubble(*iid)) {
    OfferBubble();
  } else if (iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED) {
    PriceCobweb();
  } else {
    OfferForFreeItem();
  }
}

void InfoDetailController::ShowName() {
  const std::string name = LocOr("name_" + iid->ID, iid->ID);
  // Until the player has got past level 1 of the chain, the level is left out. After that a level
  // 3 item reads "name(Level: 3)".
  const bool hasLevels = Data().GetCurrentUnlockItemLevel(idb->ItemTypeID) > 1;
  txtInfoName->SetText(
      hasLevels ? fmt::format("{}({} {})", name, LocOr("txt_info_level", "Level:"), idb->ItemLevel) : name);
}

std::string InfoDetailController::DescribeItem() const {
  const std::string own = LocOr("des_" + iid->ID, "") + " ";
  if (IsLuckyGiftBubble(*iid)) return own;
  if (IsInBubble(*iid)) return own + Sentence("txt_info_bubble");
  if (iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED)
    return own + Sentence("txt_info_cowebb") + Sentence("txt_info_cowebb_can_merge");

  const std::string merging =
      idb->IsTopOfChain() ? Loc("txt_info_cannot_merge") : Sentence("txt_info_can_merge");
  // For a chest that has to wait its turn, this sentence replaces the item's own description and
  // its stock.
  if (IsIdleChest(*iid, *idb) && IsAnyChestUnlocking()) return Sentence("txt_info_open_1_chest") + merging;
  return own + DescribeStock() + merging;
}

std::string InfoDetailController::DescribeStock() const {
  using namespace item_kind;
  if (IsEmptyGenerator(*iid, *idb)) return Sentence("txt_info_recharge");
  const bool canDrop =
      IsKind(*idb, {kGenerator, kSource, kCobwebSource, kChest, kFreeSource}) && iid->CurrentItemCandrop > 0;
  return canDrop ? Sentence("txt_info_can_drop") : "";
}

void InfoDetailController::OfferLuckyGift() {
  UnlockCost = kLuckyGiftPrice;
  txtUnlockLuckyGiftCost->SetText(PriceText(UnlockCost));
  btnUnlockLuckyGifGem->SetActive(true);
  ShowBubbleCountdown();
  // ShowBubbleCountdown has just set the video button, so this must follow it. Logging here, not
  // on a tick, gives one entry per redraw.
  if (BtnAdsUnlockLuckyGift->IsActive())
    FirebaseServiceController::Instance()->LogAdsShow(bar_placement::kLuckyGift);
}

void InfoDetailController::OfferBubble() {
  const bool isTaught = Data().IsDoneTutorial(kBubbleTutorial);
  // Until the bubble tutorial is done the bubble is free and no video is offered. Afterwards a row
  // Cost of 200 gives 8 gems, which still allows a video, while 225 gives 9 and does not.
  SetUnlockCost(isTaught ? BubblePrice(*idb) : 0);
  btnUnlock->SetActive(true);
  ShowBubbleCountdown();
  if (isTaught && UnlockCost <= kMaxVideoBubblePrice && OfferVideo(bar_placement::kBubble))
    btnUnlockBubbleAds->SetActive(Data().Level() >= kVideosFromLevel);
}

// The button stays hidden, as a cobweb is freed by merging. Only a tutorial could pay this price.
void InfoDetailController::PriceCobweb() {
  SetUnlockCost(CobwebPrice(*idb));
  txtbtnUnlockCooldown->SetText(Key("txt_Unlock"));
}

void InfoDetailController::OfferForFreeItem() {
  const double now = GameNow();
  const Recharge taps = Recharge::OfTaps(*iid, *idb);
  BtnUseType4->SetActive(idb->ItemType == item_kind::kUseItem);
  // This must come before the recharge branches: OfferRecharge ends in ShowOnly, which takes the
  // sale, use and open buttons away again.
  OfferSale();
  if (IsIdleChest(*iid, *idb) && !IsAnyChestUnlocking()) {
    BtnOpenChest->SetActive(true);
    // StackRecharge is in seconds and the division drops the rest, so 90 seconds show as 1 minute.
    txtOpenTime->SetText(Loc("txt_minutes", idb->StackRecharge / 60));
  }

  // An empty source is worth its refill, not its price. A running chest or oven may still be sold.
  if (IsEmptyProducer(*iid, *idb)) {
    OfferRecharge(Recharge::OfProducer(*iid, *idb).Price(now), "txt_Speed_Up");
  } else if (IsEmptyGenerator(*iid, *idb)) {
    OfferRecharge(taps.Price(now), "txt_Recharge");
  } else if (IsUnlocking(*iid, *idb)) {
    // When drawn, a running timer costs at least 1 gem, even if its share rounds down to 0. The
    // next tick may make it free.
    SetCost(std::max(1, taps.Price(now)));
    txtBtnSpeedUpTitle->SetText(Countdown(taps.SecondsLeft(now)));
    btnRechargeOrSpeedUp->SetActive(true);
  }
  // Comes last, because it depends on whether the gem button ended up visible.
  CheckRechargeTutorial();
}

// The video is for the player who cannot pay.
void InfoDetailController::OfferRecharge(int price, const char* titleKey) {
  // Cost is set first because the choice of button compares it with the player's gems. During the
  // tutorial Cost is 0, which no balance of 0 or more falls below, so the gem button is the one
  // shown.
  DataController& data = Data();
  SetCost(std::max(1, price));
  txtBtnSpeedUpTitle->SetText(Key(titleKey));
  const bool byVideo = data.IsDoneTutorial(kRechargeTutorial) && OfferVideo(bar_placement::kRecharge) &&
                       data.Level() >= kVideosFromLevel && data.Gem() < Cost;
  ShowOnly(byVideo ? *btnRechargeAds : *btnRechargeOrSpeedUp);
}

void InfoDetailController::OfferSale() {
  using namespace item_kind;
  if (Data().Level() < kSellFromLevel) return;
  const KeyValueMaxLevel* chain = Data().GetInfoMaxLevel(idb->ItemTypeID);
  // A chain without an entry counts as threshold 1, which never makes an item Best and so never
  // blocks its sale.
  const SellClass sellClass = ClassifyForSale(*idb, Data().GetCurrentUnlockItemLevel(idb->ItemTypeID),
                                              chain ? chain->LevelThreshold : 1);
  if (!IsSellable(*idb, sellClass)) {
    BtnRemove->SetActive(IsRemovable(*idb, sellClass));
    return;
  }
  for (Label* price : {txtSellPreice, txtSellPreice1}) price->SetText(fmt::format("+{}", idb->SellPrice));
  (IsKind(*idb, {kGenerator, kSource, kCobwebSource}) ? BtnSell : BtnSell2)->SetActive(true);
}

// The button is tested first, so the one-time tutorial is not used up while there is nothing to
// press.
void InfoDetailController::CheckRechargeTutorial() {
  if (!btnRechargeOrSpeedUp->IsActive() || !PlaceTutorialOnce(kRechargeTutorial, rechargeTutorialTemplate))
    return;
  isDoingTut = true;
  SetCost(0);
}

void InfoDetailController::SetCost(int gems) {
  // The tutorial's zero is applied here, so it also overrides the prices of later ticks and
  // redraws of the same item.
  Cost = isDoingTut ? 0 : gems;
  txtSpeedUpCost->SetText(PriceText(Cost));
}

void InfoDetailController::SetUnlockCost(int gems) {
  UnlockCost = gems;
  txtUnlockCost->SetText(PriceText(gems));
}

void InfoDetailController::ShowBubbleCountdown() {
  const std::string left = Countdown(BubbleSecondsLeft(*iid, GameNow()));
  for (Label* label : {txtbtnUnlockCooldown, bubbleAdsCountDownText, txtAdsUnlockLuckyGiftCountDown})
    label->SetText(left);
  // Checked again on each tick, so the button appears once a video has loaded and goes when none
  // is ready.
  if (IsLuckyGiftBubble(*iid)) BtnAdsUnlockLuckyGift->SetActive(IsVideoReady());
}

void InfoDetailController::OnTick() {
  if (!idb) return;
  if (IsInBubble(*iid)) return ShowBubbleCountdown();
  const bool unlocking = IsUnlocking(*iid, *idb);
  // Items that are waiting for neither of these keep the price they were drawn with.
  if (!unlocking && !IsEmptyGenerator(*iid, *idb)) return;

  const Recharge taps = Recharge::OfTaps(*iid, *idb);
  const int price = taps.Price(GameNow());
  // With a full price of 10 over 100 seconds, 20 seconds left cost 2 gems, but 15 seconds come to
  // 1 and are shown as free.
  SetCost(price < kLowestTickingPrice ? 0 : price);
  if (unlocking) txtBtnSpeedUpTitle->SetText(Countdown(taps.SecondsLeft(GameNow())));
}

void InfoDetailController::HideActions() {
  // A pulse stopped midway leaves its button enlarged, so the scale of every button is set back
  // after the stop.
  if (pulse_) pulse_->Stop();
  for (Node* button : Actions->Children()) button->SetActive(false).scale = Vec2(1);
}

void InfoDetailController::ShowOnly(Node& button) {
  HideActions();
  button.SetActive(true);
}

void InfoDetailController::DoEffectBtnRecharge() {
  Node& button = btnRechargeAds->IsActive() ? *btnRechargeAds : *btnRechargeOrSpeedUp;
  // The fallback button may be hidden too, hence the test. A pulse that is still held is not
  // started a second time.
  if (button.IsActive() && !pulse_) pulse_ = tween::Scale(button, kPulseScale, kPulseSeconds).PingPong(2);
}

void InfoDetailController::DoCheckSpeedUpAds() {
  if (!idb || !(IsEmptyGenerator(*iid, *idb) || IsUnlocking(*iid, *idb))) return;
  // With a stamp of 1000 the button is grey until 1180, so at 1100 it counts down from 80 seconds.
  const double left = Data().GetGameData().AdsSpeedUpTimeStamp + kSpeedUpAdCooldown - GameNow();
  const bool waiting = left > 0;
  waiting ? gaiBtnSpeedUpAds->DoGray() : gaiBtnSpeedUpAds->UndoGray();
  ButtonSpeedUpAds->SetInteractable(!waiting);
  txtSpeedUpAdsCooldown->SetText(waiting ? Text(Countdown(left)) : Key("txt_Speed_Up"));
}

void InfoDetailController::UpdateInfor() {
  if (auto topBar = TopBarController::Instance()) topBar->UpdateStatus();
}

}  // namespace mg
