// What sits on a tutorial step beside its step component. A step shades the screen and puts its own buttons
// above the real ones, so that the player's tap lands on the tutorial: focus components place a frame, a
// transparent button or markers on the target when the step starts, and relays pass the tap on to the real
// operation, and most then end the step through the greeting step on the same node.
#pragma once

#include <string>
#include <vector>

#include "core/records/ingame_item_data.h"
#include "engine/scene/node.h"

namespace mg {

class IHolder;
class IItem;

// ---- Markers and focus frames on board items.

// Shows the markers on the first item of `ItemID` with the form's status, once play has run half a second.
class ItemMarkerTutorial : public Component {
 public:
  std::string ItemID;
  std::vector<Ref<Node>> tfResetPosition;
  Ref<IItem> it;

 protected:
  explicit ItemMarkerTutorial(ITEM_STATUS status) : status_(status) {}
  // When no such item is on the board.
  virtual void OnMissing() = 0;

 private:
  void Start() override;
  Routine Place();

  ITEM_STATUS status_;
};

// Points at a bubble and breaks it with gems.
class BreakDoubleBubbleTutorial : public ItemMarkerTutorial {
 public:
  BreakDoubleBubbleTutorial() : ItemMarkerTutorial(ITEM_STATUS::DOUBLE_BUBBLE) {}
  void OnSelectBubleClick();
  void OnBtnUnlockBubleClick();

 private:
  void OnMissing() override;
};

// Points at a plain item; the tap on it is passed on twice, to select and to use it.
class TapHereTutorial : public ItemMarkerTutorial {
 public:
  TapHereTutorial() : ItemMarkerTutorial(ITEM_STATUS::NONE) {}
  void OnClickOnItem();
  void ResetIgnoreLoopTutorial();

 private:
  void OnMissing() override;
};

// A frame and a transparent button on one cell.
class CellFocusTutorial : public Component {
 public:
  Ref<Node> focusFrame, iteractBtn;
  Ref<IHolder> activeHolder;

  // One tap on the cell's item.
  void OnClickItem();

 protected:
  virtual std::vector<IHolder*> Candidates() const = 0;
  virtual bool Matches(const IHolder& cell) const = 0;
  // The first match wins, or else the last.
  virtual bool TakesFirst() const = 0;

 private:
  void Start() override;
  Routine Place(std::vector<Ref<IHolder>> candidates);
};

class BubbleItemFocusTutorial : public CellFocusTutorial {
 protected:
  std::vector<IHolder*> Candidates() const override;
  bool Matches(const IHolder& cell) const override;
  bool TakesFirst() const override { return true; }
};

class MergeItemFocusTutorial : public CellFocusTutorial {
 public:
  std::string itemId;

 protected:
  std::vector<IHolder*> Candidates() const override;
  bool Matches(const IHolder& cell) const override;
  bool TakesFirst() const override { return false; }
};

// ---- The board's buttons and panels.

class GetItemFromInventoryTutorial : public Component {
 public:
  bool isGetItemFromInventoryTutorial = false;
  std::vector<Ref<Node>> tranforms;

  void OnBtnInventoryClick();
  void OnItemClick();
  void OnBtnUnlockChestClick();

 private:
  void Start() override;
};

class QueueItemTutorial : public Component {
 public:
  static constexpr int kTapsToEnd = 2;
  int count = 0;

  void OnClickQueueItem();
  void OnClickQueueItem2();

 private:
  void Start() override;
};

class ShowOrderInfoController : public Component {
 public:
  void OnShowOrderClick();

 private:
  void Start() override;
};

class ItemInformationTutorial : public Component {
 public:
  static constexpr char kBreakBubbleId[] = "16100000";
  void OnClickOpenChest();
  void OnClickBreakBubble();
};

class RechargeTutorial : public Component {
 public:
  void OnClickBtnRecharge();
  void OnClickBtnRechargeGem();
};

class MergeGamePlayTutorial : public Component {
 public:
  void OnClickTaskBtn();
  void OnClickInventoryBtn();
};

class InstructionServeTutorial : public Component {
 public:
  void OnBtnGoClick();
};

class InstructionFinishLevelTutorial : public Component {
 public:
  void OnBtnFinishLevelClick();
  void OnBtnFinishLevel2Click();
};

class PanelLevelTutorial : public Component {
 public:
  void OnBtnLevelUpClick();
};

class TopBarTutorial : public Component {
 public:
  void OnClickLevelBtn();
};

// ---- The restaurant.

class SetTargetCamera : public Component {
 public:
  Vec2 targetPos{0};

 private:
  void Start() override;
};

class InstructionTaskTutorial : public Component {
 public:
  Vec2 targetPos{0};
  void OnClickTaskBtn();

 private:
  void Start() override;
};

class SetCharacterTargetTutorial : public Component {
 public:
  Vec2 characterTarget{0};

 private:
  void Start() override;
};

class ShowRes2Tutorial : public Component {
 private:
  void Start() override;
};

class FocusFurnitureTutorial : public Component {
 public:
  int funitureId = 0;

 private:
  void Start() override;
};

class DecorationSkinTutorial : public Component {
 public:
  int furnitureId = 0;
  int skin = 0;
  void OnClickSkin();
};

class RenovateBtnTutorial : public Component {
 public:
  int furnitureId = 0;
  void OnClickRenovate();
};

class MainMenuTutorial : public Component {
 public:
  int TutorialStep = 0;
  void OnClickPlayBtn();
  void OnClickDecorationBtn();

 private:
  void Start() override;
};

class TaskPanelTutorial : public Component {
 public:
  std::string taskId;
  void OnClickFinishTask();
  void OnTaskDetailClickFinish();
  void OnClickCloseTaskPanel();
};

class ShopTutorial : public Component {
 public:
  static constexpr char kFreeSupplyTag[] = "ShopBox1Tut";
  void OnClickBtnShop();
  void OnClickFreeSupply();
  void OnTabClick();
};

}  // namespace mg
