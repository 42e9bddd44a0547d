/*
 * Drives the shop through its interface, from the board to the popup that hands over a reward, and
 * checks balances, the item queue, preferences and sent events. Most journeys open the board and
 * the shop, tap a row, let a video or purchase finish, collect, and compare the result with
 * figures read beforehand. The starting state goes into the save, options and overlaid tables
 * before the board opens, while later changes are made on the running game. Restarts then show
 * what was really stored and not merely held in memory.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

#include "core/helpers/tool_helper.h"
#include "core/rewards/reward_values.h"
#include "engine/host/prefs.h"
#include "engine/host/settings.h"
#include "engine/ui/scroll_view.h"
#include "meta/missions/daily_missions_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/video_button.h"
#include "monetization/shop/boxes_shop_element.h"
#include "monetization/shop/daily_offer_element.h"
#include "monetization/shop/gem_coin_shop_element.h"
#include "monetization/shop/item_freebies_controller.h"
#include "monetization/shop/item_freebies_element.h"
#include "monetization/shop/shop_panel_controller.h"
#include "monetization/shop/shop_rules.h"
#include "tests/support/board_test.h"
#include "ui/hud/game_play_state.h"

namespace mg {
namespace {

using testing::Contains;
using testing::Not;

class ShopJourney : public BoardTest {
 protected:
  // Runs before each test body, so a test can still replace the level through "save" as long as it
  // does so before OpenBoard. Once the game runs, levels are changed through Saved() instead.
  ShopJourney() {
    Put("0_0", "1_2_4");
    save.Level = 20;
  }

  // Valid only while the shop is open, since Instance() is null once it has closed. References
  // taken from it must be fetched again after each reopening.
  static ShopPanelController& Shop() { return *ShopPanelController::Instance(); }
  static const GemCoinShopElement& VideoSlot(std::string_view name) {
    return *Shop().node().Find(name)->Get<GemCoinShopElement>();
  }

  void OpenShop() {
    Tap("Shop");
    RunFor(0.5);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(ShopPanelController::Instance());
  }
  // Brings a row of the shop into view, and taps it or one of its buttons.
  void TapInShop(std::string_view row, std::string_view button = {}) {
    Node* found = Shop().node().Find(row);
    // Throwing ends the whole test at a misspelt or absent row, which an ASSERT in a helper could
    // not do, and keeps the null pointer from being used below.
    if (!found) throw DriverError(fmt::format("the shop has no {}", row));
    Shop().verticalScrollbar->ScrollTo(*found, 0.5f);
    RunFor(0.1);
    // Many rows have a button called "Buy" or "Watch", so the row's name goes in front, as in
    // "Slot3/Buy". Without a button the row itself is tapped, as with "RefreshForGems".
    Tap(button.empty() ? std::string(row) : fmt::format("{}/{}", row, button));
  }
  // Needed after every paid claim: the popup has to be closed before the next tap on the shop, and
  // the pause lets the reward settle before balances are read.
  void Collect() {
    WaitFor("RewardPopup/Close");
    Tap("RewardPopup/Close");
    RunFor(1.5);
  }
  // What no failed purchase may change.
  struct Wallet {
    // The queue is compared by its length alone; tests that care which item arrived ask IsQueued
    // as well.
    int coins, gems, energy;
    size_t queued;
    bool operator==(const Wallet&) const = default;
  };
  static Wallet Held() {
    return {Data().Gold(), Data().Gem(), Data().Energy(), Saved().ListItemInQueue.size()};
  }
  static bool IsQueued(const std::string& id) {
    return std::ranges::any_of(Saved().ListItemInQueue, [&](const ItemPtr& item) { return item->ID == id; });
  }
  void RestartOnBoard() {
    Restart();
    EnterBoard();
  }
  // How often "ads_show" has been sent for that source.
  int ShowsOf(const std::string& source) const {
    return static_cast<int>(std::ranges::count_if(Events("ads_show"), [&](const nlohmann::json& shown) {
      return shown.value("source", "") == source;
    }));
  }
};

TEST_F(ShopJourney, TheShopOpensFromTheTopBarAtItsTopAndClosesAgain) {
  OpenBoard();
  OpenShop();
  EXPECT_EQ(Shop().verticalScrollbar->Offset(), 0);
  // Scrolling away first gives the second opening something to undo; otherwise an offset of 0
  // would prove nothing.
  Shop().verticalScrollbar->SetOffset(900);
  Tap("Shop/Close");
  RunFor(0.5);
  EXPECT_FALSE(ShopPanelController::Instance());
  OpenShop();
  EXPECT_EQ(Shop().verticalScrollbar->Offset(), 0) << "whatever the region asked for";
}

TEST_F(ShopJourney, APlayerShortOfGemsLandsWhereGemsAreSold) {
  OpenBoard();
  OpenShop();
  Shop().MoveShopGem();
  RunFor(0.1);
  const Rect view = Shop().verticalScrollbar->node().WorldRect();
  const Rect gems = Shop().gemsSection->WorldRect();
  EXPECT_GE(gems.min.y, view.min.y - 1);
  EXPECT_LT(gems.min.y, view.min.y + 1) << "the gems' section at the top of the view";
}

TEST_F(ShopJourney, EachBandShowsItsOwnSuppliesAndBundle) {
  // Both edges of the bands are covered, 13 against 14 and 31 against 32, the same limits that the
  // rules' own test sets for BandOf.
  const struct {
    int level;
    const char *group, *bundle;
  } bands[] = {{6, "DailySupplies0", "bundle_1"},  {13, "DailySupplies0", "bundle_1"},
               {14, "DailySupplies1", "bundle_2"}, {31, "DailySupplies1", "bundle_2"},
               {32, "DailySupplies2", "bundle_3"}, {40, "DailySupplies2", "bundle_3"}};
  OpenBoard();
  for (const auto& [level, group, bundle] : bands) {
    // The level changes under a running game, so the shop is closed and opened again for each row
    // to be set up for the new band.
    Saved().Level = level;
    OpenShop();
    EXPECT_TRUE(Shop().node().Find(group)->IsActive()) << "level " << level;
    EXPECT_TRUE(Shop().node().Find(bundle)->IsActive()) << "level " << level;
    int groupsShown = 0;
    for (const char* each : {"DailySupplies0", "DailySupplies1", "DailySupplies2"})
      groupsShown += Shop().node().Find(each)->IsActive();
    EXPECT_EQ(groupsShown, 1);
    Tap("Shop/Close");
    RunFor(0.5);
  }
}

TEST_F(ShopJourney, TheLateBandGivesWayStageByStageAsChestsAreClaimed) {
  save.Level = 40;
  OpenBoard();
  // Joins the names of all visible stages. Two stages shown at once would give a longer string
  // that equals none of the expected names, so each comparison also proves that the others are
  // hidden.
  const auto shownStage = [&] {
    OpenShop();
    std::string shown;
    for (const char* stage : {"DailySupplies2_21", "DailySupplies2_22", "DailySupplies2_23"})
      if (Shop().node().Find(stage)->IsActive()) shown += stage;
    Tap("Shop/Close");
    RunFor(0.5);
    return shown;
  };
  EXPECT_EQ(shownStage(), "DailySupplies2_21");
  // A claim is marked by the day of the year under the chest's key. Writing today's number stands
  // in for claiming the chest, and the next opening moves on by one stage.
  Prefs::SetInt("Ad_EnergyChest", host().Clock().Now().DayOfYear());
  EXPECT_EQ(shownStage(), "DailySupplies2_22");
  Prefs::SetInt("Ad_EnergyChest_2_22", host().Clock().Now().DayOfYear());
  EXPECT_EQ(shownStage(), "DailySupplies2_23");
}

// Whatever its rows are named, a band whose free and video supplies have all been claimed leaves the board's
// shop badge nothing to ask for.
TEST_F(ShopJourney, ClaimingABandsSuppliesClearsTheBoardsShopBadge) {
  const auto badge = [] { return GamePlayState::Current()->dailyOfferNotification->IsActive(); };
  // Claims one row at a time and then gathers the rows afresh, because a claim can bring another
  // stage into view and change which rows count. Rows sold for coins, hidden rows and rows already
  // claimed today are passed over. The outer loop ends after a full pass that claims nothing.
  const auto claimShownSupplies = [&] {
    for (bool claimed = true; claimed;) {
      claimed = false;
      for (DailyOfferElement* row : Shop().node().GetAllInChildren<DailyOfferElement>()) {
        if (row->claim == DailyOfferElement::Claim::Coins || !row->node().IsShown() ||
            shop::IsClaimedToday(row->adsName))
          continue;
        const bool free = row->claim == DailyOfferElement::Claim::Free;
        TapInShop(row->adsName, free ? "Claim" : "Watch");
        if (!free) WatchVideo();
        Collect();
        claimed = true;
        break;
      }
    }
  };
  OpenBoard();
  for (const int level : {6, 13, 14, 31, 32, 40}) {
    Saved().Level = level;
    // The day away lets the claims made at the previous level lapse, so the badge has something to
    // ask for again before each round.
    Away(kSecondsPerDay);
    RunFor(16);
    EXPECT_TRUE(badge()) << "level " << level;
    OpenShop();
    claimShownSupplies();
    Tap("Shop/Close");
    RunFor(0.5);
    EXPECT_FALSE(badge()) << "level " << level;
  }
}

TEST_F(ShopJourney, TheFreeSupplyIsPaidOnceADayAndKeptAfterARestart) {
  OpenBoard();
  OpenShop();
  EXPECT_TRUE(Shop().pigNotification.front()->IsActive());
  TapInShop("Get_Free", "Claim");
  Collect();
  EXPECT_TRUE(IsQueued("205_7_1"));
  EXPECT_FALSE(Shop().pigNotification.front()->IsActive());
  EXPECT_FALSE(CanTap("Get_Free/Claim"));
  EXPECT_THAT(Texts(), Contains("0 left"));
  Tap("Shop/Close");
  RunFor(0.5);

  // Two things must survive the restart: the parcel in the queue and the mark that today's claim
  // is used up. Losing only the mark would let the player claim twice in a day.
  RestartOnBoard();
  EXPECT_TRUE(IsQueued("205_7_1"));
  OpenShop();
  EXPECT_FALSE(CanTap("Get_Free/Claim"));
  Tap("Shop/Close");
  RunFor(0.5);

  Away(kSecondsPerDay);
  OpenShop();
  TapInShop("Get_Free", "Claim");
  Collect();
  // The first parcel is still queued, so IsQueued would be true even if the second claim paid
  // nothing. Counting to 2 tells the two claims apart.
  EXPECT_EQ(
      std::ranges::count_if(Saved().ListItemInQueue, [](const auto& item) { return item->ID == "205_7_1"; }),
      2);
}

TEST_F(ShopJourney, RowsPayWhatTheyShowAndTheSaveKeepsIt) {
  save.Level = 20;
  OpenBoard();
  Data().SetGold(1000);
  Data().SetGem(300);
  OpenShop();

  const int coinsBefore = Data().Gold();
  // Read before buying, because each box raises the price by 15 and the old price is the one that
  // is charged. If the first box costs 60, the coins run 1000 - 60 + 3200 - 120 = 4020, and the
  // gems 300 - 100 = 200.
  const int boxPrice = FindObject<BoxesShopElement>()->Price();
  TapInShop("Box_102_5_1", "Buy");
  Collect();
  EXPECT_EQ(Data().Gold(), coinsBefore - boxPrice);
  EXPECT_TRUE(IsQueued("102_5_1"));
  EXPECT_EQ(FindObject<BoxesShopElement>()->Price(), boxPrice + 15);

  TapInShop("Coins_2", "Buy");
  Collect();
  EXPECT_EQ(Data().Gem(), 200);
  EXPECT_EQ(Data().Gold(), coinsBefore - boxPrice + 3200);

  TapInShop("Daily_Chest", "Buy");
  Collect();
  EXPECT_TRUE(IsQueued("107_6_1"));
  EXPECT_EQ(Data().Gold(), coinsBefore - boxPrice + 3200 - 120);

  const Wallet paid = Held();
  RestartOnBoard();
  EXPECT_EQ(Held(), paid);
  OpenShop();
  EXPECT_EQ(FindObject<BoxesShopElement>()->Price(), boxPrice + 15) << "the count of boxes outlives the run";
}

TEST_F(ShopJourney, ClosingLeadsToTheRelaxCornerAtMostEveryHalfHourAndNeverAfterAClaim) {
  save.DoneTasks = {"0_1_9"};
  OpenBoard();
  // Reports whether the corner appeared, and closes it if so, which leaves the board free for the
  // next OpenShop.
  const auto closeShop = [&] {
    Tap("Shop/Close");
    RunFor(0.5);
    const bool relaxed = IsShown("RelaxCorner");
    if (relaxed) {
      Tap("RelaxCorner/Close");
      RunFor(0.5);
    }
    return relaxed;
  };
  OpenShop();
  EXPECT_TRUE(closeShop());
  OpenShop();
  EXPECT_FALSE(closeShop()) << "not again so soon";
  // 1900 seconds is past the half hour of 1800, so the wait no longer holds the corner back and
  // only the claim can explain its absence.
  Away(1900);
  OpenShop();
  TapInShop("Get_Free", "Claim");
  Collect();
  EXPECT_FALSE(closeShop()) << "a claim ends the offer";
  // The visit with a claim must not have used up the turn: the next close, without a claim, shows
  // the corner at once.
  OpenShop();
  EXPECT_TRUE(closeShop());
}

TEST_F(ShopJourney, TooFewCoinsOrGemsChangeNothing) {
  // Each case is short in the currency that its row asks for and has plenty of the other. The box
  // is tried with 59 coins against 60, the chest with 119 against 120 and the restock with 19 gems
  // against 20, so a limit that is off by one would show.
  const struct {
    const char* row;
    const char* button;
    int coins, gems;
  } cases[] = {
      {"Box_102_5_1", "Buy", 59, 100}, {"Daily_Chest", "Buy", 119, 100}, {"Coins_1", "Buy", 100, 19},
      {"RefreshForGems", "", 100, 19}, {"Slot1", "Buy", 100, 1},         {"Slot3", "Buy", 1, 100},
  };
  OpenBoard();
  for (const auto& [row, button, coins, gems] : cases) {
    Data().SetGold(coins);
    Data().SetGem(gems);
    OpenShop();
    // The wallet does not cover the offers themselves. Comparing a stored offer catches a restock
    // that is refused payment but draws new items all the same.
    const std::string offers = Prefs::GetString(ItemFreebiesController::OfferKey(3));
    const Wallet before = Held();
    TapInShop(row, button);
    RunFor(0.5);
    EXPECT_EQ(Held(), before) << row;
    EXPECT_FALSE(IsShown("RewardPopup")) << row;
    EXPECT_EQ(Prefs::GetString(ItemFreebiesController::OfferKey(3)), offers) << row;
    Tap("Shop/Close");
    RunFor(0.5);
  }
}

TEST_F(ShopJourney, AVideoSlotPaysTheAmountItShowedAndAnEarlyCloseNothing) {
  OpenBoard();
  OpenShop();
  // Taken before either video starts, so that the payment is measured against what the player saw
  // and not against an amount drawn later.
  const int shown = VideoSlot("Ad_ShopCoin").StoredAmount();
  ASSERT_GE(shown, 40);
  EXPECT_THAT(Texts(), Contains("x" + std::to_string(shown)));
  const Wallet before = Held();

  TapInShop("Ad_ShopCoin", "Watch");
  WaitFor("TestAd/Close");
  Tap("TestAd/Close");
  RunFor(0.5);
  EXPECT_EQ(Held(), before);
  EXPECT_EQ(VideoSlot("Ad_ShopCoin").StoredAmount(), shown);

  TapInShop("Ad_ShopCoin", "Watch");
  WatchVideo();
  Collect();
  EXPECT_EQ(Data().Gold(), before.coins + shown);
  // Two videos were started and the count is 1, so the one closed early was not counted as a view.
  EXPECT_EQ(AdsController::Instance()->GetAdsDataByName("Ad_ShopCoin").adsCount, 1);
  EXPECT_EQ(Shop().node().Find("Ad_ShopCoin")->Find("Watch")->Get<VideoButton>()->GetState(),
            VideoButton::State::CoolingDown);
  RestartOnBoard();
  EXPECT_EQ(Data().Gold(), before.coins + shown);
}

TEST_F(ShopJourney, AClaimIsPaidWhenTheShopClosesDuringTheWait) {
  options.settingsJson = R"({"sandbox": {"rewarded": "fail"}})";
  save.Level = 6;
  OpenBoard();
  OpenShop();
  const Wallet before = Held();
  TapInShop(shop::kEnergyChest, "ForGems");
  // Unchanged gems prove that the claim is still waiting when the shop is destroyed on the next
  // line. Had it been paid already, the test would say nothing about a shop that closes during the
  // wait.
  EXPECT_EQ(Data().Gem(), before.gems) << "the gems go with the grant, after a short wait";
  Shop().node().Destroy();
  RunFor(0.5);
  EXPECT_FALSE(ShopPanelController::Instance());
  EXPECT_EQ(Data().Gem(), before.gems - 10);
  EXPECT_TRUE(IsQueued("201_7_1"));
  // The cost and the chest have to be saved together; after the restart neither may have been
  // rolled back.
  RestartOnBoard();
  EXPECT_EQ(Data().Gem(), before.gems - 10);
  EXPECT_TRUE(IsQueued("201_7_1"));
}

TEST_F(ShopJourney, GemsBoughtForMoneyArriveAndAFailedPurchaseChangesNothing) {
  OpenBoard();
  OpenShop();
  const Wallet before = Held();
  Settings::Overlay(R"({"sandbox": {"store": "fail"}})");
  TapInShop("gems_1", "Buy_gems_1");
  RunFor(1);
  EXPECT_EQ(Held(), before);
  EXPECT_FALSE(IsShown("RewardPopup"));
  Tap("MessagePanel/Ok");

  // Replaces the failure set above, so the same button now leads to a purchase that succeeds
  // within the same visit.
  Settings::Overlay(R"({"sandbox": {"store": ""}})");
  WaitFor("Buy_gems_1");
  Tap("Buy_gems_1");
  WaitFor("ConfirmPurchase");
  Tap("ConfirmPurchase");
  Collect();
  EXPECT_EQ(Data().Gem(), before.gems + 50);

  WaitFor("Buy_gems_2");
  Tap("Buy_gems_2");
  WaitFor("ConfirmPurchase");
  // The shop goes while the confirmation is still open, so the grant cannot depend on the panel
  // that started the purchase. The 160 gems must arrive on top of the first 50.
  Shop().node().Destroy();
  RunFor(0.1);
  Tap("ConfirmPurchase");
  Collect();
  EXPECT_EQ(Data().Gem(), before.gems + 50 + 160) << "a purchase completed after its shop has gone";
  RestartOnBoard();
  EXPECT_EQ(Data().Gem(), before.gems + 50 + 160);
}

// The grant and the report of the completed purchase each send a revenue event, under tokens of their own.
TEST_F(ShopJourney, APurchaseSendsTwoRevenueEventsUnderTheirTwoTokens) {
  OpenBoard();
  OpenShop();
  TapInShop("gems_1", "Buy_gems_1");
  WaitFor("ConfirmPurchase");
  Tap("ConfirmPurchase");
  Collect();
  std::vector<std::string> tokens;
  std::ifstream file(folder.Path() + "/sandbox/attribution.jsonl");
  // Each line is a JSON record of its own. The check for "event" has to come first, since
  // operator[] on a const json must not be given a missing key. Events whose revenue is null are
  // left out.
  for (std::string line; std::getline(file, line);) {
    const auto record = nlohmann::json::parse(line);
    if (!record.contains("event") || record["event"]["revenue"].is_null()) continue;
    tokens.push_back(record["event"]["token"]);
    EXPECT_GT(record["event"]["revenue"]["amount"].get<double>(), 0) << line;
  }
  // Comparing whole lists fixes the number of revenue events and their order as well as their
  // tokens.
  EXPECT_EQ(tokens, (std::vector<std::string>{Settings::GetString("attribution.purchaseRevenue"),
                                              Settings::GetString("attribution.completedPurchaseRevenue")}));
  // If both settings held the same token, the comparison above would still pass, so the difference
  // is checked by itself.
  EXPECT_NE(tokens.front(), tokens.back());
}

TEST_F(ShopJourney, ItemOffersAreKeptUntilNoonAndCountTheirLimit) {
  OpenBoard();
  OpenShop();
  std::vector<std::string> drawn;
  for (int slot = 0; slot < shop::kFreebieSlots; ++slot)
    drawn.push_back(Prefs::GetString(ItemFreebiesController::OfferKey(slot)));
  EXPECT_THAT(drawn, Each(Not(testing::IsEmpty())));

  Data().SetGold(1000);
  TapInShop("Slot3", "Buy");
  Collect();
  EXPECT_TRUE(IsQueued(drawn[3]));
  // One piece has just been bought, so the limit is what remains plus one. The label counts pieces
  // bought, not pieces left: with 4 of 5 remaining it reads "1/5".
  const int limit = Prefs::GetInt(ItemFreebiesController::RemainKey(3)) + 1;
  EXPECT_THAT(Texts(), Contains(fmt::format("1/{}", limit)));
  Tap("Shop/Close");
  RunFor(0.5);

  RestartOnBoard();
  OpenShop();
  EXPECT_EQ(Prefs::GetString(ItemFreebiesController::OfferKey(3)), drawn[3])
      << "10:00 stays in the morning half";
  EXPECT_EQ(Prefs::GetInt(ItemFreebiesController::RemainKey(3)), limit - 1);
  Tap("Shop/Close");
  RunFor(0.5);

  // From 10:00 this leads to about 12:30, into the other half of the same day.
  Away(2.5 * kSecondsPerHour);
  OpenShop();
  // A new draw may happen to pick the same item again, so the test looks for the count being back
  // at its full limit instead of for a different ID.
  EXPECT_EQ(Prefs::GetInt(ItemFreebiesController::RemainKey(3)),
            FindObject<ItemFreebiesController>()->itemElements[3]->itemData->Limit)
      << "past noon the offers are drawn anew";
}

TEST_F(ShopJourney, AShortTableLeavesSlotsEmptyAndAnOfferThatIsGoneIsDrawnAnew) {
  OverlayAsset("tables/Shop_Item_Config.json", R"([
    {"ID": "2_1_3", "Cost": [{"Key": "Coin", "Value": "32"}, {"Key": "Gem", "Value": "2"}], "Ads": 1,
     "Type_ID": 2, "LevelThreshold": 1, "Limit": 5},
    {"ID": "3_1_2", "Cost": [{"Key": "Coin", "Value": "16"}], "Ads": 0, "Type_ID": 3, "LevelThreshold": 1,
     "Limit": 5}])");
  OpenBoard();
  // The stored state has to pass for a current draw: the reset version matches and the timestamp
  // is now. The unknown ID in slot 4 is then the only reason left to draw again. All the other
  // slots hold "3_1_2", so finding "2_1_3" in slots 0 and 1 shows that the draw replaced every
  // slot and not just the lost one.
  Prefs::SetInt(ItemFreebiesController::kResetKey, ItemFreebiesController::kResetVersion);
  Prefs::SetFloat(ItemFreebiesController::ITEM_FREE_TIMESTAMP,
                  static_cast<float>(ToolHelper::ConvertToUnixTimeNow()));
  for (int slot = 0; slot < shop::kFreebieSlots; ++slot)
    Prefs::SetString(ItemFreebiesController::OfferKey(slot), slot == 4 ? "99_1_1" : "3_1_2");
  OpenShop();
  const auto& market = *FindObject<ItemFreebiesController>();
  // Both rows have a coin price, so either may land in a coin slot.
  EXPECT_THAT(Prefs::GetString(ItemFreebiesController::OfferKey(4)), testing::AnyOf("2_1_3", "3_1_2"))
      << "a lost id calls for a draw";
  EXPECT_EQ(market.itemElements[0]->itemData->ID, "2_1_3");
  EXPECT_EQ(market.itemElements[1]->itemData->ID, "2_1_3");
  EXPECT_FALSE(market.itemElements[2]->itemData) << "one gem row for two gem slots";
  EXPECT_TRUE(market.itemElements[2]->emptyLook->IsActive());
  // Brought into view first, so that its buttons being out of reach cannot be put down to
  // scrolling.
  Shop().verticalScrollbar->ScrollTo(market.itemElements[2]->node(), 0.5f);
  RunFor(0.1);
  EXPECT_FALSE(CanTap("Slot2/Buy") || CanTap("Slot2/Watch") || CanTap("Slot2/Info"));
  Tap("Shop/Close");
  RunFor(0.5);

  // A slot left empty by a draw must not be taken for a lost offer, or each opening would draw
  // again.
  OpenShop();
  EXPECT_FALSE(FindObject<ItemFreebiesController>()->itemElements[2]->itemData)
      << "and stays so until the next draw";
  EXPECT_EQ(Prefs::GetString(ItemFreebiesController::OfferKey(2)), "");
}

// The preferences are outside input: a count left that no draw gives is held within the offer's limit.
TEST_F(ShopJourney, AnOffersCountLeftIsHeldWithinItsLimit) {
  OverlayAsset("tables/Shop_Item_Config.json", R"([
    {"ID": "2_1_3", "Cost": [{"Key": "Coin", "Value": "32"}, {"Key": "Gem", "Value": "2"}], "Ads": 1,
     "Type_ID": 2, "LevelThreshold": 1, "Limit": 3}])");
  OpenBoard();
  Data().SetGold(1000);
  // As a current draw, the offers are kept and only their counts are corrected. A new draw would
  // set slot 3 back to 3 pieces and hide the difference.
  Prefs::SetInt(ItemFreebiesController::kResetKey, ItemFreebiesController::kResetVersion);
  Prefs::SetFloat(ItemFreebiesController::ITEM_FREE_TIMESTAMP,
                  static_cast<float>(ToolHelper::ConvertToUnixTimeNow()));
  for (int slot = 0; slot < shop::kFreebieSlots; ++slot)
    Prefs::SetString(ItemFreebiesController::OfferKey(slot), "2_1_3");
  // The two extremes go to opposite ends of the range from 0 to the limit of 3: the lowest int
  // becomes 0 and the highest becomes 3. As the labels count purchases, they read "3/3" for the
  // slot that is sold out and "0/3" for the full one.
  Prefs::SetInt(ItemFreebiesController::RemainKey(3), std::numeric_limits<int>::min());
  Prefs::SetInt(ItemFreebiesController::RemainKey(4), std::numeric_limits<int>::max());
  OpenShop();
  const auto& market = *FindObject<ItemFreebiesController>();
  EXPECT_EQ(Prefs::GetInt(ItemFreebiesController::RemainKey(3)), 0);
  EXPECT_FALSE(market.itemElements[3]->coinBtn->IsInteractable()) << "sold out";
  EXPECT_EQ(Prefs::GetInt(ItemFreebiesController::RemainKey(4)), 3);
  EXPECT_EQ(market.itemElements[3]->amountLeft->GetText(), "3/3");
  EXPECT_EQ(market.itemElements[4]->amountLeft->GetText(), "0/3");

  TapInShop("Slot4", "Buy");
  Collect();
  EXPECT_EQ(Prefs::GetInt(ItemFreebiesController::RemainKey(4)), 2);
  EXPECT_EQ(Data().Gold(), 1000 - 32);
}

// A remote table of item offers that names an item the game lacks, or a price that is no price, gives way to
// the shipped table as a whole.
TEST_F(ShopJourney, RemoteItemOffersBeyondWhatTheShopSellsGiveWayToTheShippedOnes) {
  const auto offering = [](const char* id, const char* coins) {
    return nlohmann::json::array(
        {{{"ID", id},
          {"Cost", {{{"Key", "Coin"}, {"Value", coins}}, {{"Key", "Gem"}, {"Value", "2"}}}},
          {"Ads", 1},
          {"Type_ID", 2},
          {"LevelThreshold", 1},
          {"Limit", 5}}});
  };
  const auto shipped =
      FromJson<std::vector<ShopItemConfig>>(ReadAsset("tables/Shop_Item_Config.json").value());
  // The first table fails on its ID alone, as its price of 16 is sound. The others name an item
  // that is sold and fail on the price: negative, not a number, and zero.
  const nlohmann::json cases[] = {offering("999_9_9", "16"), offering("2_1_3", "-100000"),
                                  offering("2_1_3", "x"), offering("2_1_3", "0")};
  bool launched = false;
  for (const nlohmann::json& table : cases) {
    SCOPED_TRACE(table.dump());
    // Served, and active from an earlier launch, so that the fetch at the start keeps it.
    for (const char* file : {"sandbox/remote_config.json", "sandbox/remote_config_active.json"})
      folder.Write(file, nlohmann::json{{"Shop_Item_Config", table.dump()}}.dump());
    // std::exchange returns the old value, so the first table is met by a fresh start and each
    // later one by a restart. Either way the files are written before the game reads them.
    if (std::exchange(launched, true)) {
      RestartOnBoard();
    } else {
      OpenBoard();
    }
    // Offers kept from the previous round would be shown again without a draw. Deleting them
    // forces one from the table now in use.
    for (int slot = 0; slot < shop::kFreebieSlots; ++slot)
      Prefs::DeleteKey(ItemFreebiesController::OfferKey(slot));
    OpenShop();
    for (const auto& slot : FindObject<ItemFreebiesController>()->itemElements) {
      ASSERT_TRUE(slot->itemData);
      EXPECT_THAT(shipped, Contains(*slot->itemData));
    }
    // Read at each opening of the shop, which may also open by itself at the start.
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(
                    Not(testing::IsEmpty()),
                    Each(testing::HasSubstr("The remote table Shop_Item_Config lacks what the game needs"))));
    Tap("Shop/Close");
    RunFor(0.5);
  }
}

// Player classes whose placements allow a number of views that no count meets give way to the shipped ones.
TEST_F(ShopJourney, PlayerClassesWithAQuotaBeyondCountingGiveWayToTheShippedOnes) {
  auto classes = nlohmann::json::parse(ReadAsset("tables/Player_Classify_Data.json").value());
  for (auto& placements : classes["adsSettingsCollection"]) {
    // Only the quotas are spoiled and the rest of the table stays as shipped, so the quota must be
    // the reason for refusing it. Taking even one view from the lowest int would overflow.
    for (auto& setting : placements["adsSettings"]) setting["adsQuota"] = std::numeric_limits<int>::min();
  }
  folder.Write("sandbox/remote_config_active.json",
               nlohmann::json{{"Player_Classify_Data", classes.dump()}}.dump());
  OpenBoard();
  // Exactly one error is expected, and before the shop has been opened: unlike the item table,
  // this one is reported during the start.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                "The remote table Player_Classify_Data lacks what the game needs")));
  OpenShop();
  const int quota = AdsController::Instance()->GetAdsSettingByName("Ad_ShopCoin").adsQuota;
  ASSERT_GT(quota, 1);
  TapInShop("Ad_ShopCoin", "Watch");
  WatchVideo();
  Collect();
  EXPECT_EQ(AdsController::Instance()->ViewsLeft("Ad_ShopCoin"), quota - 1);
}

TEST_F(ShopJourney, PurchasesCountForTheirDailyMissions) {
  OpenBoard();
  Data().SetGold(1000);
  auto& missions = *DailyMissionsController::Instance();
  const auto progress = [&](int id) { return missions.GetDailyMissionsSave(id)->GetValueToInt(); };
  // Progress is compared with these starting values, not with fixed numbers, so whatever the
  // missions already count does no harm.
  const int parcel = progress(2), items = progress(10);
  OpenShop();
  TapInShop("Get_Free", "Claim");
  Collect();
  EXPECT_EQ(progress(2), parcel + 1) << "the free parcel";
  // The video first: the mission's count stops at its goal, which a coin offer reaches.
  TapInShop("Slot0", "Watch");
  WatchVideo();
  Collect();
  EXPECT_EQ(progress(10), items) << "a video offer does not count";
  TapInShop("Slot3", "Buy");
  Collect();
  EXPECT_EQ(progress(10), items + 1) << "a coin offer does";
}

TEST_F(ShopJourney, RestockingForGemsOrAVideoRefillsEveryOfferAndEndsTheVideoSlotsWait) {
  OpenBoard();
  Data().SetGold(1000);
  OpenShop();
  auto& market = *FindObject<ItemFreebiesController>();
  // Reads the limit through each slot's itemData, so it may be called only while the shop is open
  // and all slots hold an offer.
  const auto fullyStocked = [&] {
    for (int slot = 0; slot < shop::kFreebieSlots; ++slot) {
      if (Prefs::GetInt(ItemFreebiesController::RemainKey(slot)) !=
          market.itemElements[slot]->itemData->Limit)
        return false;
    }
    return true;
  };
  // A coin purchase and a watched video use up stock in two slots and start the item video's
  // cool-down. The two ASSERTs make sure there is something for the restock to put right.
  TapInShop("Slot3", "Buy");
  Collect();
  TapInShop("Slot0", "Watch");
  WatchVideo();
  Collect();
  ASSERT_FALSE(fullyStocked());
  ASSERT_TRUE(AdsController::Instance()->HasCooldown("Ad_ShopItem"));

  const int gems = Data().Gem();
  TapInShop("RefreshForGems");
  RunFor(0.2);
  EXPECT_EQ(Data().Gem(), gems - 20);
  EXPECT_TRUE(fullyStocked());
  EXPECT_FALSE(AdsController::Instance()->HasCooldown("Ad_ShopItem"));

  TapInShop("Slot3", "Buy");
  Collect();
  TapInShop("RefreshForVideo");
  WatchVideo();
  EXPECT_TRUE(fullyStocked());
  // The total is still 20 below the start, so the second restock was paid for by its video alone.
  EXPECT_EQ(Data().Gem(), gems - 20);
  EXPECT_TRUE(AdsController::Instance()->HasCooldown(ItemFreebiesController::adsName));
}

TEST_F(ShopJourney, TheRestockVideoHeedsItsCoolDownAloneAndHidesWithoutAVideo) {
  const std::string restock = ItemFreebiesController::adsName;
  OpenBoard();
  auto& ads = *AdsController::Instance();
  const int quota = ads.GetAdsSettingByName(restock).adsQuota;
  // Uses up the whole quota and then clears the cool-down which those views may have started. With
  // no wait left, only the quota could keep the button from being ready.
  for (int view = 0; view < quota; ++view) ads.OnWatchAdsCompleted(restock);
  ads.ResetAdsCoolDown(restock);
  const int shows = ShowsOf(restock);
  OpenShop();
  const VideoButton& video = *FindObject<ItemFreebiesController>()->watchAdsBtn;
  EXPECT_EQ(video.GetState(), VideoButton::State::Ready) << "the quota is only a label";
  EXPECT_EQ(video.viewsLeft->GetText(), fmt::format("0/{}", quota));
  EXPECT_EQ(ShowsOf(restock), shows + 1);

  TapInShop("RefreshForVideo");
  WatchVideo();
  EXPECT_EQ(video.GetState(), VideoButton::State::CoolingDown);
  // The count must stand still while the button cools down: "ads_show" reports an offer the player
  // can take, not each refresh of the button.
  EXPECT_EQ(ShowsOf(restock), shows + 1);
  Away(ads.GetAdsCooldownSecond(restock) + 1);
  RunFor(1.5);
  EXPECT_EQ(video.GetState(), VideoButton::State::Ready);
  EXPECT_EQ(ShowsOf(restock), shows + 2) << "shown again once its cool-down is over";
  Tap("Shop/Close");
  RunFor(0.5);

  Settings::Overlay(R"({"sandbox": {"rewarded": "fail"}})");
  OpenShop();
  EXPECT_FALSE(FindObject<ItemFreebiesController>()->watchAdsBtn->node().IsActive());
}

TEST_F(ShopJourney, AnItemOfferPaysOnlyEnergyItemsAtTheirWorthAndQueuesTheRest) {
  // The table leaves no choice between pools: one video row, two gem rows and three coin rows of
  // different types for the six slots. Whatever the order within a pool, buying every slot once
  // buys every row once, for 2 gems and 3 coins in all.
  OverlayAsset("tables/Shop_Item_Config.json", R"([
    {"ID": "202_4_2", "Cost": [], "Ads": 1, "Type_ID": 1, "LevelThreshold": 1, "Limit": 1},
    {"ID": "204_4_2", "Cost": [{"Key": "Gem", "Value": "1"}], "Ads": 0, "Type_ID": 2, "LevelThreshold": 1,
     "Limit": 1},
    {"ID": "206_4_2", "Cost": [{"Key": "Gem", "Value": "1"}], "Ads": 0, "Type_ID": 3, "LevelThreshold": 1,
     "Limit": 1},
    {"ID": "202_4_1", "Cost": [{"Key": "Coin", "Value": "1"}], "Ads": 0, "Type_ID": 4, "LevelThreshold": 1,
     "Limit": 1},
    {"ID": "204_4_1", "Cost": [{"Key": "Coin", "Value": "1"}], "Ads": 0, "Type_ID": 5, "LevelThreshold": 1,
     "Limit": 1},
    {"ID": "206_4_1", "Cost": [{"Key": "Coin", "Value": "1"}], "Ads": 0, "Type_ID": 6, "LevelThreshold": 1,
     "Limit": 1}])");
  OpenBoard();
  Data().SetGold(100);
  Data().SetGem(100);
  OpenShop();
  const Wallet before = Held();
  TapInShop("Slot0", "Watch");
  WatchVideo();
  Collect();
  for (int slot = 1; slot < shop::kFreebieSlots; ++slot) {
    TapInShop("Slot" + std::to_string(slot), "Buy");
    Collect();
  }
  for (const char* id : {"204_4_2", "206_4_2", "204_4_1", "206_4_1"}) EXPECT_TRUE(IsQueued(id)) << id;
  EXPECT_FALSE(IsQueued("202_4_1"));
  EXPECT_FALSE(IsQueued("202_4_2"));
  // The two energy items, of levels 1 and 2, are paid as energy at once, which is why neither is
  // in the queue.
  EXPECT_EQ(Data().Energy(),
            before.energy + RewardValues::EnergyItem.AtLevel(1) + RewardValues::EnergyItem.AtLevel(2));
  EXPECT_EQ(Data().Gold(), before.coins - 3);
  EXPECT_EQ(Data().Gem(), before.gems - 2);
}

// A video slot of the gifts and the video offer of the items.
TEST_F(ShopJourney, AVideoSlotIsSetUpAgainWhenItsCoolDownEnds) {
  // The name of the cell to tap and the placement that cools down can differ: "Slot0" plays the
  // video of "Ad_ShopItem".
  const struct {
    const char* cell;
    const char* placement;
  } slots[] = {{"Ad_ShopCoin", "Ad_ShopCoin"}, {"Slot0", "Ad_ShopItem"}};
  OpenBoard();
  OpenShop();
  for (const auto& [cell, placement] : slots) {
    TapInShop(cell, "Watch");
    WatchVideo();
    Collect();
    ASSERT_TRUE(AdsController::Instance()->HasCooldown(placement)) << placement;
    // Counted during the cool-down, so the single extra event can only come from the slot being
    // offered again after the wait.
    const int shows = ShowsOf(placement);
    Away(AdsController::Instance()->GetAdsCooldownSecond(placement) + 1);
    RunFor(3);
    EXPECT_EQ(ShowsOf(placement), shows + 1) << placement << " is offered anew";
  }
}

// The app is away across midnight with the shop open: on its return the countdown stands at zero and the
// video slots are renewed.
TEST_F(ShopJourney, AShopOpenAcrossMidnightRenewsItsVideoSlotsAndItsCountdownStandsAtZero) {
  options.now = DateTime(2027, 3, 1, 23, 30);
  OpenBoard();
  OpenShop();
  TapInShop("Ad_ShopGem", "Watch");
  WatchVideo();
  Collect();
  // The cool-down must outlast the 40 minutes away. Otherwise it would simply run out, and its end
  // would say nothing about the renewal at midnight. From 23:30 the clock moves to 00:10 on the
  // next day.
  ASSERT_GT(AdsController::Instance()->GetAdsCooldownSecond("Ad_ShopGem"), 40 * 60);
  Away(40 * 60);
  RunFor(1);
  EXPECT_TRUE(AdsController::Instance()->HasCooldown("Ad_ShopGem")) << "renewed a moment after midnight";
  RunFor(0.5);
  EXPECT_FALSE(AdsController::Instance()->HasCooldown("Ad_ShopGem"));
  EXPECT_EQ(Shop().txtDailyCountdown->GetText(), "00:00:00");
  // A few more seconds show that the countdown rests at zero, and neither goes below it nor starts
  // on a new day.
  RunFor(3);
  EXPECT_EQ(Shop().txtDailyCountdown->GetText(), "00:00:00");
  EXPECT_EQ(Shop().txtDailyCountdown2->GetText(), "00:00:00");
}

// The amount kept in the preferences, which are outside input, is paid only when the slot could have drawn
// it.
TEST_F(ShopJourney, EachVideoSlotPaysItsOwnCurrencyInAnAmountThatItDraws) {
  // "paid" is a pointer to the Wallet member that the slot must raise, and "perUnit" is what one
  // shown unit adds to it. The energy slot shows a number of items, so "x3" there pays three times
  // the worth of a level 2 energy item. Each "kept" value lies outside what its slot draws.
  const struct {
    const char* slot;
    int Wallet::* paid;
    int perUnit;
    int kept;
  } cases[] = {{"Ad_ShopCoin", &Wallet::coins, 1, -100000},
               {"Ad_ShopGem", &Wallet::gems, 1, std::numeric_limits<int>::max()},
               {"Ad_ShopEnergy", &Wallet::energy, RewardValues::EnergyItem.AtLevel(2), 5000}};
  OpenBoard();
  // Written before the shop opens, so that each slot finds a bad amount at its setup and has to
  // replace it.
  for (const auto& row : cases) Prefs::SetInt(std::string(row.slot) + "reward_value", row.kept);
  OpenShop();
  for (const auto& [slot, paid, perUnit, kept] : cases) {
    const GemCoinShopElement& element = VideoSlot(slot);
    const int amount = element.StoredAmount();
    // The lower bound can be drawn and the upper one cannot, so an amount equal to rewardValueMax
    // is refused as well.
    ASSERT_GE(amount, element.rewardValueMin) << slot;
    ASSERT_LT(amount, element.rewardValueMax) << slot;
    EXPECT_THAT(Texts(), Contains("x" + std::to_string(amount)));
    const Wallet before = Held();
    TapInShop(slot, "Watch");
    WatchVideo();
    Collect();
    Wallet expected = before;
    // Only one member of the copy is raised and then the whole wallet is compared, so paying in a
    // second currency or queueing an item would fail too.
    expected.*paid += amount * perUnit;
    EXPECT_EQ(Held(), expected) << slot;
  }
}

}  // namespace
}  // namespace mg
