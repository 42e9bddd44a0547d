// The whole game with a returning player of the test's chosen level, past the tutorials, on the home screen
// or the board. Purchases go through the store's test sheet and videos through the test ad, by touches.
#pragma once

#include "core/scenes/scene_controller.h"
#include "engine/host/prefs.h"
#include "tests/support/board_test.h"

namespace mg {

class OfferTest : public BoardTest {
 protected:
  OfferTest() { Put("0_0", "1_2_4"); }  // A save with an empty board is not a valid one.

  void OpenHome(int level) {
    save.Level = level;
    OpenBoard();
    GoHome();
  }
  void OpenBoardAt(int level) {
    save.Level = level;
    OpenBoard();
  }
  void GoHome() {
    SceneController::Instance()->LoadScene(scene::kDecoration, true, true);
    RunUntil([] {
      const auto scenes = SceneController::Instance();
      return scenes->currentScene == scene::kDecoration && !scenes->isLoading;
    });
    RunFor(1);
    // The starter pack opens by itself once a launch.
    if (CanTap("StarterPackPanel/Close")) {
      Tap("StarterPackPanel/Close");
      RunFor(0.5);
    }
  }
  // Taps the product's button and answers the store's sheet.
  void Buy(const std::string& productId, const char* answer = "ConfirmPurchase") {
    WaitFor("Buy_" + productId);
    Tap("Buy_" + productId);
    WaitFor(std::string("TestPurchase/") + answer);
    Tap(std::string("TestPurchase/") + answer);
    RunFor(0.5);
  }
  void CollectRewards() {
    WaitFor("RewardPopup/Close");
    Tap("RewardPopup/Close");
    RunFor(0.5);
  }
  // Closes the test ad before its countdown has run out.
  void SkipVideo() {
    WaitFor("TestAd/Close");
    Tap("TestAd/Close");
    RunFor(0.5);
  }

  static int Gold() { return Data().Gold(); }
  static int Gems() { return Data().Gem(); }
  static int Energy() { return Data().Energy(); }
  static int Bought(const std::string& productId) {
    const KeyValue* count = FindKey(Saved().ListIAP, productId);
    return count ? count->GetValueToInt() : 0;
  }
  static float Spent() { return Prefs::GetFloat("total_spended"); }
  static std::vector<std::string> Queued() {
    std::vector<std::string> ids;
    for (const ItemPtr& item : Saved().ListItemInQueue) ids.push_back(item->ID);
    return ids;
  }
};

}  // namespace mg
