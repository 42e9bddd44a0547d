/*
 * Checks the records that hold the game's state: how numbers, ids and cells are read from text,
 * how a save is mended as it loads, and how items refill and choose their drops. Most load tests
 * hand a short JSON text to GameDataFromJson and look at the record that comes out, so a field
 * left out of the text shows its default. The item tests build an ItemDataBase row by hand and
 * call the item's methods directly, without a running game. The last test writes and reads back
 * the shop's older record.
 */
#include "core/records/game_data.h"
#include "core/records/item_data_base.h"
#include "monetization/packs/iap_data.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

using testing::ElementsAre;
using RecordsTest = HostTest;

TEST_F(RecordsTest, NumbersReadWithPointOrCommaAndRejectEverythingElse) {
  EXPECT_EQ((KeyValue{"", "12"}).GetValueToInt(), 12);
  EXPECT_EQ((KeyValue{"", "1,5"}).GetValueToDouble(), 1.5);
  // The text must keep the fraction of a stamp this large; the six digits a stream prints by
  // default would lose even whole seconds.
  EXPECT_EQ(NumberText(857210400.125), "857210400.125");
  // The last text is one more than the largest int, so a number that overflows is refused like one
  // that is malformed.
  for (const char* text : {"1.5", "", "12x", "2147483648"}) EXPECT_THROW(ParseInt(text), NumberFormatError);
  for (const char* text : {"nan", "inf", "1,2,3"}) EXPECT_FALSE(TryParseDouble(text)) << text;
}

TEST_F(RecordsTest, IdsAndCellNamesParseSafely) {
  EXPECT_EQ(ItemId::Of("209_4_1"), (ItemId{209, 4, 1}));
  for (const char* text : {"Coin", "", "1_2", "1_2_", "1_x_3", "901_10_1_3"})
    EXPECT_FALSE(ItemId::TryParse(text));
  // A cell's index is its first number times 7 plus its second: 4 * 7 + 2 = 30, and below 8 * 7 +
  // 6 = 62.
  EXPECT_EQ(Point("4_2"), Point(30));
  EXPECT_EQ(Point(8, 6).ToArrayIndex(), 62);
  EXPECT_THROW(Point("4"), NumberFormatError);
}

TEST_F(RecordsTest, ASaveKeepsDefaultsForWhatItLacksAndDropsNullItems) {
  const GameData data = GameDataFromJson(
      R"({"IIDOnBoard": [null, {"ID": "1_1_1"}, {"ID": "1_1_1", "Point": {"X": 1, "Y": 0}}]})");
  EXPECT_EQ(data.InventorySlot, 3);
  EXPECT_EQ(data.InfinityEnergyDuration, -1);
  ASSERT_EQ(data.IIDOnBoard.size(), 2u);
  EXPECT_THAT(data.IIDOnBoard[0]->InstanceID, testing::MatchesRegex("[0-9a-f]{32}"));
  // Both items have the same ID and were saved without an InstanceID, so each is given its own at
  // load; only that tells them apart.
  EXPECT_NE(data.IIDOnBoard[0]->InstanceID, data.IIDOnBoard[1]->InstanceID);

  for (const char* list : {"IIDOnBoard1", "IIDInInventory", "IIDInInventory1", "ListItemInQueue"}) {
    // The doubled braces are how fmt writes a plain brace, and the inner {} takes the list's name.
    // BringStampsBack is called on the result because it goes through the items, where a null left
    // in a list would do harm.
    GameData other = GameDataFromJson(fmt::format(R"({{"{}": [null]}})", list));
    BringStampsBack(other, 0, 0);
    EXPECT_EQ(other.IIDOnBoard1.size() + other.IIDInInventory.size() + other.IIDInInventory1.size() +
                  other.ListItemInQueue.size(),
              0u)
        << list;
  }
}

// The level-up pays once or twice, and no clock stands still for less than nothing; a save that says
// otherwise loads so. Moving the game-clock stamps leaves those that stand for none as they are.
TEST_F(RecordsTest, ALevelUpPaysOnceOrTwiceAndTheStampsMoveWithTheirClocksLag) {
  const struct {
    const char* json;
    int factor;
    double lag;
  } cases[] = {{"{}", 1, GameData::kNone},
               {R"({"x2Rewards": 2, "GameClockLag": 10800.5})", 2, 10800.5},
               {R"({"x2Rewards": 1000000, "GameClockLag": -5})", 2, GameData::kNone},
               {R"({"x2Rewards": -3, "GameClockLag": 0})", 1, 0}};
  for (const auto& [json, factor, lag] : cases) {
    SCOPED_TRACE(json);
    // The factor is held between 1 and 2, so 1000000 becomes 2 and -3 becomes 1. A negative lag is
    // not raised to 0 but read as none, because 0 is a real lag: that of a clock that has never
    // stood still.
    const GameData data = GameDataFromJson(json);
    EXPECT_EQ(data.x2Rewards, factor);
    EXPECT_EQ(data.GameClockLag, lag);
  }

  GameData data = GameDataFromJson(R"({"IIDOnBoard": [{"ID": "1_1_1", "DropItemTimeStamp": 100}],
                                       "ListTimeStamp": [{"Key": "pack", "Value": "500"}]})");
  MoveGameClockStamps(data, 50);
  EXPECT_EQ(data.IIDOnBoard[0]->DropItemTimeStamp, 150);
  EXPECT_EQ(data.IIDOnBoard[0]->BubbleTimeStamp, 0) << "never stamped";
  EXPECT_EQ(data.ListTimeStamp[0].Value, "550");
  EXPECT_EQ(data.InfinityEnergyTimeStamp, GameData::kNone);
  EXPECT_EQ(data.ProgressPackTimeStamp, GameData::kNone);
  // 150 - 1000 would be -850. The stamp stops at 0, so moving it back never makes it negative.
  MoveGameClockStamps(data, -1000);
  EXPECT_EQ(data.IIDOnBoard[0]->DropItemTimeStamp, 0) << "long ago";
}

// Each number that the save keeps as text is read once, at load: an entry that does not read goes, with a
// warning, and every other entry of its list stays.
TEST_F(RecordsTest, ASaveDropsEveryEntryWhoseNumberDoesNotRead) {
  // Each case has three entries, two of which do not read, so one is left and two warnings are
  // given. An entry bad in both key and value, like the first, is warned of once. The function
  // picks out the list that the case is about.
  const struct {
    const char* json;
    std::function<size_t(const GameData&)> left;
  } cases[] = {
      {R"({"CurrentUnlockItemLevel": [{"Key": "abc", "Value": "x"}, {"Key": "1", "Value": "y"},
                                      {"Key": "2", "Value": "3"}]})",
       [](const GameData& data) { return data.CurrentUnlockItemLevel.size(); }},
      {R"({"ListDailyMission": [{"Key": "word", "Value": "0"}, {"Key": "1", "Value": "1.5"},
                                {"Key": "2", "Value": "-1"}]})",
       [](const GameData& data) { return data.ListDailyMission.size(); }},
      {R"({"ListTimeStamp": [{"Key": "pack", "Value": "soon"}, {"Key": "shop", "Value": "1e999"},
                             {"Key": "gift", "Value": "857210400.5"}]})",
       [](const GameData& data) { return data.ListTimeStamp.size(); }},
      {R"({"ListIAP": [{"Key": "pack", "Value": "many"}, {"Key": "box", "Value": "99999999999"},
                       {"Key": "gems", "Value": "2"}]})",
       [](const GameData& data) { return data.ListIAP.size(); }},
      {R"({"ListIAPDaily": [{"Key": "pack", "Value": ""}, {"Key": "x", "Value": "1.0"}, {"Key": "gems", "Value": "1"}]})",
       [](const GameData& data) { return data.ListIAPDaily.size(); }},
      {R"({"ListCurrentDailyTasks": [{"Key": "0_1_1", "Value": "noon"}, {"Key": "0_1_2", "Value": "nan"},
                                     {"Key": "0_1_3", "Value": "857210400"}]})",
       [](const GameData& data) { return data.ListCurrentDailyTasks.size(); }},
      {R"({"ListItemInQueue": [{"ID": "1_1_1", "DropItemPoint": [{"Key": "a", "Value": "b"}, {"Key": "c", "Value": "?"},
                                                               {"Key": "d", "Value": "2"}]}]})",
       [](const GameData& data) { return data.ListItemInQueue.at(0)->DropItemPoint.size(); }},
      {R"({"IIDInInventory": [{"ID": "1_1_1", "SubTypeDropPoint": [{"Key": "a", "Value": "1 2"}, {"Key": "c", "Value": "0x1"},
                                                                 {"Key": "d", "Value": "2"}]}]})",
       [](const GameData& data) { return data.IIDInInventory.at(0)->SubTypeDropPoint.size(); }},
  };
  for (const auto& [json, left] : cases) {
    SCOPED_TRACE(json);
    int warnings = 0;
    // The listener lives for one pass of the loop, so each case counts only its own warnings. It
    // holds a reference to warnings, which must be declared before it to outlive it.
    const log::Listener listener(
        [&](log::Level level, std::string_view) { warnings += level == log::Level::Warning; });
    EXPECT_EQ(left(GameDataFromJson(json)), 1u);
    EXPECT_EQ(warnings, 2);
  }
}

// The screens make a node for each slot and a card for each order, so the load holds both to what a game can
// have, from either side: the three slots of a new game, those gems buy and those packs grant, and each task
// once.
TEST_F(RecordsTest, ASaveIsHeldToTheSlotsAGameCanHaveAndToEachTaskOnce) {
  // The grant is held to 0..1000 first, and the slots then to between 3 and 32 more than the
  // grant. A grant of 10 allows 13 to 42, so 40 stays and the lowest int becomes 13. Adding the 3
  // before holding the grant would overflow in the second case.
  const struct {
    int slots, granted, loadedSlots, loadedGranted;
  } cases[] = {{1000000, 0, 32, 0},
               {2147483647, 2147483647, 1032, 1000},
               {40, 10, 40, 10},
               {-2, -5, 3, 0},
               {3, -2147483648, 3, 0},
               {-2147483648, 10, 13, 10},
               {3, 0, 3, 0}};
  for (const auto& [slots, granted, loadedSlots, loadedGranted] : cases) {
    SCOPED_TRACE(testing::Message() << slots << " slots, " << granted << " granted");
    const GameData data = GameDataFromJson(
        fmt::format(R"({{"InventorySlot": {}, "InventorySlotBought": {}}})", slots, granted));
    EXPECT_EQ(data.InventorySlot, loadedSlots);
    EXPECT_EQ(data.InventorySlotBought, loadedGranted);
  }
  std::vector<std::string> tasks(5000, "0_1_1");
  // With another task in second place, the copies of the first are not all neighbours, so dropping
  // only adjacent repeats would leave 0_1_1 twice. The order of first appearance is kept.
  tasks.insert(tasks.begin() + 1, "0_1_2");
  GameData data;
  data.CurrentTasks = tasks;
  EXPECT_THAT(GameDataFromJson(GameDataToJson(data)).CurrentTasks, ElementsAre("0_1_1", "0_1_2"));
}

TEST_F(RecordsTest, StockRefillsByWholePeriods) {
  // Both kinds of stock get the same numbers, 2 a period of 60 s and at most 3 * 2 = 6, so one
  // table of cases serves both methods.
  const ItemDataBase row{.MaxStackSubType = 3,
                         .DropPerStackSubType = 2,
                         .SubTypeRecharge = 60,
                         .NumberDropPerStack = 2,
                         .MaxStack = 3,
                         .StackRecharge = 60};
  const struct {
    double age;
    int stock;
    double stampMove;
  } cases[] = {{59, 0, 0}, {130, 4, 120}, {500, 6, 480}, {-100, 0, 0}, {6e11, 6, 6e11}};
  // The new item's stamp is 0, so age is also the time now. At 130 two whole periods give 4 and
  // the stamp moves 120, leaving 10 s towards the next. At 500 eight periods have passed: the
  // stock stops at 6 but the stamp still moves 480. 6e11 s make 1e10 periods, more than an int can
  // count.
  for (const auto& [age, stock, stampMove] : cases) {
    SCOPED_TRACE(age);
    IngameItemData item;
    item.SetCurrentItemCandrop(row, age);
    item.SetCurrentSubTypeItemCandrop(row, age);
    EXPECT_EQ(item.CurrentItemCandrop, stock);
    EXPECT_EQ(item.CurrentSubTypeItemCandrop, stock);
    EXPECT_EQ(item.DropItemTimeStamp, stampMove);
    EXPECT_EQ(item.SubTypeDropTimeStamp, stampMove);
    EXPECT_EQ(item.Stack, stock > 0);
  }
}

TEST_F(RecordsTest, PityCountersForceDropsAndTheLastOneWins) {
  const ItemDataBase row{.DropItem = {{"a", "100"}, {"b", "0"}, {"c", "0"}},
                         .DropItemPoint = {{"a", "9"}, {"b", "2"}, {"c", "2"}}};
  IngameItemData item;
  std::string drops;
  for (int i = 0; i < 3; ++i) drops += item.GetItemCanDropID(row);
  // Only a has any weight, so it takes the first two draws while the counters of b and c run down
  // from 2. On the third both are due, and c wins as the later in the list. Afterwards c is full
  // again at 2, a is one draw past its last drop at 8, and b, though passed over, is no longer due
  // and stands at 1.
  EXPECT_EQ(drops, "aac");
  EXPECT_THAT(item.DropItemPoint, ElementsAre(KeyValue{"a", "8"}, KeyValue{"b", "1"}, KeyValue{"c", "2"}));
}

TEST_F(RecordsTest, ARollPastTheWeightsGivesTheFirstDropOrNothingForAProducer) {
  const std::vector<KeyValue> weights = {{"a", "0"}, {"b", "60"}};
  // The tapped drops have no pity counters, so weight alone decides them. The producer's row does
  // have them, at 1 each, and they would soon force a if the item kept them between calls.
  const ItemDataBase row{
      .SubTypeDrop = weights, .SubTypeDropPoint = {{"a", "1"}, {"b", "1"}}, .DropItem = weights};
  IngameItemData item;
  std::map<std::string, int> tapped, produced;
  for (int i = 0; i < 1000; ++i) {
    ++tapped[item.GetItemCanDropID(row)];
    ++produced[item.GetItemSubTypeCanDropID(row)];
  }
  // 606 is 1000 * 60 / 99, the share of rolls that fall within b's weight. The other 394 or so go
  // to a, the first drop, when tapped and to an empty id for a producer. The margin of 60 is
  // nearly four standard deviations, so chance rarely fails the test.
  EXPECT_NEAR(tapped["b"], 606, 60);
  EXPECT_EQ(tapped["a"] + tapped["b"], 1000);
  EXPECT_NEAR(produced[""], 394, 60);
  EXPECT_EQ(produced["a"], 0) << "a producer's counters never carry over";
}

TEST_F(RecordsTest, FurnitureShowsOneSkinAtATime) {
  DecorationState piece(7, {0, 0, 0, 25});
  EXPECT_FALSE(piece.CanApplySkin(0));
  EXPECT_FALSE(piece.CanApplySkin(3));
  piece.SetSkin(1);
  piece.SetSkin(2);
  piece.SetSkin(9);
  EXPECT_EQ(piece.Skin(), 2);
  // 1 marks the skin shown and 0 one that is not. The fourth, the only one with a price, keeps its
  // -1. SetSkin(9) names no skin of this piece and changes nothing, and setting 2 has put 1 back
  // to 0.
  EXPECT_THAT(piece.skins, ElementsAre(0, 0, 1, -1));
}

}  // namespace
}  // namespace mg

namespace mg {
namespace {

TEST(OldRecords, TheShopsOlderRecordReadsBackWhatItWrote) {
  IAPData written;
  written.BuyedSaleOfTheDayPack = {true, false};
  written.SaleOfTheDayPack = {"sale_mon", "sale_tue"};
  written.ShopItemDatas = {{.ID = "2_1_3", .Slot = 4, .Cost = {"Coin", "32"}, .Type_ID = 2}};
  written.ShopBoxBuyTime = {1, 3};
  const IAPData read = FromJson<IAPData>(ToJson(written));
  EXPECT_EQ(read.BuyedSaleOfTheDayPack, written.BuyedSaleOfTheDayPack);
  EXPECT_EQ(read.SaleOfTheDayPack, written.SaleOfTheDayPack);
  // An assertion and not an expectation, because the next line indexes the list and must not run
  // if it came back empty.
  ASSERT_EQ(read.ShopItemDatas.size(), 1u);
  EXPECT_EQ(read.ShopItemDatas[0].Cost, (KeyValue{"Coin", "32"}));
  EXPECT_EQ(read.ShopBoxBuyTime, written.ShopBoxBuyTime);
}

}  // namespace
}  // namespace mg
