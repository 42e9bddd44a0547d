/*
 * Plays the game from the home screen by tapping named buttons and running the clock, then
 * compares what the player sees with the live data and with the save decoded from disk. A
 * HomeJourney test edits the drafted `save` and lays its asset overlays first, because OpenHome
 * writes the save and boots the game with it. GoTo then moves between the home and board scenes,
 * and a restart, or a start from a copied save, shows what outlives the run. Many checks are made
 * in the very frame of the arrival, before any animation has run, to prove that the data doesn't
 * wait for the show.
 */
#include <nlohmann/json.hpp>

#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/records/number_text.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/data_folder.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "monetization/ads/ads_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "tests/support/game_test.h"
#include "ui/home/main_menu_state.h"

namespace mg {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

// As the save's Day, this lets Play lead straight to the board. With Day 1 at level 9 the same tap
// opens the level panel with a Claim button instead.
constexpr int kNoMilestone = 100;

// Needs both the scene's name and the end of its loading, so that a RunUntil on it doesn't stop
// halfway through a change. A controller that doesn't exist yet counts as not loaded, which lets
// the start of a run be polled too.
bool HasLoaded(const char* scene) {
  const auto scenes = SceneController::Instance();
  return scenes && scenes->currentScene == scene && !scenes->isLoading;
}

// Flipping every bit gives a different seed whatever the value was, and an unset seed becomes ~0.
// The options come by value, so the fixture's own, with which the game starts later, keep their
// seed.
HostOptions WithAnotherSeed(HostOptions options) {
  options.seed = ~options.seed.value_or(0);
  return options;
}

// Hears the skin choices that the level-up asks for.
struct SkinChoices : Component, IMessageHandle {
  void Start() override { Subscribe(*this, {Msg::ActiveSelectSkin}); }
  // Every message is kept in order, repeats included, so a check for exactly one element also
  // proves that the choice was asked for only once.
  void Handle(const Message& message) override { furniture.push_back(message.As<int>()); }
  std::vector<int> furniture;
};

// A returning player on the home screen. The save is drafted first and written at OpenHome.
class HomeJourney : public GameTest {
  // Members are built in the order of their declaration, so this host has to stay above `levels`
  // and `save`: it is then alive while the constructor reads the level table and makes items.
  // OpenHome destroys it.
  std::optional<Host> drafting_{std::in_place, WithAnotherSeed(options)};

 protected:
  static constexpr double kSettle = 0.5;
  // Long enough for every reward flight to land.
  static constexpr double kFlights = 3;

  // The table is read here, before the body of a test runs. An overlay that a test lays over
  // Level_Data.json therefore reaches the game but not `levels`.
  HomeJourney()
      : levels(FromJson<std::vector<PlayerLevelData>>(ReadAsset("tables/Level_Data.json").value())),
        save({{currency_id::kGold, 100}, {currency_id::kGems, 100}, {currency_id::kEnergy, 80}}) {
    // With these tutorials recorded as done, none of them steps in between a test's taps.
    save.Tutorials = {"10000000",        "3_1_3",   "11100000", "20000000",           "204_4_3",
                      "107_6_1",         "209_4_5", "202_4_5",  "tutorialDoubBubble", "tutorialRecharge",
                      "TutShowOrderInfo"};
    save.IIDOnBoard.push_back(NewItem("1_2_4", Point(0)));
    save.Day = kNoMilestone;
  }

  // Levels count from 1 and rows from 0, so level 2 is levels.at(1). Level 0 or a level past the
  // table throws, which fails the test.
  const PlayerLevelData& LevelRow(int level) const { return levels.at(level - 1); }

  // At level 5 with one order left, "0_5_1", whose item lies on the board.
  void AtLevelFiveWithItsLastOrderOnTheBoard() {
    save.Level = 5;
    save.DoneTasks = {"0_1_9", "0_5_2"};
    save.CurrentTasks = {"0_5_1"};
    save.IIDOnBoard.push_back(NewItem("6_1_4", Point(30)));
    AddFurnitureOf(5);
  }

  // On the board, serves that order and opens the level panel, which offers the doubled level-up.
  void ServeTheLastOrderAndOpenTheLevelUp() {
    // Needs the save of AtLevelFiveWithItsLastOrderOnTheBoard, already opened by OpenHome. It
    // returns with the level panel still open, so that the caller can read its balances before
    // choosing a way to level up.
    GoTo(scene::kMerge, "Play");
    WaitFor("Serve");
    Tap("Serve");
    // The order's own rewards land before the panel opens, so gold and energy read afterwards are
    // a steady baseline for the level-up's pay.
    RunFor(kFlights);
    Tap("Level");
    WaitFor("LevelUpDouble");
  }

  // At `level`, with its orders all done and its furniture in the save.
  void AtFinishedLevel(int level) {
    save.Level = level;
    // Assigns rather than appends, so any orders a test has added to DoneTasks before this call
    // are lost.
    save.DoneTasks = LevelRow(level).TaskRequire;
    AddFurnitureOf(level);
  }
  void AddFurnitureOf(int level, int skins = 4) {
    // The second number of the id names the piece: "1_113_1" gives 113. An id with a single number
    // would throw here.
    const int furniture = SplitNumbers(LevelRow(level).FunitureID).at(1);
    // One zero for each look the piece has. A piece with nothing but zeros reads as look 0, so a
    // renovation shows up as a change to 1.
    save.decorationStates.emplace_back(furniture, std::vector<int>(skins, 0));
  }

  void OpenHome() {
    // The drafting host goes before Start brings up the game's own, so that the two don't live
    // side by side.
    drafting_.reset();
    Start(save);
    // The listener is added before the home scene has loaded, since the level-up asks for its
    // choice on arrival. It hangs on the persistent node and not in a scene.
    choices_ = stage().Persistent().AddChild("Choices").Add<SkinChoices>();
    RunUntil([] { return HasLoaded(scene::kDecoration); });
    // From level 6 the first arrival of a run may open the shop; most tests look past it.
    if (closesShop && save.Level >= 6) {
      RunFor(kSettle);
      if (CanTap("Shop/Close")) {
        Tap("Shop/Close");
        RunFor(kSettle);
      }
    }
  }
  // Set it to false before OpenHome to find the shop as it opened.
  bool closesShop = true;

  void GoTo(const char* scene, std::string_view button) {
    WaitFor(button);
    Tap(button);
    // The target must be another scene than the current one, for otherwise the condition already
    // holds before the tap has led anywhere.
    RunUntil([scene] { return HasLoaded(scene); });
    RunFor(kSettle);
  }

  // As it is on the disk now.
  static GameData OnDisk() { return SaveFile::Decode(kSaveFile.ReadRaw()); }
  static GameData& Saved() { return Data().GetGameData(); }
  static int Amount(const GameData& data, int currency) {
    for (const Collectible& entry : data.collectibles) {
      if (entry.id == currency) return entry.amount;
    }
    // A currency without an entry reads as 0, just like an entry that has run out.
    return 0;
  }
  static int Skin(const GameData& data, int furniture) {
    for (const DecorationState& state : data.decorationStates) {
      if (state.id == furniture) return state.Skin();
    }
    // No entry at all gives -1, which keeps an unknown piece apart from one that still has look 0.
    return -1;
  }
  static std::vector<std::string> Queue(const GameData& data) {
    std::vector<std::string> ids;
    for (const ItemPtr& item : data.ListItemInQueue) ids.push_back(item->ID);
    return ids;
  }
  // Call it only after OpenHome, which sets the listener.
  const std::vector<int>& SkinChoicesAsked() const { return choices_->furniture; }

  const std::vector<PlayerLevelData> levels;
  GameData save;

 private:
  Ref<SkinChoices> choices_;
};

class NewPlayer : public GameTest {};

TEST_F(NewPlayer, BootsToTheHomeScreenPlaysAndComesBack) {
  Start();
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  PassOpeningStory();
  // The first board's tutorial has journeys of its own.
  Data().AddDoneTutorial("3_1_3");
  WaitFor("Play");
  EXPECT_EQ(Data().Level(), 1);
  EXPECT_FALSE(IsShown("Tasks")) << "a player of level 1 only has Play";

  // Only a second visit can tell a report sent once from one sent at every start, so the round
  // trip is made twice.
  for (int visit = 0; visit < 2; ++visit) {
    Tap("Play");
    RunUntil([] { return HasLoaded(scene::kMerge); });
    WaitFor("Home");
    Tap("Home");
    RunUntil([] { return HasLoaded(scene::kDecoration); });
    WaitFor("Play");
  }
  EXPECT_EQ(Data().Level(), 1) << "no level-up without its orders";
  EXPECT_THAT(Events("STARTLEVEL_001"), SizeIs(1));
  EXPECT_THAT(Events("PLAYLEVEL_001"), SizeIs(1)) << "the second start is a replay";
}

TEST_F(HomeJourney, AFinishedLevelRisesOnArrivalPaysOnceAndSavesItAllInOneGo) {
  AtFinishedLevel(2);
  OpenHome();
  // In the frame of the arrival, as a kill then would leave it.
  // Level 2 pays 10 coins, 10 energy and one item, and renovates piece 101 with its first new look.
  EXPECT_EQ(Data().Level(), 3);
  // Read before another frame runs. From the drafted 100 gold and 80 energy the level's pay makes
  // 110 and 90, and the new level's orders must be in the same file.
  const GameData disk = OnDisk();
  EXPECT_EQ(disk.Level, 3);
  EXPECT_EQ(Amount(disk, currency_id::kGold), 110);
  EXPECT_EQ(Amount(disk, currency_id::kEnergy), 90);
  EXPECT_THAT(Queue(disk), ElementsAre("4_1_3"));
  EXPECT_EQ(Skin(disk, 101), 1);
  EXPECT_EQ(disk.CurrentTasks, LevelRow(3).TaskRequire);
  EXPECT_EQ(Prefs::GetInt("CURRENT_PLAYER_LEVEL"), 3);
  EXPECT_EQ(Data().GetGameData().x2Rewards, 1);
  EXPECT_THAT(SkinChoicesAsked(), ElementsAre(101)) << "the piece has four looks to choose from";

  // The popup, icons and sounds come after a save that is already complete; they only catch up
  // with it.
  RunFor(kSettle);
  EXPECT_TRUE(IsShown("LevelUp"));
  EXPECT_TRUE(IsShown("icon_Coin"));
  EXPECT_TRUE(IsShown("icon_Energy"));
  EXPECT_TRUE(IsShown("icon_4_1_3")) << "on its way to the Play button";
  EXPECT_THAT(TakeSounds(),
              testing::IsSupersetOf({"sfx_level_up", "sfx_collect_coins", "sfx_collect_energy"}));
  EXPECT_THAT(Events("earn_virtual_currency"),
              Contains(nlohmann::json{
                  {"virtual_currency_name", "coin"}, {"value", 10}, {"item_name", "coin_earn_Task"}}))
      << "the report names the amount granted";
  EXPECT_THAT(Events("WIN_002"), SizeIs(1));

  RunFor(kFlights);
  EXPECT_FALSE(IsShown("LevelUp"));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"3", "110", "90"})) << "the top bar has counted up";

  // A second arrival with the same save must find nothing more to pay, so gold stays at 110.
  Restart();
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  RunFor(kSettle);
  EXPECT_EQ(Data().Level(), 3) << "the orders of level 3 are not done";
  EXPECT_EQ(Data().Gold(), 110);
}

TEST_F(HomeJourney, TheDoubledLevelUpServesTheLastOrderAndPaysTwice) {
  AtLevelFiveWithItsLastOrderOnTheBoard();
  OpenHome();
  EXPECT_EQ(Data().Level(), 5);

  ServeTheLastOrderAndOpenTheLevelUp();
  // Taken after the serve, because the order has paid coins of its own. The level pays 15 gold and
  // 10 energy, so the doubled rise must add 30 and 20.
  const int gold = Data().Gold(), energy = Data().Energy();
  Tap("LevelUpDouble");
  WatchVideo();
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  RunFor(kSettle);

  EXPECT_EQ(Data().Level(), 6);
  const GameData disk = OnDisk();
  EXPECT_EQ(Amount(disk, currency_id::kGold), gold + 2 * 15);
  EXPECT_EQ(Amount(disk, currency_id::kEnergy), energy + 2 * 10);
  EXPECT_THAT(Queue(disk), ElementsAre("107_6_1", "107_6_1"));
  EXPECT_EQ(Data().GetGameData().x2Rewards, 1);
  EXPECT_THAT(Events("WIN_005"), SizeIs(2));
  EXPECT_EQ(Prefs::GetString("FirstCheckOpenShop"), "") << "no shop after a level-up";
  EXPECT_EQ(AdsController::Instance()->currentDoneLevelCount, 0) << "only single rewards are counted";
}

// Killed after the video, before the café has loaded and the level has risen: the next start pays twice.
TEST_F(HomeJourney, TheDoubledLevelUpSurvivesAKillBeforeTheCafeHasLoaded) {
  AtLevelFiveWithItsLastOrderOnTheBoard();
  OpenHome();
  ServeTheLastOrderAndOpenTheLevelUp();
  const int gold = Data().Gold();
  Tap("LevelUpDouble");
  WatchVideo();
  // The file as the video leaves it, with the level still at 5. Starting from this copy puts the
  // rise and its pay on the new run.
  const GameData killed = OnDisk();
  ASSERT_EQ(killed.Level, 5);

  Start(killed);
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  RunFor(kSettle);
  EXPECT_EQ(Data().Level(), 6);
  const GameData disk = OnDisk();
  EXPECT_EQ(Amount(disk, currency_id::kGold), gold + 2 * 15);
  EXPECT_EQ(disk.x2Rewards, 1) << "paid, the factor goes";
}

// The cloud's copy is taken during the serve's show, as the clock's upload may take it: it holds the whole
// serve, not its items gone unpaid.
TEST_F(HomeJourney, AnUploadDuringAServeCarriesTheWholeServe) {
  AtLevelFiveWithItsLastOrderOnTheBoard();
  OpenHome();
  // The player signs in first, so that the upload has an account to go to. Claiming the login
  // reward comes before the wait for home and the way to the board.
  WaitFor("Settings");
  Tap("Settings");
  WaitFor("SettingsPanel/SaveProgress");
  Tap("SettingsPanel/SaveProgress");
  WaitFor("LoginPanel/LoginFacebook");
  Tap("LoginPanel/LoginFacebook");
  WaitFor("LoginPanel/Claim");
  Tap("LoginPanel/Claim");
  RunFor(kSettle);
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  GoTo(scene::kMerge, "Play");
  WaitFor("Serve");
  const int gold = Data().Gold();

  Tap("Serve");
  // A moment well inside the show, which the other tests give three seconds. The upload is called
  // directly here, so the test doesn't depend on when the clock would make it.
  RunFor(0.2);
  FirebaseServiceController::Instance()->PostData();
  const auto text = ReadFile(folder.Path() + "/sandbox/cloud/test-baker.json");
  // An assertion and not an expectation, since the text is dereferenced in the next step.
  ASSERT_TRUE(text);
  const GameData cloud = GameDataFromJson(*text);
  EXPECT_THAT(cloud.DoneTasks, Contains("0_5_1"));
  EXPECT_GT(Amount(cloud, currency_id::kGold), gold) << "the order's coins";
  EXPECT_TRUE(
      std::ranges::none_of(cloud.IIDOnBoard, [](const ItemPtr& item) { return item->ID == "6_1_4"; }));
}

// For the interstitials' conditions, the ads count each order served, each way home from the board, each
// visit to the renovation menu and each level-up with single rewards.
TEST_F(HomeJourney, TheServeAndTheSingleLevelUpAreCountedForTheAds) {
  AtLevelFiveWithItsLastOrderOnTheBoard();
  save.DoneTasks.push_back("0_2_1");  // which shows the home screen's Decorate
  OpenHome();
  const AdsController& ads = *AdsController::Instance();

  // The visit to the renovation menu and the board's way home count as a serve does.
  Tap("Decorate");
  RunFor(kSettle);
  EXPECT_EQ(ads.currentToMapCount, 1);
  Tap("Back");
  RunFor(kSettle);
  GoTo(scene::kMerge, "Play");
  GoTo(scene::kDecoration, "Home");
  EXPECT_EQ(ads.currentToMapCount, 2);
  GoTo(scene::kMerge, "Play");
  WaitFor("Serve");
  Tap("Serve");
  RunFor(kFlights);
  EXPECT_EQ(ads.currentToMapCount, 3);
  Tap("Level");
  WaitFor("LevelUp");
  Tap("LevelUp");
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  EXPECT_EQ(Data().Level(), 6);
  EXPECT_EQ(ads.currentDoneLevelCount, 1);
  // The level-up also takes the player from the board to the home screen, yet it adds only to
  // currentDoneLevelCount. The three counted before were the menu, the way home and the serve.
  EXPECT_EQ(ads.currentToMapCount, 3);
}

// One way for a level to name piece 113: the id put in the table, how many looks the piece has,
// the look expected after the level-up, and whether the player is asked to choose.
struct FurnitureCase {
  std::string funitureId;
  int skins;
  int appliedSkin;
  bool asksForChoice;
};

class LevelFurniture : public HomeJourney, public testing::WithParamInterface<FurnitureCase> {};

TEST_P(LevelFurniture, IsRenovatedAsTheLevelSays) {
  const auto& [funitureId, skins, appliedSkin, asksForChoice] = GetParam();
  auto table = nlohmann::json::parse(ReadAsset("tables/Level_Data.json").value());
  // Index 2 is the row of level 3. The overlay has to be in place before OpenHome starts the game
  // that reads it.
  table[2]["FunitureID"] = funitureId;
  OverlayAsset("tables/Level_Data.json", table.dump());
  AtFinishedLevel(3);
  // Replaces the entry that AtFinishedLevel made from the untouched table, leaving 113 as the
  // save's only piece with the number of looks this case wants.
  save.decorationStates = {DecorationState(113, std::vector<int>(skins, 0))};
  OpenHome();

  EXPECT_EQ(Data().Level(), 4);
  EXPECT_EQ(Skin(OnDisk(), 113), appliedSkin);
  EXPECT_EQ(SkinChoicesAsked(), asksForChoice ? std::vector{113} : std::vector<int>{});
}

// Without a third number the piece keeps look 0 and nobody is asked. With "_1" look 1 is applied,
// and the choice is offered for three looks but not for two.
INSTANTIATE_TEST_SUITE_P(Home, LevelFurniture,
                         testing::Values(FurnitureCase{"1_113", 4, 0, false},
                                         FurnitureCase{"1_113_1", 2, 1, false},
                                         FurnitureCase{"1_113_1", 3, 1, true}));

TEST_F(HomeJourney, ALevelWithoutOrdersCountsAsDone) {
  auto table = nlohmann::json::parse(ReadAsset("tables/Level_Data.json").value());
  table[2]["TaskRequire"] = nlohmann::json::array();
  OverlayAsset("tables/Level_Data.json", table.dump());
  // DoneTasks stays empty on purpose: with no orders required, the level must rise though nothing
  // was ever served.
  save.Level = 3;
  OpenHome();
  EXPECT_EQ(Data().Level(), 4);
  EXPECT_EQ(OnDisk().Level, 4);
}

TEST_F(HomeJourney, AfterTheLastLevelTheStoryEndsAndPlayStillLeadsToTheBoard) {
  AtFinishedLevel(168);
  save.Day = 1;  // long passed, and never to be claimed now
  OpenHome();
  EXPECT_EQ(Data().Level(), 169);
  // The last piece asks for its look first, and the end of the story waits behind it.
  WaitFor("SkinBar/Close");
  Tap("SkinBar/Close");
  RunFor(kSettle);
  // Closing the look offers a pack, when one is on offer.
  if (CanTap("StarterPackPanel/Close")) Tap("StarterPackPanel/Close");
  RunFor(kSettle);
  Tap("Level");
  WaitFor("TheEnd/Ok");
  Tap("TheEnd/Ok");
  RunFor(kSettle);
  EXPECT_FALSE(IsShown("TheEnd"));

  // The end of the story can be opened again after Ok, and its Close button takes it away as well.
  Tap("Level");
  WaitFor("TheEnd/Ok");
  Tap("TheEnd/Close");
  RunFor(kSettle);
  GoTo(scene::kMerge, "Play");
}

TEST_F(HomeJourney, PlayOpensADueMilestoneUntilItIsClaimed) {
  save.Level = 9;
  save.Day = 1;  // levels 1 to 8
  OpenHome();
  Tap("Play");
  WaitFor("LevelPanel/Claim");
  // Rules out a change of scene under way as well as a finished one: the tap must have opened the
  // panel and nothing else.
  EXPECT_FALSE(HasLoaded(scene::kMerge) || SceneController::Instance()->isLoading);
  Tap("LevelPanel/Claim");
  RunFor(kFlights);
  EXPECT_EQ(Saved().Day, 2);
  // With Day moved on to 2 nothing is due at level 9, so the same button now leads to the board.
  GoTo(scene::kMerge, "Play");
}

TEST_F(HomeJourney, ReachingLevel92GivesTheKeyToTheSecondBoardOnce) {
  save.Level = 92;
  // An item already waiting shows where the key goes: to the front of the queue, ahead of it.
  save.ListItemInQueue.push_back(NewItem("2_1_1"));
  OpenHome();
  RunFor(kSettle);
  EXPECT_EQ(Data().Level(), 92);
  EXPECT_THAT(Queue(OnDisk()), ElementsAre("901_10_1", "2_1_1"));
  WaitFor("RewardPopup");

  Restart();
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  RunFor(kSettle);
  EXPECT_THAT(Queue(Saved()), ElementsAre("901_10_1", "2_1_1"));
  EXPECT_FALSE(IsShown("RewardPopup"));
}

TEST_F(HomeJourney, TheShopOpensByItselfAtMostOnceARun) {
  save.Level = 7;
  closesShop = false;
  OpenHome();
  RunFor(kSettle);
  const std::string stamp = Prefs::GetString("FirstCheckOpenShop");
  // An empty stamp makes stod throw, so the test also fails if the shop never opened. The two
  // seconds of tolerance cover the time run since the arrival.
  EXPECT_NEAR(std::stod(stamp), GameNow(), 2);
  EXPECT_EQ(Prefs::GetInt("should_show_top_notification"), 0) << "the shop has been seen in this launch";
  Tap("Shop/Close");
  RunFor(kSettle);

  // An old stamp that also serves as a marker: if the shop opened again it would write the present
  // time over the "0".
  Prefs::SetString("FirstCheckOpenShop", "0");
  GoTo(scene::kMerge, "Play");
  GoTo(scene::kDecoration, "Home");
  EXPECT_EQ(Prefs::GetString("FirstCheckOpenShop"), "0");
  WaitFor("StarterPackPanel/Close");  // in its place

  // Restart begins a new run, so the once-a-run rule no longer holds the shop back. What is left
  // to do so is this chest, marked as claimed today.
  Prefs::SetInt("Ad_EnergyChest_1", host().Clock().Now().DayOfYear());
  Restart();
  RunUntil([] { return HasLoaded(scene::kDecoration); });
  RunFor(kSettle);
  EXPECT_EQ(Prefs::GetString("FirstCheckOpenShop"), "0") << "not on a day whose chest is claimed";
}

TEST_F(HomeJourney, EveryButtonCanBeTouched) {
  save.Level = 8;
  save.DoneTasks = {"0_2_1"};
  OpenHome();
  const std::pair<const char*, const char*> opens[] = {{"Tasks", "TaskList"},
                                                       {"Settings", "SettingsPanel"},
                                                       {"Missions", "MissionsPanel"},
                                                       {"Level", "LevelPanel"}};
  for (const auto& [button, popup] : opens) {
    WaitFor(button);
    Tap(button);
    WaitFor(std::string(popup) + "/Close");
    Tap(std::string(popup) + "/Close");
    RunFor(kSettle);
    EXPECT_FALSE(IsShown(popup)) << popup;
  }
  // These are only checked for being within reach; Play and Decorate are followed in other tests.
  for (const char* button : {"Play", "ItemsShop", "Decorate", "Coins", "Shop"})
    EXPECT_TRUE(CanTap(button)) << button;

  Tap("Missions");
  WaitFor("Mission4/Go");
  Tap("Mission4/Go");
  RunUntil([] { return HasLoaded(scene::kMerge); });
  GoTo(scene::kDecoration, "Home");
  WaitFor("StarterPackPanel/Close");  // the offer of the second arrival of a run
  Tap("StarterPackPanel/Close");
  WaitFor("Level");
  Tap("Level");
  GoTo(scene::kMerge, "LevelPanel/Start");
  GoTo(scene::kDecoration, "Home");

  Broadcast(Msg::OnBannerStateChange, true);
  // Read right after the broadcast, without running a frame, so the buttons have to move at once
  // and not slide.
  EXPECT_EQ(Find("BottomButtons").position.y, -MainMenuState::kBottomWithBanner);
  Broadcast(Msg::OnBannerStateChange, false);
  EXPECT_EQ(Find("BottomButtons").position.y, -MainMenuState::kBottomWithoutBanner);
}

}  // namespace
}  // namespace mg
