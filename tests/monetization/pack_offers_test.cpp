/*
 * Follows the pack offers from the panel a player sees to what a purchase leaves in the save. A
 * journey shapes the save, opens the home screen or the board, moves time on or changes a stamp,
 * buys through the test store's sheet, and compares the balances, the queue and the purchase count
 * with what it read before. Offers count down from stamps kept in the save, so it matters whether
 * a stamp is changed before or after a panel opens. The price bands and the pack clocks are also
 * asked directly, without touches.
 */
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "core/records/item_id.h"
#include "engine/host/prefs.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "monetization/packs/iap_pack_helper.h"
#include "monetization/packs/pack_controller.h"
#include "monetization/packs/pack_count_down.h"
#include "monetization/packs/pack_view.h"
#include "monetization/packs/purchase_button.h"
#include "platform/store.h"
#include "tests/monetization/offer_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr double kThreeDays = 72 * 60 * 60;

class PackOffersJourney : public OfferTest {
 protected:
  // Dereferenced without a check, so a journey calls it only after it has opened the home screen
  // or the board.
  static StarterPackIcon& Offers() { return *StarterPackIcon::Instance(); }
  // Matching the start alone lets a countdown run on while the test looks: "47:59:" fits whatever
  // the seconds are.
  bool ShowsText(std::string_view start) {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.starts_with(start); });
  }
};

TEST(PackOffers, TheItemOfferHasFourPriceBands) {
  const std::vector<int> bounds{90, 180, 360, 700, 1600};
  const struct {
    int cost;
    std::optional<int> tier;
  } cases[] = {{89, {}}, {90, 0}, {179, 0}, {180, 1}, {359, 1}, {360, 2}, {700, 4}, {1600, 4}, {1601, {}}};
  // A bound opens its own band: 179 is still tier 0 and 180 is tier 1. The last bound is included
  // as well, so 1600 has a tier and 1601 has none, just like 89 below the first.
  for (const auto& [cost, tier] : cases) EXPECT_EQ(ItemPackTier(cost, bounds), tier) << cost;
  EXPECT_EQ(ItemPackTier(100, {90, 180}), std::nullopt) << "too few bounds";
}

TEST_F(PackOffersJourney, TheStarterPackIsBoughtFromTheHomeScreenForGood) {
  OpenHome(StarterPackIcon::kFirstOfferLevel);
  WaitFor("StarterPack");
  Tap("StarterPack");
  EXPECT_TRUE(ShowsText("47:59:")) << "a two-day offer shows its full hours";
  // Read before the purchase and compared as differences, so the amounts the save starts with do
  // not matter.
  const int gems = Gems(), gold = Gold(), energy = Energy();
  Buy("starter_1");
  CollectRewards();
  EXPECT_EQ(Gems(), gems + 120);
  EXPECT_EQ(Gold(), gold + 500);
  EXPECT_EQ(Energy(), energy + 200);
  EXPECT_THAT(Queued(), Contains("107_6_2"));
  EXPECT_FLOAT_EQ(Spent(), 1.99f);
  EXPECT_EQ(Prefs::GetInt("starter_1"), 1);
  EXPECT_FALSE(IsShown("StarterPackPanel"));
  EXPECT_FALSE(IsShown("StarterPack"));

  Restart();
  RunFor(3);
  EXPECT_FALSE(IsShown("StarterPackPanel")) << "a bought starter pack opens no more";
  EXPECT_FALSE(IsShown("StarterPack"));
  EXPECT_EQ(Gems(), gems + 120);
  EXPECT_EQ(Bought("starter_1"), 1);
}

TEST_F(PackOffersJourney, AClockSetBackNeverShowsMoreThanTheOffersLife) {
  OpenHome(StarterPackIcon::kFirstOfferLevel);
  WaitFor("StarterPack");
  const std::string key = IAPPackHelper::GetTimeStampKey("starter_1");
  Data().GetTimeStamp(key);
  // Only a stamp that is already in the list is moved. Thirty days ahead would read as 720 hours
  // if the panel showed the plain difference, against the 48 allowed below.
  for (KeyValue& stamp : Data().GetGameData().ListTimeStamp)
    if (stamp.Key == key) stamp.Value = std::to_string(static_cast<long long>(GameNow()) + 30 * 24 * 60 * 60);
  Tap("StarterPack");
  ASSERT_TRUE(IsShown("StarterPackPanel"));
  for (const std::string& text : Texts()) {
    // "47:59:59" has eight characters and a colon third from the end. The length is tested first
    // because the index would wrap round on a shorter text. std::stoi stops at the first colon, so
    // below it gives the hours alone.
    if (text.size() < 8 || text[text.size() - 3] != ':') continue;  // countdowns only
    EXPECT_LE(std::stoi(text), 48) << text << ": not the thirty days to the stamp";
  }
}

// Half an hour of a line leaves the game clock, which stamped the offer, that far behind the wall clock.
TEST_F(PackOffersJourney, AfterALineThePanelAndTheButtonCountTheSameTime) {
  OpenHome(StarterPackIcon::kFirstOfferLevel);
  WaitFor("StarterPack");
  Time::SetScale(0);
  RunLongFrame(30 * 60);
  RunFor(0.5);
  // The scale goes back to 1 before the tap, so the panel opens and counts in running time.
  Time::SetScale(1);
  Tap("StarterPack");
  RunFor(1.5);
  ASSERT_TRUE(IsShown("StarterPackPanel"));
  for (const std::string& text : Texts()) {
    if (text.size() >= 8 && text[text.size() - 3] == ':') EXPECT_THAT(text, StartsWith("47:59:"));
  }
  // Of 48 hours, 47:40 away leaves twenty minutes. Had the half hour in the line been charged to
  // the offer as well, 48:10 would have passed and the first starter would be over.
  Away((47 * 60 + 40) * 60);
  RunFor(2);
  EXPECT_EQ(Offers().GetActivePack(), 0) << "twenty minutes of the first starter are left";
}

TEST_F(PackOffersJourney, AFailedPurchaseChangesNothingAndTheSecondStarterFollows) {
  // The home screen opens the starter itself from level 6, once the shop's own chance has passed today.
  OpenHome(6);
  // Written before the restart, so that the new launch already finds today's day of the year under
  // this key.
  Prefs::SetInt("Ad_EnergyChest_1", Host::Current().Clock().Now().DayOfYear());
  Restart();
  WaitFor("StarterPackPanel/Buy_starter_1");
  const int gems = Gems();
  Buy("starter_1", "FailPurchase");
  EXPECT_TRUE(IsShown("MessagePanel") || ShowsText("Purchase failed"));
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Spent(), 0);
  EXPECT_EQ(Bought("starter_1"), 0);
  EXPECT_TRUE(Offers().IsStarterPackActive());

  // The extra minute carries the clock past the first starter's 48 hours, so index 1, the second
  // starter, has to be the active one.
  Away(2 * 24 * 60 * 60 + 60);
  RunFor(2);
  EXPECT_EQ(Offers().GetActivePack(), 1);
  Offers().OnClick();
  WaitFor("Buy_starter_2");
  // The prefix accepts 23:50:00 to 23:59:59, so the second starter's day must have begun less than
  // about ten minutes ago and not when the first one ended its turn or began.
  EXPECT_TRUE(ShowsText("23:5")) << "the second one counts its own day";
}

TEST_F(PackOffersJourney, APurchaseIsGrantedAfterItsPanelHasGone) {
  OpenHome(StarterPackIcon::kFirstOfferLevel);
  Tap("StarterPack");
  WaitFor("Buy_starter_1");
  Tap("Buy_starter_1");
  WaitFor("TestPurchase/ConfirmPurchase");
  // The panel goes while the store's sheet still waits for an answer, so the grant cannot lean on
  // it. Gems are read after that, and the 120 can only come from the answer.
  Find("StarterPackPanel").Destroy();
  RunFrames(2);
  const int gems = Gems();
  Tap("TestPurchase/ConfirmPurchase");
  RunFor(0.5);
  EXPECT_EQ(Gems(), gems + 120);
  EXPECT_EQ(Bought("starter_1"), 1);
}

TEST_F(PackOffersJourney, AProgressPackRunsThreeDaysAndThenWaitsForItsLevel) {
  // The purchase is put into the save before the game opens, so the journey starts with the
  // starter already owned.
  save.ListIAP = {{"starter_1", "1"}};
  OpenHome(8);
  WaitFor("ProgressPack");
  EXPECT_EQ(Saved().CurrentProgressPack, 0);
  Tap("ProgressPack");
  EXPECT_TRUE(ShowsText("71:59:")) << "a three-day offer does not read 00:00:00";
  Tap("ProgressPackPanel/Close");
  RunFor(0.5);

  Away(kThreeDays + 60);
  RunFor(2);
  EXPECT_EQ(Saved().ProgressPackTimeStamp, GameData::kNone);
  EXPECT_FALSE(IsShown("ProgressPack")) << "the next row waits for level 16";
  EXPECT_FALSE(Offers().IsPackActive());
  // Called directly because the button is no longer shown and could not be tapped.
  Offers().OnClick();
  RunFor(0.5);
  EXPECT_FALSE(IsShown("ProgressPackPanel")) << "nothing is on offer, so nothing opens";
  EXPECT_FALSE(IsShown("StarterPackPanel"));
}

// With the clock set a year back an offer seems to begin in the future, and a year on to have ended long
// ago. Its clock still reads within one lifetime, and never below zero.
TEST_F(PackOffersJourney, APackClockStaysWithinOneLifetimeWhenTheClockJumps) {
  constexpr double kYear = 365 * 86400.0;
  OpenHome(8);
  const double now = ToolHelper::ConvertToUnixTimeNow();
  const double lifeTime = IAPPackHelper::GetPack("starter_1")->packLifeTime;
  pack_clock::SecondsLeft("starter_1", now, false);
  // Stamped by hand, so the progress clock has a start to be measured from. It is not stamped
  // again between the jumps: the second one meets whatever the first left behind.
  Saved().ProgressPackTimeStamp = now;
  for (const double jump : {-kYear, kYear}) {
    for (const bool repeats : {false, true}) {
      const double left = pack_clock::SecondsLeft("starter_1", now + jump, repeats);
      EXPECT_GE(left, 0) << jump;
      EXPECT_LE(left, lifeTime) << jump;
    }
    const double progress = pack_clock::ProgressSecondsLeft(now + jump);
    // Stricter than the check above: a starter's clock may stop at 0, but the progress clock must
    // have time left even a year after its stamp.
    EXPECT_GT(progress, 0) << jump;
    EXPECT_LE(progress, kThreeDays) << jump;
  }
}

TEST_F(PackOffersJourney, BuyingTheRunningProgressPackEndsIt) {
  // Here the second starter is the owned one, where the three-day journey owns the first. Either
  // leads to the progress pack at level 8.
  save.ListIAP = {{"starter_2", "1"}};
  OpenHome(8);
  Tap("ProgressPack");
  Buy("progress_1");
  CollectRewards();
  EXPECT_EQ(Saved().ProgressPackTimeStamp, GameData::kNone);
  EXPECT_TRUE(Data().IsInfinityEnergy) << "the pack's unlimited energy";
  EXPECT_FALSE(IsShown("ProgressPack"));
  Restart();
  RunFor(3);
  EXPECT_FALSE(IsShown("ProgressPack"));
  EXPECT_EQ(Bought("progress_1"), 1);
}

TEST_F(PackOffersJourney, AFullInventoryOffersRoomAndTheInventoryShowsTheMiniPack) {
  // Every slot is taken before the board opens, so the item dragged to the storage finds no room
  // and brings up the offer.
  for (int slot = 0; slot < save.InventorySlot; ++slot)
    save.IIDInInventory.push_back(NewItem("5_1_1", {999, 999}));
  Put("4_4", "5_1_1");
  OpenBoardAt(8);
  Drag("4_4", "Storage");
  WaitFor("InventoryPackPanel/Buy_inventory_1");
  Buy("inventory_1");
  CollectRewards();
  EXPECT_GT(Saved().InventorySlotBought, 0);
  EXPECT_EQ(Saved().InventorySlot, Saved().InventorySlotBought + 3) << "a new game's three and the granted";

  Tap("Storage");
  WaitFor("Inventory/MiniPack/Buy_starter_1");
  Tap("Inventory/Close");
  RunFor(0.5);
  // With no slots at all the inventory counts as full again after the purchase, so only the
  // cool-down can keep the offer away.
  Saved().InventorySlot = 0;
  Drag("4_4", "Storage");
  RunFor(1);
  EXPECT_FALSE(IsShown("InventoryPackPanel")) << "the offer waits for its cool-down";
}

TEST_F(PackOffersJourney, TheItemOfferSellsOneMoreOfWhatAnOrderNeeds) {
  DoubleBubbleConfig rules;
  rules.UnlockLevelID = 1000;
  rules.ItemPackMilestone = {90, 180, 360, 700, 1600};
  // The bounds are set before the board opens, and the same rules pick the item and name its
  // product below.
  SetBubbleRules(rules);
  OpenBoardAt(8);
  const ItemDataBase* offered = nullptr;
  for (const std::string& task : Saved().CurrentTasks) {
    for (const KeyValue& need : Data().GetGameTaskData(task)->CompleteCondition) {
      ItemId id = ItemId::Of(need.Key);
      // Walks the needed item's chain from level 1 to 19 and keeps the first row whose cost falls
      // into a band. Levels without a row are passed over, and once an item is found the remaining
      // needs end this loop at once.
      for (id.level = 1; id.level < 20 && !offered; ++id.level) {
        const ItemDataBase* row = Data().GetItemDataBase(id.ToString());
        if (row && ItemPackTier(row->Cost, rules.ItemPackMilestone)) offered = row;
      }
    }
  }
  ASSERT_NE(offered, nullptr);
  Offers().SpawnItemPack(*offered);
  WaitFor("ItemPackPanel/Info");
  Tap("ItemPackPanel/Info");
  WaitFor("ChainPopup/Close");
  Tap("ChainPopup/Close");
  RunFor(0.5);

  // An item costing 200 is in tier 1 and sells as "item_1". The tier can be dereferenced because
  // the item was chosen for having one.
  const std::string product = "item_" + std::to_string(*ItemPackTier(offered->Cost, rules.ItemPackMilestone));
  const int gems = Gems();
  Buy(product);
  CollectRewards();
  EXPECT_THAT(Queued(), Contains(offered->ID));
  EXPECT_GT(Gems(), gems);
  // The same item again, so its price cannot be the reason that nothing opens.
  Offers().SpawnItemPack(*offered);
  RunFor(0.5);
  EXPECT_FALSE(IsShown("ItemPackPanel")) << "one offer per cool-down";
}

TEST_F(PackOffersJourney, WhatTheCatalogueLacksCannotBeBoughtOrPaid) {
  OpenBoardAt(8);
  // Built by hand, since no panel offers an unknown product, and sorted high to lie above the
  // board for the tap.
  BuildPurchaseButton(stage().ActiveScene(), "no_such_pack").node().SetSorting(1000);
  RunFrames(2);
  Tap("Buy_no_such_pack");
  RunFor(0.5);
  EXPECT_FALSE(IsShown("TestPurchase"));
  EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("no_such_pack")));

  const int gems = Gems();
  // Goes past the button and the store, so the grant has to refuse the unknown id by itself.
  PackController::Fulfil({.id = "no_such_pack"});
  EXPECT_EQ(Gems(), gems);
  EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("no_such_pack")));

  const size_t queued = Queued().size();
  // The unknown item stands first, so the five gems show that it does not stop what follows it.
  PackController::OnRecieveItem({.PackID = "gems_1", .Items = {{"999_9_9", "2"}, {"Gem", "5"}}}, {});
  RunFor(1);
  EXPECT_EQ(Gems(), gems + 5);
  // The unknown item is only warned of, and the popup shows what was paid: no cell lacks its icon.
  EXPECT_EQ(Queued().size(), queued);
  EXPECT_THAT(Texts(), Contains("x5"));
}

}  // namespace
}  // namespace mg
