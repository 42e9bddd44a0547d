/*
 * Plays through the bar under the board as a player would: selecting an item, then selling,
 * undoing, opening, recharging or reading about it. A test first prepares the save and the tables,
 * then opens the board, taps cells and buttons, and compares the balance, the records on the board
 * and the words shown. Preparations that the game reads when it starts must come before OpenBoard.
 * Several tests leave and return through ComeBack to show that a result was saved and not just
 * displayed. The last two run the bar over the whole item table in three languages.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "board/chain_popup/list_item_info_panel_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/info_bar/item_offers.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/item/item_rules.h"
#include "core/clock/global_timer.h"
#include "core/data/game_tables.h"
#include "core/scenes/scene_controller.h"
#include "core/widgets/display_item.h"
#include "engine/draw/image.h"
#include "engine/host/prefs.h"
#include "engine/host/settings.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "meta/missions/daily_missions_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "tests/support/board_test.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

using enum ITEM_STATUS;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds to the board fixture the steps that the tests here share. Cells are named as column and
// row, such as "4_3", and items by an id such as "2_1_3".
class BoardBarJourney : public BoardTest {
 protected:
  // The game clock when the test begins, for the stamps of the prepared items.
  const double start = *options.now - DateTime(2000, 1, 1);

  // Looked up anew at each call, so that no test holds on to a bar from before a restart.
  static InfoDetailController& Bar() { return *UIController::Instance()->InfoDetailController; }
  static const ItemDataBase& Row(const std::string& id) { return *Data().GetItemDataBase(id); }

  // The tap is left out when the item is selected already, so that calling this twice does not
  // send the item a second tap.
  void Select(std::string_view cell) {
    if (Board().CurrentSelectedItem != ItemAt(cell)) Tap(cell);
    RunFor(kSettle);
  }
  void Press(std::string_view button) {
    Tap(button);
    RunFor(kSettle);
  }
  // A bubble lasts a limited time from its stamp. It gets the time at which the test begins, so it
  // is fresh when the board opens and runs out when a test passes 60 seconds.
  ItemPtr PutBubble(std::string_view cell, std::string id) {
    const ItemPtr bubble = Put(cell, std::move(id), DOUBLE_BUBBLE);
    bubble->BubbleTimeStamp = start;
    return bubble;
  }
  // Looks for the words inside any text on show, so a part of a sentence is enough.
  bool Says(std::string_view words) {
    return std::ranges::any_of(
        Texts(), [&](const std::string& text) { return text.find(words) != std::string::npos; });
  }
  // Leaves through the window, as a player does, and comes back to the board.
  void ComeBack() {
    Restart();
    EnterBoard();
  }
};

TEST_F(BoardBarJourney, ASaleIsUndoneWhileTheBarOffersItAndTheCoinsAreThere) {
  Put("4_3", "2_1_3");
  Put("0_0", "3_1_1");
  OpenBoard();
  // The price comes from the table rather than from a number here, so a rebalanced item does not
  // break the test.
  const int price = Row("2_1_3").SellPrice;

  Select("4_3");
  Press("Sell");
  EXPECT_EQ(Data().Gold(), 100 + price);
  EXPECT_EQ(IdAt("4_3"), "");
  EXPECT_TRUE(Says("It's gone!"));
  Press("Undo");
  EXPECT_EQ(Data().Gold(), 100);
  EXPECT_EQ(IdAt("4_3"), "2_1_3");
  EXPECT_EQ(Board().CurrentSelectedItem, ItemAt("4_3")) << "back, and selected";
  EXPECT_FALSE(CanTap("Undo"));

  Press("Sell");
  Select("0_0");
  EXPECT_FALSE(CanTap("Undo")) << "another selection ends the offer";
  // Moves the other item into the cell that the second sale left empty, which frees "0_0" for the
  // next round.
  Move("0_0", "4_3");
  Put("0_0", "2_1_3");
  Select("0_0");
  Press("Sell");
  // Adds the difference to the wanted balance: with 130 coins and a price of 30 it adds -101 and
  // leaves 29, one too few.
  Data().AddGold(price - 1 - Data().Gold());  // spent elsewhere meanwhile
  Press("Undo");
  EXPECT_EQ(Data().Gold(), price - 1);
  // A refused undo puts nothing back but keeps its offer, so the same button works once the
  // missing coin is there.
  EXPECT_EQ(IdAt("0_0"), "");
  EXPECT_TRUE(Says(fmt::format("You need {} coins", price)));
  EXPECT_THAT(TakeSounds(), Contains("sfx_error"));

  Data().AddGold(1);
  Press("Undo");
  EXPECT_EQ(Data().Gold(), 0);
  EXPECT_EQ(IdAt("0_0"), "2_1_3");
  ExpectBoardMatchesSave();

  // Both the balance and the returned item must have reached the save, not just the running game.
  ComeBack();
  EXPECT_EQ(Data().Gold(), 0);
  EXPECT_EQ(IdAt("0_0"), "2_1_3");
  EXPECT_EQ(IdAt("4_3"), "3_1_1");
  ExpectBoardMatchesSave();
}

TEST_F(BoardBarJourney, AnItemSoldOffAFullBoardComesBackThroughTheQueue) {
  Put("4_3", "2_1_3");
  FillWith("3_1_1", SEAL_CARTON);
  OpenBoard();
  Select("4_3");
  Press("Sell");
  // The bar still holds the sold item while it offers the undo; the pointer is kept to show that
  // the very same record comes back.
  const ItemPtr sold = Bar().iid;
  // Takes the freed cell, so the undo finds no room on the board and has to use the queue.
  Put("4_3", "3_1_2");
  Press("Undo");
  EXPECT_THAT(Saved().ListItemInQueue, ElementsAre(sold));
  EXPECT_TRUE(IsShown("Queue"));
  EXPECT_FALSE(Bar().iid) << "the bar speaks of the board's items only";

  ComeBack();
  // Checked before the first entry is read, since an empty queue would make the index below
  // invalid.
  ASSERT_EQ(Saved().ListItemInQueue.size(), 1u);
  EXPECT_EQ(Saved().ListItemInQueue[0]->ID, "2_1_3");
  EXPECT_TRUE(IsShown("Queue"));
}

// Which of the bar's two sell buttons, or the remove button, an item gets.
struct SaleCase {
  const char* name;
  const char* id;
  // The level of the player, not that of the item.
  int level;
  const char* button;  // null for none
};

// Lets the test framework print a case by its name instead of its raw bytes.
void PrintTo(const SaleCase& sale, std::ostream* out) { *out << sale.name; }

class BarSaleJourney : public BoardBarJourney, public testing::WithParamInterface<SaleCase> {};

TEST_P(BarSaleJourney, OffersTheButtonThatFits) {
  // Chain 1, of the fridges, and chain 2 have no row here: each counts as a chain of threshold 1.
  auto chains = nlohmann::ordered_json::array();
  for (auto& row : nlohmann::ordered_json::parse(ReadAsset("tables/Info_Max_Level.json").value())) {
    if (row["Key"] != "1" && row["Key"] != "2") chains.push_back(row);
  }
  // Laid over the real table before the board opens, so that the game never sees the two rows that
  // were left out.
  OverlayAsset("tables/Info_Max_Level.json", chains.dump());
  save.Level = GetParam().level;
  const ItemId id = ItemId::Of(GetParam().id);
  // Records the item's own level as the best one made in its chain: "2_1_3" gives chain "2" with
  // level "3".
  save.CurrentUnlockItemLevel = {{std::to_string(id.chain), std::to_string(id.level)}};
  Put("4_3", GetParam().id);
  OpenBoard();
  Select("4_3");
  const std::pair<const char*, Node*> buttons[] = {
      {"BtnSell", Bar().BtnSell}, {"BtnSell2", Bar().BtnSell2}, {"BtnRemove", Bar().BtnRemove}};
  Node* offered = nullptr;
  for (const auto& [name, button] : buttons) {
    // The null check comes first, because a string_view must not be built from a null pointer.
    // With no button expected, all three have to be hidden.
    EXPECT_EQ(button->IsActive(), GetParam().button && name == std::string_view(GetParam().button)) << name;
    if (button->IsActive()) offered = button;
  }
  if (!offered) return;

  const int gold = Data().Gold();
  // Taps the node found above rather than a name, so the press goes to that one button of the
  // three.
  Tap(*offered);
  RunFor(kSettle);
  EXPECT_EQ(IdAt("4_3"), "");
  // The same sum holds for removing as for selling: whatever price the table gives is added.
  EXPECT_EQ(Data().Gold(), gold + Row(GetParam().id).SellPrice);
  EXPECT_TRUE(CanTap("Undo"));
}

// The first and fourth cases share one item and differ in the player's level, 8 against 4, which
// by itself takes the button away.
const SaleCase kSaleCases[] = {
    {"APlainItem", "2_1_3", 8, "BtnSell2"},
    {"ABox", "101_3_1", 8, "BtnSell"},
    {"AChest", "107_6_1", 8, "BtnSell2"},
    {"BelowLevelFive", "2_1_3", 4, nullptr},
    {"AGeneratorOfAYoungChain", "4_2_4", 8, nullptr},
    {"AGeneratorWithoutAPrice", "1_2_4", 8, "BtnRemove"},
    {"AUseItem", "202_4_2", 8, nullptr},
    {"APortal", "901_10_1", 8, nullptr},
};

INSTANTIATE_TEST_SUITE_P(, BarSaleJourney, testing::ValuesIn(kSaleCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoardBarJourney, BubblesOpenForGemsOrAVideoAndAVideoThatPaysNothingLetsTheBubbleGo) {
  // One bubble for each outcome: paid with gems, a video closed early, a video that never starts,
  // and a video watched to its end.
  PutBubble("0_0", "2_1_3");
  PutBubble("2_0", "2_1_4");
  PutBubble("4_0", "2_1_5");
  PutBubble("6_0", "2_1_6");
  Put("8_6", "3_1_1");
  OpenBoard();

  Select("0_0");
  EXPECT_EQ(Bar().UnlockCost, 1);
  Press("Unlock");
  EXPECT_EQ(RecordAt("0_0")->ITEM_STATUS, NONE);
  EXPECT_EQ(Data().Gem(), 99);

  Select("2_0");
  Press("UnlockVideo");
  Tap("TestAd/Close");
  RunFor(0.5);
  EXPECT_EQ(RecordAt("2_0")->ITEM_STATUS, DOUBLE_BUBBLE) << "closed before its end";

  // Makes the test video fail to show. It is set back below, and the test then waits until a video
  // is ready again.
  Settings::Overlay(R"({"sandbox": {"rewarded": "failToShow"}})");
  Select("4_0");
  Press("UnlockVideo");
  EXPECT_FALSE(IsShown("TestAd"));
  EXPECT_EQ(RecordAt("4_0")->ITEM_STATUS, DOUBLE_BUBBLE) << "never started";
  Settings::Overlay(R"({"sandbox": {"rewarded": "ok"}})");
  RunUntil([] { return IsVideoReady(); });

  Select("6_0");
  EXPECT_EQ(Bar().UnlockCost, 7);
  Press("UnlockVideo");
  WaitFor("TestAd/Continue");
  Tap("TestAd/Continue");
  EXPECT_EQ(RecordAt("6_0")->ITEM_STATUS, DOUBLE_BUBBLE) << "the grant waits a little";
  EXPECT_FALSE(Bar().btnUnlock->IsActive() || Bar().btnUnlockBubbleAds->IsActive())
      << "and meanwhile the bubble cannot be opened again";
  // The closing ad still covers the board during the short wait before the grant.
  Bar().SetUpData(RecordAt("8_6"));
  RunFor(0.5);
  EXPECT_EQ(RecordAt("6_0")->ITEM_STATUS, NONE) << "the grant goes to the bubble that was watched for";
  EXPECT_EQ(RecordAt("8_6")->ITEM_STATUS, NONE);
  // Still the balance after the first bubble, so the video has opened this one without taking its
  // price of 7.
  EXPECT_EQ(Data().Gem(), 99);

  // Time runs out for the two bubbles that were not opened, and they turn into coins. The opened
  // one is no longer a bubble and stays what it is.
  Pass(60);
  EXPECT_EQ(IdAt("2_0"), item_id::kCoin);
  EXPECT_EQ(IdAt("4_0"), item_id::kCoin);
  EXPECT_EQ(IdAt("6_0"), "2_1_6");
  ComeBack();
  EXPECT_EQ(IdAt("0_0"), "2_1_3");
  EXPECT_EQ(RecordAt("6_0")->ITEM_STATUS, NONE);
  ExpectBoardMatchesSave();
}

TEST_F(BoardBarJourney, AVideoGrantOutlivesTheBoardItWasEarnedOn) {
  PutBubble("4_3", "2_1_4");
  OpenBoard();
  Select("4_3");
  Press("UnlockVideo");
  WaitFor("TestAd/Continue");
  Tap("TestAd/Continue");
  // The ad still covers the Home button, so the scene is left as Home would leave it.
  SceneController::Instance()->LoadScene(scene::kDecoration, true, true);
  EnterBoard();
  // The grant was still waiting when the scene changed, so it must have reached the record and not
  // just the board that was on show.
  EXPECT_EQ(RecordAt("4_3")->ITEM_STATUS, NONE);
  // Were the item still a bubble, it would have turned into a coin by now.
  Pass(60);
  EXPECT_EQ(IdAt("4_3"), "2_1_4");
}

TEST_F(BoardBarJourney, TheFirstLuckyGiftAlwaysHoldsATimeSkipForTheQueue) {
  PutBubble("4_3", kLuckyGiftItem);
  Put("8_6", "3_1_1");
  OpenBoard();
  Select("4_3");
  EXPECT_FALSE(IsShown("ItemInfo"));
  Press("Unlock");
  EXPECT_EQ(Data().Gem(), 100 - kLuckyGiftPrice);
  // The gift is used up by the opening: it leaves its cell at once, and its content arrives later.
  EXPECT_EQ(IdAt("4_3"), "");
  WaitFor("RewardPopup/Close");
  EXPECT_FALSE(IsShown("Queue")) << "the gift waits for the popup";
  Press("RewardPopup/Close");
  RunFor(1.5);
  ASSERT_EQ(Saved().ListItemInQueue.size(), 1u);
  EXPECT_EQ(Saved().ListItemInQueue[0]->ID, item_id::kTimeSkip);
  EXPECT_TRUE(IsShown("Queue"));

  // Shows that the queued gift is in the save before it is taken out of the queue.
  ComeBack();
  EXPECT_EQ(Data().Gem(), 100 - kLuckyGiftPrice);
  Press("Queue");
  EXPECT_THAT(Saved().ListItemInQueue, testing::IsEmpty());
  // The plain item placed at the start and the one from the queue; the newcomer comes last.
  ASSERT_EQ(Saved().IIDOnBoard.size(), 2u);
  EXPECT_EQ(Saved().IIDOnBoard[1]->ID, item_id::kTimeSkip);
  ExpectBoardMatchesSave();
}

// Each way of opening a bubble, and what it adds to the daily mission of bubbles opened.
struct OpeningCase {
  const char* name;
  const char* id;
  const char* button;
  int counted;
};

void PrintTo(const OpeningCase& opening, std::ostream* out) { *out << opening.name; }

class BarOpeningJourney : public BoardBarJourney, public testing::WithParamInterface<OpeningCase> {};

TEST_P(BarOpeningJourney, CountsTheMissionOfBubblesOpened) {
  // A goal beyond any count here.
  auto missions = nlohmann::ordered_json::parse(ReadAsset("tables/DailyMissions.json").value());
  // Raises the goal of this one mission and leaves the others as they are. The changed table must
  // be laid over before the board opens.
  for (auto& mission : missions) {
    if (mission["ID"] == mission::kOpenBubble) mission["Count"] = 10;
  }
  OverlayAsset("tables/DailyMissions.json", missions.dump());
  PutBubble("4_3", GetParam().id);
  Put("8_6", "3_1_1");
  OpenBoard();
  // Finds the mission's entry again at each call, so the two readings below compare its value
  // before and after the opening.
  const auto progress = [] {
    return FindKey(Saved().ListDailyMission, std::to_string(mission::kOpenBubble))->GetValueToInt();
  };
  const int before = progress();
  Select("4_3");
  Press(GetParam().button);
  // Compared as string views, since comparing two char pointers would compare addresses and not
  // words.
  if (GetParam().button == std::string_view("UnlockVideo")) WatchVideo();
  RunFor(0.5);
  // A lucky gift leaves its cell empty, so a missing record counts as opened just like one whose
  // status has changed.
  EXPECT_NE(RecordAt("4_3") ? RecordAt("4_3")->ITEM_STATUS : NONE, DOUBLE_BUBBLE);
  EXPECT_EQ(progress() - before, GetParam().counted);
}

const OpeningCase kOpeningCases[] = {
    {"ABubbleWithGems", "2_1_3", "Unlock", 1},
    {"ABubbleByVideo", "2_1_3", "UnlockVideo", 1},
    // Its opening counts once more, after the unlock.
    {"ALuckyGiftWithGems", kLuckyGiftItem, "Unlock", 2},
    {"ALuckyGiftByVideo", kLuckyGiftItem, "UnlockVideo", 1},
};

INSTANTIATE_TEST_SUITE_P(, BarOpeningJourney, testing::ValuesIn(kOpeningCases),
                         [](const auto& info) { return info.param.name; });

// The gift opened with gems draws on odds that hold no gems; the odds of a video would have given some by
// now.
TEST_F(BoardBarJourney, ALuckyGiftOpenedWithGemsNeverHoldsGems) {
  // Marks the first gift as already given. Otherwise the first round would get the fixed time skip
  // instead of drawing on the odds.
  Prefs::SetInt("first_lucky_gift", 1);
  Put("8_6", "3_1_1");
  OpenBoard();
  constexpr int kOpenings = 30;
  // Enough for all the rounds on top of the balance, so that no opening fails for want of gems.
  Data().AddGem(kOpenings * kLuckyGiftPrice);
  std::set<std::string> rewards;
  for (int opening = 0; opening < kOpenings; ++opening) {
    const ItemPtr gift = Put("4_3", kLuckyGiftItem);
    gift->ITEM_STATUS = DOUBLE_BUBBLE;
    gift->BubbleTimeStamp = GameNow();
    // The item was placed while the board was open, and its status was set afterwards, so both the
    // cell and the bar are told of the changed record.
    ItemAt("4_3")->SetUpData(gift);
    Bar().SetUpData(gift);
    const int gems = Data().Gem(), gold = Data().Gold(), energy = Data().Energy();
    const size_t queued = Saved().ListItemInQueue.size();
    // Calls the handler directly instead of tapping, which keeps thirty rounds short and does not
    // depend on popups that may cover the button.
    Bar().OnBtnUnlockClick();
    RunFrames(2);
    EXPECT_EQ(IdAt("4_3"), "");
    // The price always goes, so any other difference means that the gift held gems. The other
    // balances are compared with what they were just before the opening.
    if (Data().Gem() != gems - kLuckyGiftPrice) rewards.insert("Gem");
    if (Data().Gold() != gold) rewards.insert("Coin");
    if (Data().Energy() != energy) rewards.insert("Energy");
    if (Saved().ListItemInQueue.size() != queued) rewards.insert(item_id::kTimeSkip);
  }
  // The rewards are drawn by chance, so the rounds must be many enough for all three kinds to turn
  // up at least once.
  EXPECT_THAT(rewards, testing::UnorderedElementsAre("Coin", "Energy", item_id::kTimeSkip));
}

class RechargeWordsJourney : public BoardBarJourney, public testing::WithParamInterface<bool> {};

TEST_P(RechargeWordsJourney, SpeakOfAChestOpeningOrOfAGeneratorResting) {
  const bool chest = GetParam();
  // Takes the recharge tutorial out of the list in the save, so that it is still to come and its
  // words can appear.
  std::erase(save.Tutorials, std::string("tutorialRecharge"));
  Put("0_0", "1_2_4");
  Put("4_3", "107_6_1");
  OpenBoard();
  if (chest) {
    Select("4_3");
    Press("OpenChest");
  } else {
    const ItemPtr generator = RecordAt("0_0");
    // Empties the generator and stamps it with the present moment, so that its wait has just
    // begun.
    generator->CurrentItemCandrop = generator->Stack = 0;
    generator->DropItemTimeStamp = GameNow();
    Select("0_0");
  }
  RunFor(1);
  // Both sentences are checked in both runs, so that neither case may speak the words of the
  // other.
  EXPECT_EQ(Says("The chest is opening, but that takes a little while."), chest);
  EXPECT_EQ(Says("Oh no, it needs a rest before it gives any more."), !chest);
}
INSTANTIATE_TEST_SUITE_P(Board, RechargeWordsJourney, testing::Bool());

TEST_F(BoardBarJourney, AGeneratorIsRechargedWithGemsOrAVideoAndAChestIsOpened) {
  Put("0_0", "1_2_4");
  Put("2_0", "4_2_4");
  Put("4_3", "107_6_1");
  Put("6_3", "107_6_1");
  OpenBoard();
  // Both generators are emptied by hand, which spares the taps it would take to use them up.
  for (const char* cell : {"0_0", "2_0"}) {
    const ItemPtr generator = RecordAt(cell);
    generator->CurrentItemCandrop = generator->Stack = 0;
    generator->DropItemTimeStamp = GameNow();
  }

  Select("0_0");
  const int price = Bar().Cost;
  // The price on the bar has to agree with the rule that the game computes it by, at the same game
  // time.
  EXPECT_EQ(price, Recharge::OfTaps(*RecordAt("0_0"), Row("1_2_4")).Price(GameNow()));
  EXPECT_GT(price, 0);
  EXPECT_FALSE(CanTap("Sell"));
  Press("SpeedUp");
  EXPECT_EQ(Data().Gem(), 100 - price);
  EXPECT_EQ(RecordAt("0_0")->CurrentItemCandrop, Row("1_2_4").NumberDropPerStack);
  Use("0_0");
  // Four items were placed, and the recharged generator has given a fifth.
  EXPECT_EQ(Saved().IIDOnBoard.size(), 5u);

  // The player who cannot pay is offered a video.
  Data().AddGem(-Data().Gem());
  Select("2_0");
  EXPECT_FALSE(CanTap("SpeedUp"));
  Press("SpeedUpVideo");
  WatchVideo();
  // A little more than a second, so that the generator's next tick falls within it.
  RunFor(1.1);
  EXPECT_GT(RecordAt("2_0")->CurrentItemCandrop, 0) << "refilled at its next tick";
  EXPECT_EQ(Data().Gem(), 0);
  Data().AddGem(100);

  Select("4_3");
  Press("OpenChest");
  EXPECT_EQ(RecordAt("4_3")->UnlockStart, unlock_state::kRunning);
  // The save remembers one chest as the one being opened. While it is set, another chest gets
  // words of explanation instead of the button.
  EXPECT_EQ(Saved().CurrentUnlockChest, RecordAt("4_3")->InstanceID);
  Select("6_3");
  EXPECT_FALSE(IsShown("OpenChest"));
  EXPECT_TRUE(Says("Only one chest can be unlocked at a time."));

  ComeBack();
  EXPECT_EQ(RecordAt("4_3")->UnlockStart, unlock_state::kRunning);
  Select("4_3");
  const int chestPrice = Bar().Cost;
  EXPECT_GT(chestPrice, 0);
  Press("SpeedUp");
  EXPECT_EQ(Data().Gem(), 100 - chestPrice);
  EXPECT_EQ(RecordAt("4_3")->UnlockStart, unlock_state::kReady);
  EXPECT_EQ(Saved().CurrentUnlockChest, "");
  Use("4_3");
  // The chest gives an item straight away, which adds one to the five from before.
  EXPECT_EQ(Saved().IIDOnBoard.size(), 6u) << "it gives without a wait";

  // In its last seconds a wait is free after the next tick.
  Select("6_3");
  Press("OpenChest");
  // Leaves ten seconds of the chest's wait, few enough for the rest to cost nothing.
  Pass(Row("107_6_1").StackRecharge - 10);
  Select("6_3");
  EXPECT_EQ(Bar().Cost, 0);
  EXPECT_TRUE(Says("Free"));
  // Read after the earlier payments, so that the free speed-up can be seen to take nothing.
  const int gems = Data().Gem();
  Press("SpeedUp");
  EXPECT_EQ(Data().Gem(), gems);
  EXPECT_EQ(RecordAt("6_3")->UnlockStart, unlock_state::kReady);
  ExpectBoardMatchesSave();
}

TEST_F(BoardBarJourney, ARunningChestOrOvenMayBeSoldAndTheSaleFreesTheChestsSlotTillItIsUndone) {
  Put("4_3", "107_6_1");
  Put("6_3", "107_6_1");
  Put("0_0", "18_9_1");
  OpenBoard();
  // True when the second sell button stands beside the speed-up button and the first one is
  // hidden. It reads the bar at each call, so it speaks of the item selected then.
  const auto offersSaleBesideSpeedUp = [] {
    return Bar().BtnSell2->IsActive() && !Bar().BtnSell->IsActive() && Bar().btnRechargeOrSpeedUp->IsActive();
  };
  Select("0_0");
  EXPECT_TRUE(offersSaleBesideSpeedUp()) << "an oven runs from the start";

  Select("4_3");
  Press("OpenChest");
  const ItemPtr chest = RecordAt("4_3");
  EXPECT_TRUE(offersSaleBesideSpeedUp());
  const int gold = Data().Gold();
  Tap(*Bar().BtnSell2);
  RunFor(kSettle);
  EXPECT_EQ(IdAt("4_3"), "");
  EXPECT_EQ(Data().Gold(), gold + Row("107_6_1").SellPrice);
  // The sale gives up the slot together with the chest; otherwise no other chest could be opened
  // any more.
  EXPECT_EQ(Saved().CurrentUnlockChest, "");
  Press("Undo");
  // Compares pointers: the undo returns the same record, still running, and not a new chest of the
  // same kind.
  EXPECT_EQ(RecordAt("4_3"), chest);
  EXPECT_EQ(chest->UnlockStart, unlock_state::kRunning);
  EXPECT_EQ(Saved().CurrentUnlockChest, chest->InstanceID) << "the undone sale takes the slot back";
  Select("6_3");
  EXPECT_FALSE(IsShown("OpenChest"));

  Select("4_3");
  Tap(*Bar().BtnSell2);
  RunFor(kSettle);
  // This time the sale is not undone, so the other chest may take the slot.
  Select("6_3");
  Press("OpenChest");
  EXPECT_EQ(Saved().CurrentUnlockChest, RecordAt("6_3")->InstanceID);
  ExpectBoardMatchesSave();
}

TEST_F(BoardBarJourney, TooFewGemsBuyNothing) {
  Put("4_3", "107_6_1");
  PutBubble("0_0", "2_1_8");
  OpenBoard();
  Select("4_3");
  Press("OpenChest");
  // Adds the difference to 1: with 100 gems it adds -99. One gem is left, too few for either
  // purchase here.
  Data().AddGem(1 - Data().Gem());
  Press("SpeedUp");
  EXPECT_EQ(RecordAt("4_3")->UnlockStart, unlock_state::kRunning);
  // Too few gems offer some: a pack when one is on offer, else the gem shop.
  WaitFor("Close");
  Tap("Close");
  RunFor(0.5);
  Select("0_0");
  Press("Unlock");
  // The refused purchase leaves the bubble closed and the single gem unspent.
  EXPECT_EQ(RecordAt("0_0")->ITEM_STATUS, DOUBLE_BUBBLE);
  EXPECT_EQ(Data().Gem(), 1);
  EXPECT_TRUE(CanTap("Close")) << "and the offer comes again";
}

TEST_F(BoardBarJourney, TheChainPopupShowsTheChainUpToTheBestLevelMade) {
  // The best level made in chain 2 is 4, until the merge below makes an item of level 5.
  save.CurrentUnlockItemLevel = {{"2", "4"}};
  Put("4_3", "2_1_3");
  Put("0_0", "102_5_1");
  Put("8_0", "2_1_4");
  Put("8_1", "2_1_4");
  OpenBoard();
  // Two items of level 4 become one of level 5, which raises the best level and is noted as a
  // discovery.
  Move("8_0", "8_1");
  EXPECT_THAT(Saved().ListDiscoveryID, ElementsAre("2_1_5"));
  EXPECT_FALSE(IsShown("DiscoveryPopup")) << "a discovery is only recorded";
  Select("4_3");
  EXPECT_EQ(Bar().txtInfoName->GetText(), Loc("name_2_1_3") + "(Level 3)");
  Press("ItemInfo");
  auto& popup = *Find("ChainPopup").GetInChildren<ListItemInfoPanelController>();
  std::vector<std::string> icons, labels;
  std::vector<int> arrows, highlighted;
  for (size_t i = 0; i < popup.itemInfoItemControllers.size(); ++i) {
    const auto& cell = *popup.itemInfoItemControllers[i];
    const auto& display = *cell.node().Get<DisplayItem>();
    // A hidden picture is written as "?", so that one list shows both which levels are known and
    // in what order they stand.
    icons.push_back(display.image->node().IsActive() ? display.image->sprite->name : "?");
    labels.push_back(display.txtText->GetText());
    // Positions are counted from 1, so that the lists below read as item levels.
    if (cell.goNext->IsActive()) arrows.push_back(i + 1);
    if (display.SubObject->IsActive()) highlighted.push_back(i + 1);
  }
  EXPECT_THAT(icons, ElementsAre("icon_2_1_1", "icon_2_1_2", "icon_2_1_3", "icon_2_1_4", "icon_2_1_5", "?",
                                 "?", "?"));
  EXPECT_THAT(labels, ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
  // The fourth and the eighth cell have no arrow to a next one.
  EXPECT_THAT(arrows, ElementsAre(1, 2, 3, 5, 6, 7));
  // The one marked cell is that of the item from which the popup was opened, level 3.
  EXPECT_THAT(highlighted, ElementsAre(3));
  EXPECT_TRUE(Says("Comes from"));
  EXPECT_TRUE(Says("Lv. 4"));
  EXPECT_FALSE(Says("May contain"));
  Press("ChainPopup/Close");
  RunFor(0.5);
  EXPECT_FALSE(IsShown("ChainPopup"));

  Select("0_0");
  Press("ItemInfo");
  auto& box = *Find("ChainPopup").GetInChildren<ListItemInfoPanelController>();
  EXPECT_EQ(box.itemInventoryItemControllers.size(), Row("102_5_1").DropItem.size());
  for (const auto& drop : box.itemInventoryItemControllers) EXPECT_TRUE(drop->Cobweeb->IsActive());
  EXPECT_TRUE(Says("May contain"));
}

TEST_F(BoardBarJourney, TheFirstBubbleIsFree) {
  // With this tutorial out of the saved list, the bubble counts as the player's first and costs
  // nothing. Other tests keep the entry and are asked for gems.
  std::erase(save.Tutorials, std::string("tutorialDoubBubble"));
  PutBubble("0_0", "2_1_6");
  OpenBoard();
  Select("0_0");
  EXPECT_EQ(Bar().UnlockCost, 0);
  EXPECT_TRUE(Says("Free"));
  EXPECT_FALSE(IsShown("UnlockVideo"));
  Press("Unlock");
  EXPECT_EQ(RecordAt("0_0")->ITEM_STATUS, NONE);
  EXPECT_EQ(Data().Gem(), 100);
}

// The bar joins an item's own words to the hint of what a tap takes out; an item that says so itself says
// it twice.
TEST_F(BoardBarJourney, NoItemTellsTheTapThatTheBarAddsAgain) {
  OpenBoard();
  // The first word of each sentence, without the marks that open a Spanish one.
  const auto openings = [](std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
      // Without a closing mark the search finds nothing and returns a huge number, which is cut to
      // the length of the text. The step below is held to that length as well, since removing more
      // than is left is undefined.
      const size_t end = std::min(text.find_first_of(".!?"), text.size());
      std::string_view sentence = text.substr(0, end);
      text.remove_prefix(std::min(end + 1, text.size()));
      for (const std::string_view mark : {" ", "\u00a1", "\u00bf"}) {
        while (sentence.starts_with(mark)) sentence.remove_prefix(mark.size());
      }
      // Marks that follow one another, as in "...", leave empty sentences, which are skipped. "Tap
      // it. Well, go!" gives "Tap" and "Well".
      if (!sentence.empty()) words.emplace_back(sentence.substr(0, sentence.find_first_of(" ,")));
    }
    return words;
  };
  for (const char* language : {"en", "de", "es"}) {
    Localization::SetLanguage(language);
    const std::string hint = Loc("txt_info_can_drop");
    int hinted = 0;
    for (const ItemDataBase& row : Data().Tables().ItemDataBases().Rows()) {
      auto item = std::make_shared<IngameItemData>();
      item->ID = row.ID;
      // One item is left to take out, so that the bar has a reason to add its hint.
      item->CurrentItemCandrop = 1;
      Bar().SetUpData(item);
      const std::string& text = Bar().txtInfoDes->GetText();
      if (text.find(hint) == std::string::npos) continue;
      ++hinted;
      // Looks at the item's own words alone, as the joined text contains the hint anyway.
      EXPECT_THAT(openings(LocOr("des_" + row.ID, "")), testing::Not(Contains(openings(hint).front())))
          << language << " " << row.ID << ": " << text;
    }
    // Without this the test would pass for a language in which the hint never appeared and nothing
    // was compared.
    EXPECT_GT(hinted, 10) << language;
  }
}

// Beside the bar's buttons its words have room for three lines; a fourth runs down to the card's edge. A
// translation may not need more lines than the English where that is more than three, nor shrink far below
// it.
TEST_F(BoardBarJourney, EveryItemsWordsKeepNearTheirEnglishSizeInThreeLinesOrAsManyAsInEnglish) {
  OpenBoard();
  Saved().Level = 100;
  // Every chain made far beyond its items, so that each is sold or removed with a button beside the words.
  for (const ItemDataBase& row : Data().Tables().ItemDataBases().Rows())
    Saved().CurrentUnlockItemLevel.push_back({std::to_string(row.ItemTypeID), "99"});
  constexpr size_t kLines = 3;
  // If the English words are set at size 40, a translation may go down to 36.
  constexpr float kNearEnglish = 0.9f;
  std::map<std::string, size_t> english;
  std::map<std::string, float> englishSize;
  // English has to come first, because its line counts and sizes are what the other two languages
  // are measured against.
  for (const char* language : {"en", "de", "es"}) {
    Localization::SetLanguage(language);
    for (const ItemDataBase& row : Data().Tables().ItemDataBases().Rows()) {
      auto item = std::make_shared<IngameItemData>();
      item->ID = row.ID;
      item->CurrentItemCandrop = 1;
      Bar().SetUpData(item);
      RunFrames(2);  // one to lay the buttons out, one for the words beside them
      Label& words = *Bar().txtInfoDes;
      const TextLayout& layout = words.Layout();
      // Characters of one line share the height of their pen, so the number of different heights
      // is the number of lines.
      std::set<float> lines;
      for (const TextLayout::Character& character : layout.characters) lines.insert(character.pen.y);
      if (language == std::string_view("en")) {
        english[row.ID] = lines.size();
        englishSize[row.ID] = layout.fontSize;
      } else {
        EXPECT_GE(layout.fontSize, kNearEnglish * englishSize[row.ID])
            << language << " " << row.ID << ": " << words.GetText();
        // With two lines in English a translation may take three; with four in English it may take
        // four as well.
        EXPECT_LE(lines.size(), std::max(kLines, english[row.ID]))
            << language << " " << row.ID << ": " << words.GetText();
      }
    }
  }
  Localization::SetLanguage("en");
}

}  // namespace
}  // namespace mg
