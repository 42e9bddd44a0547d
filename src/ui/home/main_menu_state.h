// The home screen over the restaurant, and the one place where the player level rises. Each time the
// restaurant has loaded it checks whether the level's orders are all done; if so it raises the level, pays
// the finished level's rewards with their flights, renovates that level's furniture and writes it all in one
// save. Afterwards it may open the shop or a pack offer by itself.
//
// It is the state "MainMenuState" of the machine on "MainCanvas"; the renovation screens are its siblings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/bus/message.h"
#include "core/records/key_value.h"
#include "engine/scene/node.h"

namespace mg {

class Label;
class StateMachine;
struct PlayerLevelData;

class MainMenuState : public Singleton<MainMenuState>, public IMessageHandle {
 public:
  static constexpr char kStateName[] = "MainMenuState";
  // Where the bottom buttons stand above the screen's edge, with and without a banner ad under them.
  static constexpr float kBottomWithBanner = 190, kBottomWithoutBanner = 50;

  Ref<Node> decorationBtn;
  Ref<Node> taskNotification;
  Ref<Label> totalTask;
  Ref<Node> itemInQueuePosition;  // where reward items fly to: the Play button
  Ref<Node> rewardSpawn;          // where the flights start while the restaurant has no character
  std::vector<Ref<Node>> bottomRegions;
  Template<> taskListTemplate;
  Template<> firstRunTutorialTemplate;
  Template<> storyOpenRes2Template;
  // After a new player's level-up: the new look, then the way back to the board.
  std::function<Node&(Node& parent, int level)> backToBoardTemplate;
  // Shows the new level for a moment; it takes no touches and goes by itself.
  std::function<Node&(Node& parent, int level)> levelUpTemplate;

  // The result of the last level-up check: a level was gained, or the level-92 gift was given.
  bool lastCheckResult = false;

  void Handle(const Message& message) override;
  void OnBannerAdsStateChange(bool shown);

  // One level at most. Sets lastCheckResult.
  Routine CheckFinishAllTask();
  // One payment of a level's rewards, each with its flight.
  void ClaimReward(const RewardList& rewards);

  void OnClickStartBtn();
  void OnClickDecorationBtn();
  void OnClickTaskBtn();
  void OnClickSettingBtn();
  void LoadMergeScene();
  void CheckTaskNotification();
  void CheckShowStory_OpenRes2();
  void ShowRateUsPopup();
  void ShowRateUsPrefab() { ShowRateUsPopup(); }
  void ShowLoginPanel();
  void CallBackShowRelax();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Routine OnLoadingCompleted();
  void FollowUp(bool leveledUp);
  bool TryOpenShopOnce();
  // Each answers the furniture whose skin choice is to open, or 0.
  int LevelUp(const PlayerLevelData& finished);
  int RenovateFurniture(const PlayerLevelData& finished);
  bool GiveSecondBoardKey();
  void PlaceBackToBoardTutorial();
  Vec2 FlightStart() const;
  StateMachine* Machine() const;
};

}  // namespace mg
