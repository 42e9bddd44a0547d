// The bar under the board. It describes the selected item and offers what can be done with it: selling and
// undoing the sale, opening a bubble or a chest, skipping a wait, using it, and looking at its chain.
// It changes the item's record in place and leaves writing the save to the board.
#pragma once

#include <string>
#include <vector>

#include "core/clock/timer.h"
#include "core/records/ingame_item_data.h"
#include "engine/scene/node.h"

namespace mg {

class Button;
class GrayAllImage;
class Label;
class Tween;

class InfoDetailController : public Component, public ITimer {
 public:
  static constexpr char kRechargeTutorial[] = "tutorialRecharge";

  // The action buttons are the children of `Actions`.
  Ref<Node> Actions;
  Ref<Node> BtnSell, BtnSell2, BtnRemove, BtnUndo, BtnOpenChest, BtnUseType4;
  Ref<Node> btnRechargeOrSpeedUp, btnRechargeAds;
  Ref<Node> btnUnlock, btnUnlockBubbleAds, btnUnlockLuckyGifGem, BtnAdsUnlockLuckyGift;
  Ref<Node> BtnInfoDetail, IntroduceText, Info, UndoSell;
  Ref<Label> txtInfoName;  // on a ribbon of its own
  Ref<Label> txtInfoDes, txtSellPreice, txtSellPreice1, txtOpenTime;
  Ref<Label> txtSpeedUpCost, txtBtnSpeedUpTitle, txtSpeedUpAdsCooldown;
  Ref<Label> txtUnlockCost, txtbtnUnlockCooldown, bubbleAdsCountDownText;
  Ref<Label> txtUnlockLuckyGiftCost, txtAdsUnlockLuckyGiftCountDown;
  Ref<GrayAllImage> gaiBtnSpeedUpAds;
  Ref<Button> ButtonSpeedUpAds;
  Template<> rechargeTutorialTemplate;

  ItemPtr iid;  // null for the introduction; after a sale, the item that was sold
  const ItemDataBase* idb = nullptr;
  int Cost = 0;        // of the speed-up or recharge, in gems
  int UnlockCost = 0;  // of the bubble or the cobweb

  // What is shown (info_detail_controller.cpp).
  void SetUpData(ItemPtr item);
  // Only if that very item is shown.
  void ReSetUpData(const ItemPtr& item);
  void ResetData();
  void CheckResetWhenDestroyItemFinishTask(const std::string& instanceID);
  // Pulses whichever button would refill the item.
  void DoEffectBtnRecharge();
  // Greys the recharge video's button for three minutes after a view. The board does not ask for this.
  void DoCheckSpeedUpAds();
  void UpdateInfor();
  void OnTick() override;

  // The buttons (info_detail_actions.cpp).
  void OnBtnSellClick() { OnBtnConfirmSellClick(); }
  void OnBtnConfirmSellClick();
  void OnBtnUndoSellClick();
  void OnBtnUnlockClick();
  void OnBtnBtnOpenChestClick();
  void OnClickBtnRechargeOrBtnSpeedUp();
  void OnBtnUseType4Click();
  void OnBtnInfoClick();
  void NotEnoughGem();

  // Those that show a rewarded video (info_detail_videos.cpp).
  void OnBtnUnlockBubbleAdsClick();
  void OnClickUnlockLuckyGift();
  void OnBtnSpeedAdsClick();

 private:
  void Start() override;

  void HideActions();
  void ShowOnly(Node& button);
  void ShowName();
  std::string DescribeItem() const;
  std::string DescribeStock() const;
  void OfferLuckyGift();
  void OfferBubble();
  void PriceCobweb();
  void OfferForFreeItem();
  void OfferRecharge(int price, const char* titleKey);
  void OfferSale();
  void CheckRechargeTutorial();
  void SetCost(int gems);
  void SetUnlockCost(int gems);
  void ShowBubbleCountdown();

  bool SpendGems(int gems);
  void PutBack(const ItemPtr& item);
  // A video is loaded and the placement is not cooling down. Reports the offer.
  static bool OfferVideo(const char* placement);

  bool isDoingTut = false;  // the shown item's recharge is free
  Ref<Tween> pulse_;
};

}  // namespace mg
