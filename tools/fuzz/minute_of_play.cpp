/*
 * Plays a fixed script through a Driver by tapping and dragging named nodes, and compares the
 * wallet before and after shop deals. Player holds the gestures, and PlayAMinute and VisitShop
 * string them together. A gesture that finds nothing to touch does nothing and the script goes on,
 * so a run may cover only part of it. Boards and balances are read straight from the game's data,
 * but apart from scrolling the shop the script acts only by touch and by letting time pass.
 */
#include "tools/fuzz/minute_of_play.h"

#include <string>

#include "board/game_play_controller.h"
#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/ui/scroll_view.h"
#include "monetization/shop/shop_panel_controller.h"
#include "tools/drive/driver.h"
#include "tools/fuzz/fuzz_host.h"

namespace mg::fuzz {
namespace {

constexpr double kMinute = 60;
constexpr double kSettle = 0.5;
constexpr double kLongestAd = 40;
constexpr int kMostMerges = 4;
constexpr int kTapsPerGenerator = 3;
constexpr int kItemTypeGenerator = 2;
// What closes a popup or a tutorial's step without spending anything.
constexpr const char* kDismissals[] = {"Close", "Skip", "TapHere", "Ok", "Continue", "Claim"};
constexpr const char* kGiftVideos[] = {"Ad_ShopCoin", "Ad_ShopGem", "Ad_ShopEnergy"};
// The item offers: the first for a video, the next two for gems and the last three for coins.
constexpr const char* kVideoOffer = "Slot0";
constexpr const char* kGemOffers[] = {"Slot1", "Slot2"};
constexpr const char* kCoinOffers[] = {"Slot3", "Slot4", "Slot5"};
constexpr const char* kBox = "Box_102_5_1";

std::string CellName(Point point) { return std::to_string(point.X) + "_" + std::to_string(point.Y); }

// Plain members of one type, so that CheckPaid can take a currency as a pointer to member.
struct Wallet {
  int coins, gems, energy;
};

Wallet Held() { return {Data().Gold(), Data().Gem(), Data().Energy()}; }

class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver) {}

  bool Tap(std::string_view name) {
    // Callers use the result to tell whether a panel's button was there, so it must be false when
    // nothing was touched.
    if (!driver_.CanTap(name)) return false;
    driver_.Tap(name);
    driver_.Wait(kSettle);
    return true;
  }
  void Drag(std::string_view from, std::string_view to) {
    // Both ends must be reachable, or the drag is skipped without a word to the caller.
    if (!driver_.CanTap(from) || !driver_.CanTap(to)) return;
    driver_.Drag(from, to);
    driver_.Wait(kSettle);
  }
  void Dismiss() {
    // Closing one popup may uncover another whose button comes earlier in the list, so the whole
    // list is tried four times.
    for (int round = 0; round < 4; ++round) {
      for (const char* name : kDismissals) Tap(name);
    }
  }

  // A free item onto its like, which may be in a cobweb.
  void MergePairs() {
    Dismiss();
    int merges = 0;
    // Walks a copy of the list, since each merge changes the board itself.
    const ItemList items = Board();
    for (size_t i = 0; i < items.size() && merges < kMostMerges; ++i) {
      if (!items[i]->CanMove() || !items[i]->CanMerge()) continue;
      for (size_t j = 0; j < items.size(); ++j) {
        // The target need not be movable, only mergeable and of the same ID. An item is never
        // paired with itself.
        if (j == i || items[i]->ID != items[j]->ID || !items[j]->CanMerge()) continue;
        Drag(CellName(items[i]->Point), CellName(items[j]->Point));
        // Counts attempts: a drag skipped because an end was covered still uses up one of the
        // four.
        ++merges;
        break;
      }
    }
  }
  void TapGenerators() {
    Dismiss();
    for (const ItemPtr& item : Board()) {
      const ItemDataBase* row = Data().GetItemDataBase(item->ID);
      // An ID with no row in the item table is passed over.
      if (!row || row->ItemType != kItemTypeGenerator) continue;
      for (int tap = 0; tap < kTapsPerGenerator; ++tap) Tap(CellName(item->Point));
    }
  }
  void StoreAndTakeOut() {
    Dismiss();
    for (const ItemPtr& item : Board()) {
      if (!item->CanMove()) continue;
      Drag(CellName(item->Point), "Storage");
      // One item is enough, so the loop ends after the first that can move, whether or not the
      // drag went through.
      break;
    }
    if (Tap("Storage")) {
      Tap("Stored");
      Tap("Close");
    }
  }

  // Brings the button of a row of the open shop into view and taps it.
  bool TapInShop(std::string_view row, std::string_view button) {
    const auto shop = ShopPanelController::Instance();
    Node* found = shop ? shop->node().Find(row) : nullptr;
    if (!found) return false;
    shop->verticalScrollbar->ScrollTo(*found, 0.5f);
    driver_.Wait(0.1);
    // Naming the row as an ancestor picks this row's button among others of the same name. The
    // short wait above lets the scrolling take effect before the tap looks for it.
    return Tap(std::string(row) + "/" + std::string(button));
  }
  // Watches a video that was asked for to its end, and closes what it paid.
  void WatchVideo() {
    // If no video can be closed within 40 seconds, the method returns and leaves the screen as it
    // is.
    if (!driver_.WaitUntil([this] { return driver_.CanTap("TestAd/Continue"); }, kLongestAd)) return;
    Tap("TestAd/Continue");
    if (driver_.WaitUntil([this] { return driver_.CanTap("RewardPopup/Close"); }, 2))
      Tap("RewardPopup/Close");
    driver_.Wait(1);
  }

 private:
  static ItemList Board() { return Data().GetGameData().Board(Data().CurrentBoard); }

  Driver& driver_;
};

void CheckPaid(const Wallet& before, std::string_view what, int Wallet::* paidIn = nullptr) {
  const Wallet after = Held();
  for (int Wallet::* currency : {&Wallet::coins, &Wallet::gems, &Wallet::energy}) {
    // The currency paid in may not rise, and the others may not fall. Buying with gems from 100
    // coins, 50 gems and 20 energy may leave 100, 40 and 20, but 90 coins would fail. With a null
    // paidIn no currency matches, so none may fall. An unchanged wallet passes, which covers a
    // purchase that was refused.
    if (currency == paidIn ? after.*currency > before.*currency : after.*currency < before.*currency) {
      Fail(std::string(what) + " took from the wallet, or paid in what it was bought with");
    }
  }
}

}  // namespace

bool HasLoaded(const char* scene) {
  const auto scenes = SceneController::Instance();
  // The board's scene needs more than the others: its controller must exist and be initialised.
  // The string_view makes the comparison go by characters rather than by address.
  return scenes && scenes->currentScene == scene && !scenes->isLoading &&
         (scene != std::string_view(scene::kMerge) ||
          (GamePlayController::Instance() && GamePlayController::Instance()->isInit));
}

void PlayAMinute(Driver& driver) {
  Player player(driver);
  player.Dismiss();
  if (player.Tap("Tasks")) {
    player.Tap("Finish");
    player.Dismiss();
  }
  player.Tap("Play");
  // A board that does not open within 10 seconds ends the minute early, which is not a failure.
  if (!driver.WaitUntil([] { return HasLoaded(scene::kMerge) && GamePlayController::Instance(); }, 10))
    return;
  driver.Wait(1);
  player.Dismiss();
  player.MergePairs();
  player.TapGenerators();
  player.StoreAndTakeOut();
  player.Tap("Serve");
  player.Tap("Queue");
  player.Dismiss();
  if (player.Tap("Energy")) player.Tap("BuyWithGems");
  player.Dismiss();
  // Half a minute passes untouched before the second round of merges.
  driver.Wait(kMinute / 2);
  player.MergePairs();
  if (player.Tap("Home")) driver.WaitUntil([] { return HasLoaded(scene::kDecoration); }, 10);
  player.Dismiss();
  if (player.Tap("Tasks")) player.Dismiss();
}

void VisitShop(Driver& driver) {
  Player player(driver);
  // The shop may already be open, and then nothing is dismissed, as that could close it.
  if (!ShopPanelController::Instance()) {
    player.Dismiss();
    if (!player.Tap("Shop")) return;
  }
  const auto watch = [&](const char* row, const char* button) {
    // The balance is taken before each deal, so that what one deal paid cannot hide what the next
    // one takes.
    const Wallet before = Held();
    if (!player.TapInShop(row, button)) return;
    player.WatchVideo();
    CheckPaid(before, row);
  };
  for (const char* row : kGiftVideos) watch(row, "Watch");
  watch(kVideoOffer, "Watch");
  const auto buy = [&](const char* row, int Wallet::* paidIn) {
    const Wallet before = Held();
    if (!player.TapInShop(row, "Buy")) return;
    if (driver.WaitUntil([&] { return driver.CanTap("RewardPopup/Close"); }, 2))
      player.Tap("RewardPopup/Close");
    // The check runs even if no reward popup came, so a purchase that took the wrong currency
    // without paying out is caught too.
    CheckPaid(before, row, paidIn);
  };
  for (const char* row : kGemOffers) buy(row, &Wallet::gems);
  for (const char* row : kCoinOffers) buy(row, &Wallet::coins);
  buy(kBox, &Wallet::coins);
  player.Tap("Shop/Close");
}

}  // namespace mg::fuzz
