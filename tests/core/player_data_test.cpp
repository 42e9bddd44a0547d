/*
 * Checks the player's data as the game changes it: currencies, energy and its regeneration,
 * unlimited energy, purchases, tasks, the inventory and the paying of rewards. Each test acts
 * through Data() or PayRewards and then reads the result from Data(), from the record behind it in
 * Save(), or from the reported events. Expected amounts build on a new game's 60 coins, 10 gems,
 * 100 energy and 3 inventory slots. Tests about time move the clocks with Run or Skip, and use
 * Quit or Kill followed by Launch to see what outlasts the session.
 */
#include <climits>

#include "core/clock/global_timer.h"
#include "core/helpers/tool_helper.h"
#include "core/rewards/pay_rewards.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

using testing::ElementsAre;

class PlayerDataTest : public CoreTest {
 protected:
  // GoogleTest builds a new fixture for each test, so every body starts with a launched game; one
  // that calls Quit or Kill must call Launch again before it uses Data().
  PlayerDataTest() { Launch(); }

  static std::vector<std::string> Ids(const ItemList& items) {
    std::vector<std::string> ids;
    for (const ItemPtr& item : items) ids.push_back(item->ID);
    return ids;
  }
  std::vector<std::string> EarnReports() const {
    std::vector<std::string> reports;
    for (const auto& event : Events("earn_virtual_currency")) {
      reports.push_back(event["item_name"].get<std::string>() + " " + event["value"].dump());
    }
    return reports;
  }
};

// However large a grant or a charge, the wallet stays between 0 and its bound.
TEST_F(PlayerDataTest, CurrenciesSaturate) {
  // Added to the 60 coins of a new game, this would overflow an int, so the sum has to be bounded
  // before it is stored.
  Data().AddGold(INT_MAX);
  Data().AddEnergy(INT_MAX, false);
  Data().SetGem(-5);
  Data().AddGem(INT_MIN);
  Data().SetEXP(3);
  Data().AddEXP(-2147476230);
  EXPECT_EQ(Data().Gold(), INT_MAX);
  EXPECT_EQ(Data().Energy(), INT_MAX);
  EXPECT_EQ(Data().Gem(), 0);
  EXPECT_EQ(Data().EXP(), 0);
  Data().AddEnergy(INT_MIN, false);
  EXPECT_EQ(Data().Energy(), 0);
}

TEST_F(PlayerDataTest, EnergyRegeneratesFromTheMomentItLeavesTheCap) {
  // The energy stays full through these 5000 s. If they counted towards regeneration, the 10 spent
  // next would come back at once.
  Skip(5000);
  Data().AddEnergy(-10, true);
  const double spent = ToolHelper::ConvertToUnixTimeNow();
  EXPECT_FALSE(Data().RegenerateEnergy(spent + 119.9));
  EXPECT_EQ(Data().SecondsToNextEnergy(spent + 100.5), 20);

  // One energy takes 120 s, so 700 s pay 5 and bring 90 to 95. The count then restarts at 700 and
  // not at 600, which is why 720 brings no sixth.
  EXPECT_TRUE(Data().RegenerateEnergy(spent + 700));
  EXPECT_EQ(Data().Energy(), 95);
  EXPECT_FALSE(Data().RegenerateEnergy(spent + 720)) << "the remainder is dropped";
  EXPECT_TRUE(Data().RegenerateEnergy(spent + 1e12));
  EXPECT_EQ(Data().Energy(), 100);

  // Energy above the cap of 100 is kept: regeneration adds nothing to it, but does not cut it down
  // either.
  Data().AddEnergy(30, true);
  EXPECT_FALSE(Data().RegenerateEnergy(spent + 2e12));
  EXPECT_EQ(Data().Energy(), 130);

  // The clock set back a year: regeneration counts on from the new now, not from the stamp ahead of it.
  Data().SetEnergy(50);
  const double setBack = spent + 1e12 - 365.0 * kSecondsPerDay;
  // This call pays nothing and only brings the stamp back to the new now. A full 120 s are then
  // left, and 240 s later two energy have come: 50 + 2 = 52.
  EXPECT_FALSE(Data().RegenerateEnergy(setBack));
  EXPECT_EQ(Data().SecondsToNextEnergy(setBack), 120);
  EXPECT_TRUE(Data().RegenerateEnergy(setBack + 240));
  EXPECT_EQ(Data().Energy(), 52);
}

TEST_F(PlayerDataTest, UnlimitedEnergyExtendsOutlastsARestartAndEnds) {
  Data().ActiveInfinityEnergy(30);
  EXPECT_EQ(Data().GetInfinityEnergyRemain(), 30);
  Run(10);
  // 10 of the first 30 s are used, so the new grant adds to the 20 left and makes 50. Time does
  // not pass between Quit and Launch here, so it is still on after 50 s and ends within the next
  // one.
  Data().ActiveInfinityEnergy(30);
  Quit();
  Launch();
  Run(50);
  EXPECT_TRUE(Data().IsInfinityEnergy);
  Run(1);
  EXPECT_FALSE(Data().IsInfinityEnergy);
  EXPECT_EQ(Data().InfinityEnergyDuration(), -1);
}

// A grant bought after a line held the game clock for twenty minutes.
TEST_F(PlayerDataTest, UnlimitedEnergyAfterALineLastsItsLengthThroughAFocusChangeAndAKill) {
  Time::SetScale(0);
  Run(20 * 60);
  Time::SetScale(1);
  // The game clock now lags 1200 s behind the wall clock. The grant's start and the time left must
  // be read on the same clock, or the remainder would be out by those twenty minutes.
  Data().ActiveInfinityEnergy(3600);
  Data().SaveData();
  stage->SetFocused(false);
  stage->SetFocused(true);
  Run(2);
  EXPECT_TRUE(Data().IsInfinityEnergy);
  EXPECT_NEAR(Data().GetInfinityEnergyRemain(), 3598, 1);

  Kill();
  Skip(600);
  Launch();
  Run(1);
  EXPECT_TRUE(Data().IsInfinityEnergy);
  // 3598 s were left before the kill; the 600 s away and the 1 s run since count too, which leaves
  // 2997.
  EXPECT_NEAR(Data().GetInfinityEnergyRemain(), 2997, 1);
}

TEST_F(PlayerDataTest, PurchasesAreCountedAndStampsAreFixedAtTheirFirstAsk) {
  for (const char* product : {"A", "A", "B"}) Data().AddListIAP(product);
  EXPECT_THAT(Save().ListIAP, ElementsAre(KeyValue{"A", "2"}, KeyValue{"B", "1"}));
  EXPECT_EQ(SandboxLines("attribution").size(), 1u);

  const double stamp = Data().GetTimeStamp("offer");
  EXPECT_EQ(stamp, GameNow());
  // No SaveData comes before this, so the first ask itself must have put the stamp on disk. The
  // skip makes a stamp taken anew differ by 100 s.
  Kill();
  Skip(100);
  Launch();
  EXPECT_EQ(Data().GetTimeStamp("offer"), stamp);
}

TEST_F(PlayerDataTest, ATaskNeedsFreeItemsForAllOfItsEntries) {
  // The task asks for this item twice. The second one placed is in a bubble and does not count as
  // free.
  Place("1_1_2");
  Place("1_1_2", 0, ITEM_STATUS::DOUBLE_BUBBLE);
  EXPECT_FALSE(Data().IsCompleteTask("0_1_1"));

  const ItemPtr second = Place("1_1_2", 1);
  EXPECT_TRUE(Data().IsCompleteTask("0_1_1"));
  EXPECT_THAT(Save().CheckFADoneTasks, ElementsAre("0_1_1"));

  Data().RemoveIngameItemData(second);
  EXPECT_FALSE(Data().IsCompleteTask("0_1_1"));
  EXPECT_TRUE(Save().CheckFADoneTasks.empty());
  Data().RemoveIngameItemData(Data().GetRandomIngameItemData("1_1_2"));
  // Only the bubbled item is left: the random pick passes over it, while GetAllItemsByItemID still
  // finds it.
  EXPECT_EQ(Data().GetRandomIngameItemData("1_1_2"), nullptr);
  EXPECT_EQ(Data().GetAllItemsByItemID({"1_1_2"}).size(), 1u);
}

TEST_F(PlayerDataTest, FinishingTasksAndLevellingUpOpensTheNextOnes) {
  Data().OnFinishTask(*Data().GetGameTaskData("0_1_1"));
  EXPECT_EQ(Data().GetTaskLevelProgress(), 0.5f);
  EXPECT_FALSE(Data().TaskConditionContainItem("1_1_2"));
  EXPECT_FALSE(Data().IsCompleteTask("0_1_2")) << "it asks for level 2";
  EXPECT_FALSE(Data().CanDropBubble);

  Data().SetLevel(2);
  // Raising the level is followed by this call, which brings the tasks that the new level allows
  // into CurrentTasks.
  Data().ReCheckGameTask();
  EXPECT_THAT(Save().CurrentTasks, ElementsAre("0_1_2", "0_1_3"));
  EXPECT_TRUE(Data().IsCompleteTask("0_1_2"));
  EXPECT_TRUE(Data().CanDropBubble);
  Save().DoneTasks.clear();
  EXPECT_FALSE(Data().IsCompleteTask("0_1_2")) << "it asks for the first task";
}

TEST_F(PlayerDataTest, TheInventoryIsKeptInOrderOfValue) {
  for (const char* id : {"209_4_1", "204_4_3", "202_4_5", "204_4_1"}) Data().AddItemInventory(NewItem(id));
  EXPECT_THAT(Ids(Save().IIDInInventory), ElementsAre("202_4_5", "204_4_1", "204_4_3", "209_4_1"));
  Data().RemoveItemInventory(Save().IIDInInventory[0]);
  // Four items went into three slots, so AddItemInventory does not itself refuse; callers must ask
  // CanPutItemInInventory first. With one removed, the three left still fill the slots.
  EXPECT_FALSE(Data().CanPutItemInInventory());
}

TEST_F(PlayerDataTest, RewardsPayWordsAndChainsAndSkipWhatIsUnknown) {
  const auto paid = PayRewards({{"Coin", "500"},
                                {"7_7_7", "1"},
                                {"Gem", "many"},
                                {"204_4_3", "2"},
                                {"202_4_3", "1"},
                                {"210_4_6", "2"}},
                               {.place = "gift", .reportEnergy = false});
  // 60 + 500 from the word, then 8 for each of the two 204_4_3. Each copy is paid and reported on
  // its own.
  EXPECT_EQ(Data().Gold(), 576);
  EXPECT_EQ(Data().Energy(), 115);
  EXPECT_THAT(Ids(Save().ListItemInQueue), ElementsAre("210_4_6", "210_4_6"));
  EXPECT_THAT(EarnReports(), ElementsAre("coin_earn_gift 500", "coin_earn_gift 8", "coin_earn_gift 8"));
  EXPECT_EQ(TakeErrors().size(), 1u) << "the unreadable amount; the unknown id is only warned of";
  ASSERT_EQ(paid.size(), 6u);
  // paid has an element for each copy paid: one for Coin, two, one and two for the known ids. The
  // skipped entries 1 and 2 leave none, so the third element already belongs to entry 3.
  EXPECT_EQ(paid[2].entry, 3);
}

TEST_F(PlayerDataTest, RewardOptionsDecideWhatItemsBecome) {
  PayRewards({{"210_4_6", "1"}, {"211_4_1", "2"}}, {.items = RewardItems::Everything});
  EXPECT_EQ(Data().InfinityEnergyDuration(), 7200);
  EXPECT_EQ(Save().InventorySlot, 5);
  EXPECT_EQ(Save().InventorySlotBought, 2);

  // At face value the amount itself is the gems, paid and reported once as 4 (10 + 4 = 14). An
  // item that stands for no currency goes to the queue.
  PayRewards({{"206_4_2", "4"}, {"1_1_1", "1"}}, {.source = "shop", .items = RewardItems::FaceValue});
  PayRewards({{"206_4_2", "1"}}, {.items = RewardItems::Queued});
  EXPECT_EQ(Data().Gem(), 14);
  EXPECT_THAT(EarnReports(), ElementsAre("shop 4"));
  EXPECT_THAT(Ids(Save().ListItemInQueue), ElementsAre("1_1_1", "206_4_2"));
}

}  // namespace
}  // namespace mg
