#include <climits>
#include <filesystem>

#include "core/clock/global_timer.h"
#include "core/data/save_file.h"
#include "core/helpers/tool_helper.h"
#include "core/helpers/utils.h"
#include "core/records/number_text.h"
#include "engine/host/data_folder.h"
#include "engine/host/prefs.h"
#include "engine/host/settings.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

using testing::ElementsAre;

class SaveTest : public CoreTest {
 protected:
  static int KeptLevel() { return Prefs::GetInt("CURRENT_PLAYER_LEVEL", 1); }
  static GameData OnDisk() { return SaveFile::Decode(kSaveFile.ReadRaw()); }
  static std::string Spoilt(const std::function<void(GameData&)>& spoil) {
    GameData data = Save();
    spoil(data);
    return SaveFile::Encode(data);
  }

  // Puts a save's plain JSON in place of the one on disk, for the next launch.
  static void WriteSave(const std::string& json) {
    Host::Current().Data().Write(kSaveFile.Name(), Utils::XOROperator(json, Settings::GetString("save.key")));
  }

  // Leaves a backup at level 2 with 200 coins and a save at level 3 with 300.
  void PlayTwoLaunches() {
    for (const int level : {2, 3}) {
      if (host) Kill();
      Launch();
      Data().SetLevel(level);
      Data().SetGold(level * 100);
      Data().SaveData();
    }
  }
};

TEST_F(SaveTest, AFirstLaunchMakesANewGameThatTheNextOneReadsBack) {
  Launch();
  EXPECT_EQ(Data().Gold(), 60);
  EXPECT_EQ(Data().Gem(), 10);
  EXPECT_THAT(Save().CurrentTasks, ElementsAre("0_1_1", "0_1_2"));
  EXPECT_EQ(Save().IIDOnBoard.at(0)->Point, Point(4, 3));
  EXPECT_EQ(Save().ListInitItemIDs.size(), 1u);
  EXPECT_THAT(kSaveFile.ReadRaw(), testing::Not(testing::HasSubstr("IIDOnBoard")));
  EXPECT_FALSE(kBackUpFile.Exists());

  const std::string before = GameDataToJson(Save());
  Kill();
  Skip(60);
  Launch();
  EXPECT_EQ(GameDataToJson(Save()), before);
  EXPECT_EQ(SaveFile::Decode(kBackUpFile.ReadRaw()).SaveTime, Save().SaveTime + 60);
  EXPECT_EQ(Events("level_start").size(), 2u);
}

TEST_F(SaveTest, AnUnusableSaveIsSetAsideAndTheBackupTakesOver) {
  PlayTwoLaunches();
  const std::pair<std::string, const char*> cases[] = {
      {Spoilt([](GameData& data) { data.Level = 2; }), "UsingBackUpData"},
      {kSaveFile.ReadRaw().substr(0, 200), "ErrorDeserializeData"},
      {Spoilt([](GameData& data) { data.IIDOnBoard.clear(); }), "NoItemOnBoard"},
      {Spoilt([](GameData& data) { data.Level = 0; }), "LevelEqual0"},
  };
  for (const auto& [content, event] : cases) {
    SCOPED_TRACE(event);
    Kill();
    folder.Write("data.dat", content);
    Launch();
    EXPECT_EQ(Data().Gold(), 200);
    EXPECT_EQ(OnDisk().Level, 2);
    EXPECT_EQ(KeptLevel(), 2);
    EXPECT_EQ(Events(event).size(), 1u);
    EXPECT_EQ(host->Data().Read("data.dat.damaged"), content);
    host->Data().Remove("data.dat.damaged");
  }
}

TEST_F(SaveTest, AMissingSaveIsRestoredWithItsOrders) {
  PlayTwoLaunches();
  host->Data().Remove("data.dat");
  Kill();
  Launch();
  EXPECT_EQ(Data().Gold(), 200);
  EXPECT_TRUE(Data().GetCurrentTaskData("0_1_1"));
}

TEST_F(SaveTest, WithNoUsableBackupTheNewGameSurvivesLaterLaunches) {
  PlayTwoLaunches();
  folder.Write("dataBackUp.dat", Spoilt([](GameData& data) { data.IIDOnBoard.clear(); }));
  folder.Write("data.dat", "");
  Kill();
  Launch();
  EXPECT_EQ(Data().Level(), 1);
  Data().SetGold(77);
  Quit();
  Launch();
  EXPECT_EQ(Data().Gold(), 77);
}

TEST_F(SaveTest, TheKeptLevelRisesOnlyWithAWrittenSave) {
  Launch();
  Data().SetLevel(2);
  const std::string obstacle = folder.Path() + "/data.dat.tmp";
  std::filesystem::create_directory(obstacle);
  Data().SaveData();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(OnDisk().Level, 1);
  EXPECT_EQ(KeptLevel(), 1);

  std::filesystem::remove(obstacle);
  Data().SaveData();
  EXPECT_EQ(KeptLevel(), 2);
}

TEST_F(SaveTest, PauseAndQuitSaveButNeverBeforeTheLoad) {
  Launch();
  Data().SetGold(5);
  stage->SetPaused(true);
  Kill();

  Boot();
  Data().AddDoneTutorial("early");
  stage->SetPaused(true);
  Quit();
  Launch();
  EXPECT_EQ(Data().Gold(), 5);
}

TEST_F(SaveTest, ANewDayIsNoticedAtLoadAndWhenQuittingAfterSleepingThroughMidnight) {
  Launch();
  for (const bool sleptThrough : {false, true}) {
    Save().BuyEnergyByGem = 3;
    Data().AddListIAP("pack");
    if (sleptThrough) Skip(kSecondsPerDay);
    Quit();
    if (!sleptThrough) Skip(kSecondsPerDay);
    Launch();
    EXPECT_EQ(Save().BuyEnergyByGem, 0);
    EXPECT_FALSE(Data().IsBuyIAPDailyPack("pack"));
    EXPECT_TRUE(Data().IsBuyIAPPack("pack"));
  }
}

// A minute before midnight. Either way the last save is dated after midnight, and the game is killed.
TEST_F(SaveTest, TheDayIsResetOnceTheWallDateHasChangedWhateverEndedTheRun) {
  const struct {
    const char* way;
    bool line;
  } cases[] = {{"a line held across midnight", true},
               {"the clock moved past midnight and then a save", false}};
  Launch();
  for (const auto& [way, line] : cases) {
    SCOPED_TRACE(way);
    const DateTime now = host->Clock().Now();
    Skip(now.Date().AddDays(1) - now - kSecondsPerMinute);
    Save().BuyEnergyByGem = 3;
    Data().AddListIAP("pack");
    if (line) {
      Time::SetScale(0);
      Run(2 * kSecondsPerMinute);
    } else {
      Skip(2 * kSecondsPerMinute);
    }
    Data().SaveData();
    Kill();
    Launch();
    EXPECT_EQ(Save().BuyEnergyByGem, 0);
    EXPECT_FALSE(Data().IsBuyIAPDailyPack("pack"));
    EXPECT_TRUE(Data().IsBuyIAPPack("pack"));
  }
}

TEST_F(SaveTest, TheLoadPaysEnergyForTimeAwayOnce) {
  const struct {
    int energy;
    double away;
    int loaded;
    double stampMove;
  } cases[] = {{40, 1000, 48, 960},
               {99, 86400, 100, 120},
               {150, 1000, 150, 0},
               {-9, 0, 0, 0},
               // A stamp ahead of the clock takes nothing away, and the next period counts from the load.
               {40, -1000, 40, -1000}};
  Launch();
  for (const auto& [energy, away, loaded, stampMove] : cases) {
    SCOPED_TRACE(testing::Message() << energy << " after " << away);
    Data().SetEnergy(energy);
    Data().SaveData();
    const double stamp = Save().EnergyTimeStamp = Save().SaveTime - away;
    Quit();
    Launch();
    EXPECT_EQ(Data().Energy(), loaded);
    EXPECT_EQ(Save().EnergyTimeStamp, stamp + stampMove);
  }
}

// A year back, then a year on. Each timer that was running runs no longer than its own length, and none that
// had run out starts again.
TEST_F(SaveTest, AClockSetAYearBackLeavesNoTimerLongerThanItsLength) {
  constexpr double kYear = 365 * kSecondsPerDay;
  Launch();
  const double started = ToolHelper::ConvertToUnixTimeNow();
  const ItemPtr generator = Place("9_2_1");
  generator->DropItemTimeStamp = started;
  Save().ListTimeStamp = {{"pack", NumberText(started)}};
  Data().SetInfinityEnergyTimeStamp(started);
  Data().SetInfinityEnergyDuration(3600);
  Quit();

  Skip(-kYear);
  Launch();
  const double now = ToolHelper::ConvertToUnixTimeNow();
  const GameData& save = Save();
  const auto loaded = std::ranges::find(save.IIDOnBoard, generator->InstanceID, &IngameItemData::InstanceID);
  ASSERT_NE(loaded, save.IIDOnBoard.end());
  EXPECT_NEAR((*loaded)->DropItemTimeStamp, now, 1);
  EXPECT_NEAR(Data().GetTimeStamp("pack"), now, 1);
  EXPECT_NEAR(Data().GetInfinityEnergyRemain(), 3600, 1);

  Quit();
  Skip(2 * kYear);
  Launch();
  EXPECT_LE(Data().GetInfinityEnergyRemain(), 0);
  EXPECT_NEAR(Data().GetTimeStamp("pack"), now, 1) << "a stamp in the past stays";
}

// A record's game-clock stamps read by the wall clock, wherever it is read: a save moved to a device whose
// game clock has stood still more or less (another device, a reinstall), or adopted from the cloud, keeps its
// timers as they were. On its own device it is judged by the device's lag, which has also counted a line
// that a kill ended before the next save. An older save, with no clock of its own, is this device's.
TEST_F(SaveTest, ARecordKeepsItsTimersOnADeviceWhoseClockHasStoodStillMoreOrLess) {
  constexpr double kLine = 3 * kSecondsPerHour;
  // Another device's clock is another clock: it started at another moment.
  const auto relaunch = [this](double lag, const char* anotherDevice = nullptr) {
    Prefs::SetString("GameClockLag", NumberText(lag));
    if (anotherDevice) Prefs::SetString("GameClockID", anotherDevice);
    Prefs::Save();
    Kill();
    Launch();
    ASSERT_NEAR(ToolHelper::ConvertToUnixTimeNow() - GameNow(), lag, 1e-3);
  };
  struct Move {
    const char* road;
    double madeWith, lineAfter, readWith;
    bool anotherDevice, older, adopted;
  };
  Launch();
  for (const Move& move : {
           Move{"after a line, to another device", kLine, 0, 0, true, false, false},
           Move{"to another device after a line", 0, 0, kLine, true, false, false},
           Move{"from the cloud, after a line", kLine, 0, 0, true, false, true},
           Move{"its own, killed during a line", 0, 300, 300, false, false, false},
           Move{"an older save, on its own device", kLine, 0, kLine, false, true, false},
       }) {
    SCOPED_TRACE(move.road);
    relaunch(move.madeWith);
    Data().SetInfinityEnergyTimeStamp(GameData::kNone);
    Data().ActiveInfinityEnergy(7200);
    const ItemPtr generator = Place("9_2_1");
    generator->Point = Point(static_cast<int>(Save().IIDOnBoard.size()) + 10);
    generator->DropItemTimeStamp = GameNow() - 60;
    const std::string offerKey = move.road;
    const double offer = Data().GetTimeStamp(offerKey) - GameNow();
    Data().SaveData();
    Time::SetScale(0);
    Run(move.lineAfter);
    Time::SetScale(1);
    GameData moved = OnDisk();
    if (move.older) moved.GameClockLag = GameData::kNone, moved.GameClockID.clear();

    if (move.adopted) {
      relaunch(move.readWith, move.anotherDevice ? move.road : nullptr);
      Data().AdoptRecord(moved);
    } else {
      folder.Write("data.dat", SaveFile::Encode(moved));
      relaunch(move.readWith, move.anotherDevice ? move.road : nullptr);
    }
    EXPECT_NEAR(Data().GetInfinityEnergyRemain(), 7200, 1);
    EXPECT_NEAR(Data().GetTimeStamp(offerKey) - GameNow(), offer, 1);
    const auto loaded =
        std::ranges::find(Save().IIDOnBoard, generator->InstanceID, &IngameItemData::InstanceID);
    ASSERT_NE(loaded, Save().IIDOnBoard.end());
    EXPECT_NEAR(GameNow() - (*loaded)->DropItemTimeStamp, 60, 1);
    Data().SaveData();
    EXPECT_NEAR(OnDisk().GameClockLag, move.readWith, 1e-3) << "written with this device's lag";
  }
}

// Every road that puts a whole record in place does to it what the load does: a stamp in the future comes
// back to now, time away pays its energy, the board played is the one the record's tutorials opened, and
// the record's own SaveTime, not the moment it was put in place, tells whether a new day has begun.
TEST_F(SaveTest, EveryRoadThatPutsARecordInPlaceDoesWhatTheLoadDoes) {
  Launch();
  Place("9_2_1");
  const double now = ToolHelper::ConvertToUnixTimeNow();
  GameData record = GameDataFromJson(GameDataToJson(Save()));
  record.SaveTime = now - kSecondsPerDay;
  record.BuyEnergyByGem = 3;
  record.ListIAPDaily = {{"pack", "1"}};
  record.EnergyTimeStamp = now - 1000;
  for (ItemPtr& item : record.IIDOnBoard) item->DropItemTimeStamp = now + 30 * kSecondsPerDay;
  const auto energy = std::ranges::find(record.collectibles, currency_id::kEnergy, &Collectible::id);
  ASSERT_NE(energy, record.collectibles.end());
  energy->amount = 40;
  record.Tutorials.push_back(DataController::kSecondBoardTutorial);
  const std::string saved = SaveFile::Encode(record);
  const auto removeSave = [this] { std::filesystem::remove(folder.Path() + "/data.dat"); };

  const std::pair<const char*, std::function<void()>> roads[] = {
      {"load", [&] { Kill(), folder.Write("data.dat", saved), Launch(); }},
      {"backup, the save missing",
       [&] { Kill(), removeSave(), folder.Write("dataBackUp.dat", saved), Launch(); }},
      {"backup, the save damaged",
       [&] { Kill(), folder.Write("data.dat", "rubbish"), folder.Write("dataBackUp.dat", saved), Launch(); }},
      {"cloud", [&] { Data().AdoptRecord(SaveFile::Decode(saved)); }},
      {"developer", [&] { OverlayAsset("data.dat", saved), Data().OnResetLevel91(); }},
  };
  for (const auto& [road, putInPlace] : roads) {
    SCOPED_TRACE(road);
    Data().CurrentBoard = 0;
    putInPlace();
    EXPECT_EQ(Data().CurrentBoard, 1);
    EXPECT_EQ(Save().BuyEnergyByGem, 0);
    EXPECT_FALSE(Data().IsBuyIAPDailyPack("pack"));
    EXPECT_EQ(Data().Energy(), 48);
    ASSERT_FALSE(Save().IIDOnBoard.empty());
    for (const ItemPtr& item : Save().IIDOnBoard) EXPECT_LE(item->DropItemTimeStamp, now + 60);
  }
}

// A number of the save that does not read is dropped at load, before anything uses it, so the game plays on
// and the backup that the load writes holds the mended record.
TEST_F(SaveTest, ANumberThatDoesNotReadIsDroppedBeforeTheBackupIsWritten) {
  Launch();
  Save().CurrentUnlockItemLevel = {{"abc", "x"}, {"9", "1"}};
  Save().ListTimeStamp = {{"pack", "soon"}};
  Data().SaveData();
  Kill();
  Launch();
  EXPECT_THAT(Save().CurrentUnlockItemLevel, ElementsAre(KeyValue{"9", "1"}));
  EXPECT_EQ(Data().GetTimeStamp("pack"), GameNow());
  EXPECT_EQ(Data().GetCurrentUnlockItemLevel(9), 1);
  const GameData backUp = SaveFile::Decode(kBackUpFile.ReadRaw());
  EXPECT_THAT(backUp.CurrentUnlockItemLevel, ElementsAre(KeyValue{"9", "1"}));
  EXPECT_TRUE(backUp.ListTimeStamp.empty());
}

TEST_F(SaveTest, TheLoadMendsTasksAndBoards) {
  Launch();
  Save().CurrentTasks = {"9_9_9", "0_1_2"};
  Save().IIDOnBoard1.clear();
  Data().AddDoneTutorial("901_10_1_3");
  Kill();
  std::vector<std::string> warnings;
  const log::Listener listener([&](log::Level level, std::string_view text) {
    if (level == log::Level::Warning && text.find("task") != std::string_view::npos)
      warnings.emplace_back(text);
  });
  Launch();
  EXPECT_THAT(Save().CurrentTasks, ElementsAre("0_1_2", "0_1_1"));
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("9_9_9")));
  EXPECT_EQ(Save().IIDOnBoard1.size(), 1u);
  EXPECT_EQ(Data().CurrentBoard, 1);
}

static std::vector<std::string> Ids(const ItemList& items) {
  std::vector<std::string> ids;
  for (const ItemPtr& item : items) ids.push_back(item->ID);
  return ids;
}

// The board would show the first item of a cell and queue the rest once it opened; the load does it before
// any scene, so every screen sees one item a cell and the queue holds all the others.
TEST_F(SaveTest, TheLoadQueuesItemsThatShareACell) {
  Launch();
  WriteSave(ReadFile(MARIGOLD_FIXTURES "/saves/stacked-cells.json").value());
  Kill();
  Launch();
  EXPECT_THAT(Ids(Save().IIDOnBoard), ElementsAre("9_2_1", "1_1_2", "3_1_1"));
  EXPECT_THAT(Ids(Save().IIDOnBoard1), ElementsAre("2_1_1"));
  EXPECT_THAT(Ids(Save().ListItemInQueue), ElementsAre("2_1_1", "1_1_1", "1_1_1", "2_1_2"));
  for (int board : {0, 1}) {
    std::vector<int> cells;
    for (const ItemPtr& item : Save().Board(board)) cells.push_back(item->Point.ToArrayIndex());
    std::ranges::sort(cells);
    EXPECT_EQ(std::ranges::adjacent_find(cells), cells.end()) << "board " << board;
  }
  Quit();
  Launch();
  EXPECT_EQ(Save().ListItemInQueue.size(), 4u) << "the mended record is what is saved";
}

// A negative amount of any currency loads as 0 with a warning; every other field, and every amount that is
// not negative, stays as it was saved.
TEST_F(SaveTest, ANegativeCurrencyLoadsAsZero) {
  const struct {
    int id;
    int saved;
    int loaded;
  } cases[] = {{currency_id::kGold, -50, 0},
               {currency_id::kGems, -1, 0},
               {currency_id::kEnergy, INT_MIN, 0},
               {currency_id::kExperience, -7, 0},
               {5000000, -3, 0},
               {currency_id::kGems, 0, 0},
               {currency_id::kGold, 2147483647, 2147483647}};
  Launch();
  for (const auto& [id, saved, loaded] : cases) {
    SCOPED_TRACE(testing::Message() << saved << " of " << id);
    Save().collectibles = {{id, saved}, {currency_id::kGold + 1, 5}};
    Save().InventorySlot = 5;
    Data().SaveData();
    GameData expected = Save();
    Kill();
    std::vector<std::string> warnings;
    const log::Listener listener([&](log::Level level, std::string_view text) {
      if (level == log::Level::Warning && text.find("currency") != std::string_view::npos)
        warnings.emplace_back(text);
    });
    Launch();
    EXPECT_EQ(Data().GetCollectibleById(id).amount, loaded);
    EXPECT_EQ(Data().GetCollectibleById(currency_id::kGold + 1).amount, 5);
    EXPECT_EQ(warnings.size(), saved < 0 ? 1u : 0u);
    expected.collectibles = Save().collectibles;
    expected.EnergyTimeStamp = Save().EnergyTimeStamp;
    EXPECT_EQ(GameDataToJson(Save()), GameDataToJson(expected));
  }
}

// A level beyond the story's end was never saved by the game. Such a save is refused as one that does not
// read, before it can replace the backup or raise the kept level, so the player's own save of level 40 is
// still taken afterwards.
TEST_F(SaveTest, ALevelBeyondTheStorysEndIsRefusedBeforeItTouchesTheBackupOrTheKeptLevel) {
  Launch();
  Data().SetLevel(40);
  Data().SaveData();
  Kill();
  Launch();
  const std::string own = kSaveFile.ReadRaw();
  for (const int level : {GameData::kLastLevel + 1, 250, INT_MAX - 1, INT_MAX}) {
    SCOPED_TRACE(level);
    const std::string beyond = Spoilt([level](GameData& data) { data.Level = level; });
    Kill();
    folder.Write("data.dat", beyond);
    Launch();
    EXPECT_EQ(Data().Level(), 40);
    EXPECT_EQ(KeptLevel(), 40);
    EXPECT_EQ(SaveFile::Decode(kBackUpFile.ReadRaw()).Level, 40);
    EXPECT_EQ(host->Data().Read("data.dat.damaged"), beyond);
    host->Data().Remove("data.dat.damaged");

    Kill();
    folder.Write("data.dat", own);
    Launch();
    EXPECT_EQ(Data().Level(), 40) << "the player's own save is taken";
    EXPECT_FALSE(host->Data().Exists("data.dat.damaged"));
  }
  Data().SetLevel(GameData::kLastLevel);
  Data().SaveData();
  Kill();
  Launch();
  EXPECT_EQ(Data().Level(), GameData::kLastLevel) << "the story's end is a level the game has";
}

// Each counter and list of the save loads within what the game can reach, from either side, with a warning,
// and the mended record is what the backup holds. What a list loses is only what nothing reads: an entry
// that repeats a key before it. Stored items beyond the slots wait in the queue.
TEST_F(SaveTest, EveryNumberAndListOfTheSaveLoadsWithinWhatTheGameMakes) {
  using Spoil = std::function<void(GameData&)>;
  using Check = std::function<void(const GameData&)>;
  const struct {
    const char* field;
    Spoil spoil;
    Check check;
  } cases[] = {
      {"BuyEnergyByGem", [](GameData& d) { d.BuyEnergyByGem = INT_MAX; },
       [](const GameData& d) { EXPECT_EQ(d.BuyEnergyByGem, 100000000); }},
      {"BuyEnergyByGem", [](GameData& d) { d.BuyEnergyByGem = INT_MIN; },
       [](const GameData& d) { EXPECT_EQ(d.BuyEnergyByGem, 0); }},
      {"CurrentProgressPack", [](GameData& d) { d.CurrentProgressPack = INT_MAX; },
       [](const GameData& d) { EXPECT_EQ(d.CurrentProgressPack, 10000); }},
      {"CurrentProgressPack", [](GameData& d) { d.CurrentProgressPack = INT_MIN; },
       [](const GameData& d) { EXPECT_EQ(d.CurrentProgressPack, GameData::kNone); }},
      {"InventorySlotBoughtNewActive", [](GameData& d) { d.InventorySlotBoughtNewActive = INT_MAX; },
       [](const GameData& d) { EXPECT_EQ(d.InventorySlotBoughtNewActive, 0); }},
      {"Day", [](GameData& d) { d.Day = INT_MIN; }, [](const GameData& d) { EXPECT_EQ(d.Day, 1); }},
      {"Day", [](GameData& d) { d.Day = INT_MAX; }, [](const GameData& d) { EXPECT_EQ(d.Day, 100000000); }},
      {"AdsFullCount", [](GameData& d) { d.AdsFullCount = INT_MAX; },
       [](const GameData& d) { EXPECT_EQ(d.AdsFullCount, 100000000); }},
      {"DailyMissionMilstone", [](GameData& d) { d.DailyMissionMilstone = INT_MIN; },
       [](const GameData& d) { EXPECT_EQ(d.DailyMissionMilstone, 0); }},
      {"InfinityEnergyDuration", [](GameData& d) { d.InfinityEnergyDuration = INT_MIN; },
       [](const GameData& d) { EXPECT_EQ(d.InfinityEnergyDuration, GameData::kNone); }},
      {"an item's stock", [](GameData& d) { d.IIDOnBoard[0]->CurrentItemCandrop = INT_MIN; },
       [](const GameData& d) { EXPECT_EQ(d.IIDOnBoard[0]->CurrentItemCandrop, 0); }},
      {"an item's status",
       [](GameData& d) { d.IIDOnBoard[0]->ITEM_STATUS = static_cast<ITEM_STATUS>(INT_MIN); },
       [](const GameData& d) { EXPECT_EQ(d.IIDOnBoard[0]->ITEM_STATUS, ITEM_STATUS::NONE); }},
      {"a pity counter", [](GameData& d) { d.IIDOnBoard[0]->DropItemPoint = {{"1_1_1", "-2147483648"}}; },
       [](const GameData& d) {
         EXPECT_THAT(d.IIDOnBoard[0]->DropItemPoint, ElementsAre(KeyValue{"1_1_1", "0"}));
       }},
      {"ListIAP", [](GameData& d) { d.ListIAP = {{"pack", "2147483647"}, {"pack", "1"}}; },
       [](const GameData& d) { EXPECT_THAT(d.ListIAP, ElementsAre(KeyValue{"pack", "100000000"})); }},
      {"ListDailyMission", [](GameData& d) { d.ListDailyMission = {{"1", "-2147483648"}}; },
       [](const GameData& d) { EXPECT_THAT(d.ListDailyMission, ElementsAre(KeyValue{"1", "-1"})); }},
      {"DoneTasks", [](GameData& d) { d.DoneTasks.assign(20000, "0_1_3"); },
       [](const GameData& d) { EXPECT_THAT(d.DoneTasks, ElementsAre("0_1_3")); }},
      {"IIDInInventory",
       [](GameData& d) { d.IIDInInventory.assign(20000, NewItem("1_1_1", Point(999, 999))); },
       [](const GameData& d) {
         EXPECT_EQ(d.IIDInInventory.size(), 3u);
         EXPECT_EQ(d.ListItemInQueue.size(), 10000u)
             << "the rest of the 19997 wait in the queue, to its length";
       }},
  };
  Launch();
  const std::string good = kSaveFile.ReadRaw();
  for (const auto& [field, spoil, check] : cases) {
    SCOPED_TRACE(field);
    Kill();
    folder.Write("data.dat", good);
    Launch();
    const std::string spoilt = Spoilt(spoil);
    Kill();
    folder.Write("data.dat", spoilt);
    std::vector<std::string> warnings;
    const log::Listener listener([&](log::Level level, std::string_view text) {
      if (level == log::Level::Warning && text.find("The save") != std::string_view::npos)
        warnings.emplace_back(text);
    });
    Launch();
    EXPECT_FALSE(warnings.empty());
    check(Save());
    check(SaveFile::Decode(kBackUpFile.ReadRaw()));
  }
}

TEST_F(SaveTest, TheDeveloperResetTakesThePreparedSaveOrChangesNothing) {
  Launch();
  OverlayAsset("data.dat", "rubbish");
  Data().OnResetLevel91();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Data().Gold(), 60);

  OverlayAsset("data.dat", Spoilt([](GameData& data) { data.Level = 91; }));
  Data().OnResetLevel91();
  EXPECT_EQ(OnDisk().Level, 91);
  EXPECT_EQ(KeptLevel(), 91);
}

TEST_F(SaveTest, RetentionIsReportedOnTheFirstThirdAndSeventhDayBack) {
  for (int launch = 0; launch < 18; ++launch) {
    Launch();
    Quit();
    Skip(kSecondsPerDay / 2);
  }
  std::vector<std::string> days;
  for (const auto& line : SandboxLines("attribution")) {
    days.push_back(line["event"]["partnerParameters"]["User_retention"]);
  }
  EXPECT_THAT(days, ElementsAre("1", "3", "7"));
}

}  // namespace
}  // namespace mg
