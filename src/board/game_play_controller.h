// The board of the scene "Merge". To the board itself it adds the build from the save, the one-second tick
// (hint, periodic save, energy), the queue button, and the tutorials that start when an item first appears.
#pragma once

#include <string>

#include "board/grid/board_controller.h"

namespace mg {

class DataController;
class NewTaskUIController;

class GamePlayController : public BoardController, public ITimer {
 public:
  GamePlayController() { instance = this; }
  // Null outside the board scene.
  static Ref<GamePlayController> Instance() { return instance; }
  static mg::DataController& DataController();

  Ref<mg::NewTaskUIController> NewTaskUIController;
  Ref<Node> BtnInventory;
  Ref<Node> goInQueue;  // the queue button, while there is one

  // A tutorial without a template is not shown, and stays due.
  Template<> tutorial20000000Template;  // the board is full: store something
  Template<> tutorial204_4_1Template;
  Template<> tutorial202_4_5Template;
  Template<> tutorial107_6_1Template;
  Template<> tutorial209_4_5Template;
  Template<> tutorialDoubBubbleTemplate;

  bool isOnBoard = false;  // the pointer is over a cell

  // Places the saved items and then builds the order strip; a second run only does the latter.
  Routine InitGameBoard();
  void RerangeIHChildIndex();
  // Takes the next scripted drop of a generator's "chain_kind"; empty when the script is over.
  std::string GetInitItemID(const std::string& RootID);
  // Shows the queue button, or brings its count up to date.
  void InitInQueueItem();
  void EnableAllChestCanOpen(bool enable);
  // No offer hangs on a selection at present.
  void CheckShowOfferHourglass() {}

  using BoardController::SpawnItemController;
  IItem* SpawnItemController(ItemPtr iid, IHolder& ih, Vec2 position) override;
  // Null shows the introduction.
  void OnShowInfo(ItemPtr iid) override;
  void OnReShowInfo(ItemPtr iid) override;
  void OnTick() override;

  // Tutorials (game_play_controller_tutorials.cpp).
  void CheckPassiveInventoryTutorial();
  IItem* GetAnItemCanDropIntoInventory() const;
  void Spawn202_4_5();

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;

  void BindSave();
  ItemList PlaceSavedItems();
  void SavePeriodically();
  void StartTutorialsFor(const IngameItemData& spawned);

  static inline Ref<GamePlayController> instance;
  int countPostData = 0;  // periodic saves since the last that asked for an upload
};

}  // namespace mg
