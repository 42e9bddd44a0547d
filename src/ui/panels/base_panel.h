// The base of popups that stand on the panel stack, through which other code can ask what is showing. A
// tutorial on top of the stack keeps other panels from entering or leaving it.
#pragma once

#include "engine/scene/component.h"

namespace mg {

enum class PanelType {
  none,
  mainMenu,
  salePack,
  setting,
  ItemMessagePanel,
  UnlockFurniture,
  ShopController,
  ItemDecoController,
  ChangeFurniture,
  SelectHouseController,
  LevelSelectorController,
  LanguagesPanel,
  RateUsController,
  StarterPackPanelController,
  DailyRewardController,
  IceCreamController,
  EnergyPanelController,
  CompleteRoomGiftPanel,
  NewRoomPanel,
  RewardPanelController,
  Tutorial,
  QuitGamePanel,
  UpgradeWithRubyPanel,
  GameController,
  Pause,
  LosePanelController,
  WinPanelController,
  FreeItemPanel,
  UseItemPanel,
  BuyOrWatchAdsItemPanel,
  GamePlayBuyRuby,
  RestaurantUnlockPanel,
  KeyPanelController,
  NotepadPanel,
  Sharing,
  VideosAdsPanel,
  quitSalePack,
  DailyOfferPanel,
};

class BasePanel : public Component {
 public:
  mg::PanelType PanelType = mg::PanelType::none;

  virtual void OnShow(mg::PanelType type);
  virtual void OnHide();

  static bool IsShowing(mg::PanelType type);
  // Null when the stack is empty.
  static BasePanel* GetCurrentBasePanel();
  static void ClearStack();
};

}  // namespace mg
