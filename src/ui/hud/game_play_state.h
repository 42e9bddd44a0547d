// The screen that is shown while the board is played. It starts the board, keeps the badges of the orders and
// the shop current, points beginners at their generator, shows the board's toasts and leads back home.
// Others reach it through ResourceHelper.
#pragma once

#include <string>

#include "core/bus/message.h"
#include "engine/scene/node.h"

namespace mg {

class Label;

class GamePlayState : public Component, public IMessageHandle {
 public:
  Template<> taskListTemplate;
  Template<> firstBoardTutorialTemplate;
  // A new player's first boards of the second and third levels: the storage box, and taking from it.
  Template<> storageTutorialTemplate, takeItemTutorialTemplate, queueTutorialTemplate;
  Template<> handTemplate;
  Ref<Node> dailyOfferNotification, taskNotification, notification;
  Ref<Label> totalTask;

  // While set, no hint shows its hand.
  bool ignoreLoopTutorial = false;

  // Null outside the board scene.
  static GamePlayState* Current();

  void CheckTaskNotification();
  void CheckShopNotification();
  void IgnoreLoopTutorial(bool ignore);
  void OnClickTaskBtn();
  void OnClickMenuBtn();
  // A toast. One that comes while another is shown is dropped.
  void ShowNotification(std::string text);
  void MoveToBoard(int boardIndex);

  void Handle(const Message& message) override;

 private:
  // The tutorial of a new player's level, on arriving at the board.
  void PlaceLevelTutorial();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Routine DelayedStart();
  Routine HintAtGenerator();

  double timeStamp = 0;
  Ref<Node> handTutorial;
};

}  // namespace mg
