// The developers' tools: hidden unless the "developer" setting is on, and then reached by touch. The table
// validators, the overlays and the prepared save behind "Level 91".
#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/developer/debugger_window.h"
#include "core/developer/fps_display.h"
#include "core/developer/table_validators.h"
#include "core/records/item_id.h"
#include "core/records/number_text.h"
#include "core/records/table_rows.h"
#include "core/scenes/scene_controller.h"
#include "engine/data/record.h"
#include "engine/host/prefs.h"
#include "engine/ui/text_field.h"
#include "tests/support/board_test.h"
#include "tests/support/game_test.h"
#include "tests/support/stage_test.h"
#include "tools/prepare/prepared_save.h"

namespace mg {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Levels count from 1 while the rows of the level table count from 0, so this level's row is at
// index 90.
constexpr int kPreparedLevel = 91;

// Reads the shipped table directly, so the tests need no running game for it. A table that cannot
// be read throws here.
std::vector<PlayerLevelData> Levels() {
  return FromJson<std::vector<PlayerLevelData>>(ReadAsset("tables/Level_Data.json").value());
}

// Drives the whole game by touch, from launch to the developers' panel. TurnOn has to come before
// OpenHome or Start, since the settings are in place when the game launches.
class DeveloperJourney : public GameTest {
 protected:
  // Long enough for a popup to finish opening or closing: the clear-data popup, for one, is still
  // on show 0.2 seconds after its No and gone after 0.6.
  static constexpr double kSettle = 0.6;

  void TurnOn() { options.settingsJson = R"({"developer": true})"; }
  // Works with the setting on or off. When it is off there is no log window, which is why the
  // instance is tested before use.
  void OpenHome() {
    Start();
    // The log window opens for every line, over half the screen: these tests close it for good, as a
    // developer busy with the other tools would like to.
    if (const auto window = DebuggerWindow::Instance()) window->AutoShow = window->ShowWindow = false;
    PassOpeningStory();
    WaitFor("Play");
    RunFor(kSettle);
  }
  void TapAndSettle(std::string_view name) {
    WaitFor(name);
    Tap(name);
    RunFor(kSettle);
  }
  void OpenDeveloperPanel() {
    TapAndSettle("Settings");
    TapAndSettle("SettingsPanel/ShowCheat");
  }
  // Typing adds to what the field already holds: "50" followed by "x" leaves "50x". A test that
  // wants a fresh value must empty the field first.
  void TypeAmount(std::string_view text) {
    Tap("SettingsPanel/Amount");
    Type(text);
    RunFor(kSettle);
  }
  void WaitForScene(const char* name) {
    // Both conditions are needed, as the scene's name alone does not say that loading has ended.
    // The controller is looked up anew on each pass because it may not exist yet.
    RunUntil([name] {
      const auto scenes = SceneController::Instance();
      return scenes && scenes->currentScene == name && !scenes->isLoading;
    });
    RunFor(kSettle);
  }
};

TEST_F(DeveloperJourney, WithTheSettingOffNoneOfTheToolsCanBeReached) {
  OpenHome();
  // The stored switch says yes while the setting says no, and the setting must win.
  Prefs::SetString("IsCheatActive", "true");  // left from a developer's game
  TapAndSettle("Settings");
  for (const char* tool : {"ShowCheat", "HideCheat", "Developer", "Level91", "ClearData", "ShowLog"})
    EXPECT_FALSE(IsShown(std::string("SettingsPanel/") + tool)) << tool;
  TapAndSettle("SettingsPanel/Close");
  for (const char* overlay : {"DeveloperTools", "DebuggerWindow", "FPSDisplay"})
    EXPECT_FALSE(IsShown(overlay)) << overlay;
  // The tools are absent altogether, not just hidden: no validator was created and the test file
  // was not written.
  EXPECT_FALSE(CheckValidTask::Instance());
  EXPECT_FALSE(ReadFile(folder.Path() + "/TestText.dat"));

  TapAndSettle("Play");
  WaitForScene(scene::kMerge);
  // Proves that the board has really come up. Without it, the two checks for absence would also
  // pass on a scene that had not been built.
  EXPECT_TRUE(IsShown("Need")) << "an order card is on show";
  EXPECT_FALSE(IsShown("CheatPanel"));
  EXPECT_FALSE(IsShown("FastFinish"));
}

TEST_F(DeveloperJourney, ThePanelAddsTypedAmountsAndIsRemembered) {
  TurnOn();
  OpenHome();
  EXPECT_TRUE(IsShown("FPSDisplay"));
  EXPECT_EQ(ReadFile(folder.Path() + "/TestText.dat"), "Hello and Welcome");
  TapAndSettle("Settings");
  // The setting alone brings only the switch; the tools appear once ShowCheat is tapped.
  EXPECT_FALSE(IsShown("SettingsPanel/Developer"));
  TapAndSettle("SettingsPanel/ShowCheat");
  EXPECT_TRUE(CanTap("SettingsPanel/HideCheat"));
  // The balances are read before the taps and the checks are made on the difference, so the sums a
  // new game starts with do not matter.
  const int gold = Data().Gold(), gems = Data().Gem();
  TypeAmount("50");
  TapAndSettle("SettingsPanel/AddCoins");
  TapAndSettle("SettingsPanel/AddGems");
  EXPECT_EQ(Data().Gold(), gold + 50);
  EXPECT_EQ(Data().Gem(), gems + 50);
  // The field now reads "50x". It must be refused as a whole, not read as 50 up to the first
  // letter.
  TypeAmount("x");
  TapAndSettle("SettingsPanel/AddCoins");
  EXPECT_EQ(Data().Gold(), gold + 50) << "50x is no amount";
  TapAndSettle("SettingsPanel/Close");

  // The panel is closed and opened again to show that the switch is stored and not just held by
  // the open panel.
  TapAndSettle("Settings");
  EXPECT_TRUE(IsShown("SettingsPanel/Developer")) << "the switch is kept";
  TapAndSettle("SettingsPanel/HideCheat");
  EXPECT_FALSE(IsShown("SettingsPanel/Developer"));
  EXPECT_EQ(Prefs::GetString("IsCheatActive"), "false");
}

TEST_F(DeveloperJourney, FinishingTasksUpToATypedOneMarksThoseBeforeItAndReloads) {
  TurnOn();
  OpenHome();
  const auto tasks = FromJson<std::vector<GameTask>>(ReadAsset("tables/task_data.json").value());
  OpenDeveloperPanel();
  // An id that no task bears must leave the list of done tasks empty, instead of marking the whole
  // table.
  TypeAmount("no_such_task");
  TapAndSettle("SettingsPanel/CompleteTasks");
  EXPECT_THAT(Data().GetGameData().DoneTasks, IsEmpty());

  // The unknown id is still in the field, and typing would add to it.
  Find("SettingsPanel/Amount").Get<TextField>()->SetText("");
  // The typed task is itself included: index 4 marks the five tasks 0 to 4, in the table's order.
  TypeAmount(tasks[4].TaskID);
  TapAndSettle("SettingsPanel/CompleteTasks");
  WaitForScene(scene::kDecoration);
  std::vector<std::string> firstFive;
  for (int i = 0; i < 5; ++i) firstFive.push_back(tasks[i].TaskID);
  EXPECT_EQ(Data().GetGameData().DoneTasks, firstFive);
}

TEST_F(DeveloperJourney, Level91LoadsAGameThatPlays) {
  TurnOn();
  OpenHome();
  OpenDeveloperPanel();
  TapAndSettle("SettingsPanel/Level91");
  WaitForScene(scene::kDecoration);
  EXPECT_EQ(Data().Level(), kPreparedLevel);
  // The loaded game may greet the player with popups, and how many is left open. Up to four are
  // closed, as long as a Close can be tapped.
  for (int popup = 0; popup < 4 && CanTap("Close"); ++popup) TapAndSettle("Close");

  TapAndSettle("Play");
  WaitForScene(scene::kMerge);
  // Both numbers are taken before the generator is tapped, since the checks below compare against
  // them.
  const size_t items = Data().GetGameData().IIDOnBoard.size();
  const int energy = Data().Energy();
  // A stocked generator, wherever the game left it.
  const auto generator = std::ranges::find_if(Data().GetGameData().IIDOnBoard, [](const ItemPtr& item) {
    // The lookup can give null for an id, so the row is tested before its type is read. The item
    // must also be in its plain state and have drops left, or tapping it would produce nothing.
    const ItemDataBase* row = Data().GetItemDataBase(item->ID);
    return row && row->ItemType == item_kind::kGenerator && item->ITEM_STATUS == ITEM_STATUS::NONE &&
           item->CurrentItemCandrop > 0;
  });
  // Stops the test here, because the next line reads through the iterator.
  ASSERT_NE(generator, Data().GetGameData().IIDOnBoard.end());
  const std::string cell = fmt::format("{}_{}", (*generator)->Point.X, (*generator)->Point.Y);
  // The cell is tapped twice, and the two taps together must add at least one item and cost some
  // energy.
  TapAndSettle(cell);
  TapAndSettle(cell);
  EXPECT_GT(Data().GetGameData().IIDOnBoard.size(), items);
  EXPECT_LT(Data().Energy(), energy);
  EXPECT_THAT(Data().GetGameData().CurrentTasks, ElementsAre("0_91_1", "0_91_2", "0_91_3", "0_91_4"));
}

TEST_F(DeveloperJourney, TheClearDataPopupAsksAndClearsNothing) {
  TurnOn();
  OpenHome();
  OpenDeveloperPanel();
  TapAndSettle("SettingsPanel/ClearData");
  // The save file is compared byte for byte across the tap on Yes, and the popup must stay open
  // with No still usable.
  const std::string save = ReadFile(folder.Path() + "/data.dat").value();
  TapAndSettle("ClearAllData/Yes");
  EXPECT_TRUE(CanTap("ClearAllData/No"));
  EXPECT_EQ(ReadFile(folder.Path() + "/data.dat"), save);
  Tap("ClearAllData/No");
  // The popup is looked at twice after No: at 0.2 seconds it is still closing, at 0.6 it has gone.
  RunFor(0.2);
  EXPECT_TRUE(IsShown("ClearAllData")) << "it plays out first";
  RunFor(0.4);
  EXPECT_FALSE(IsShown("ClearAllData"));
}

TEST_F(DeveloperJourney, TheLogWindowComesUpWithEveryNewLineTillItsCrossClosesIt) {
  TurnOn();
  // Start is used in place of OpenHome, which would switch off the automatic opening that this
  // test is about.
  Start();
  RunFrames(2);
  const auto window = DebuggerWindow::Instance();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->ShowWindow) << "the game's first lines";
  EXPECT_TRUE(CanTap("DebuggerWindow"));
  // The cross sits in the window's top left corner and its rectangle is relative to the window.
  // Half its size added to the window's corner is therefore its middle.
  Tap(window->Position.min + window->CloseButton.Size() / 2.f);
  EXPECT_FALSE(window->ShowWindow);
  log::Info("one more line");
  RunFrames(1);
  EXPECT_TRUE(window->ShowWindow);
  // Only the new line is there, so closing the window with its cross also discarded the earlier
  // ones.
  EXPECT_EQ(window->DebuggerLog(), "one more line\n");
}

TEST_F(DeveloperJourney, TheLogWindowOpensFromThePanelAndItsCrossEmptiesIt) {
  TurnOn();
  OpenHome();
  OpenDeveloperPanel();
  TapAndSettle("SettingsPanel/ShowLog");
  const auto window = DebuggerWindow::Instance();
  EXPECT_TRUE(CanTap("DebuggerWindow"));
  // OpenHome closed the window without its cross. The lines logged since the launch were still
  // collected, the validators' report among them.
  EXPECT_THAT(window->DebuggerLog(), testing::HasSubstr("Pass CheckValidTask DailyTask"));
  Tap(window->Position.min + window->CloseButton.Size() / 2.f);
  // The wait shows that the window stays closed, as automatic opening is off here.
  RunFor(kSettle);
  EXPECT_FALSE(window->ShowWindow);
  EXPECT_THAT(window->DebuggerLog(), IsEmpty());
}

// The cheat panel stands on the board once the developer's switch is on.
class CheatPanelTest : public BoardTest {
 protected:
  // The setting and the stored switch are both needed, and both must be in place before OpenBoard
  // starts the game.
  CheatPanelTest() {
    options.settingsJson = R"({"developer": true})";
    Prefs::SetString("IsCheatActive", "true");
  }
};

TEST_F(CheatPanelTest, TheLastItemTappedIsTypedAndAddedUntilTheBoardIsFull) {
  Put("0_0", "2_1_3");
  // Fills the rest of the board, so that taking one item out below leaves exactly one free cell
  // and the added item can land nowhere else.
  FillWith("3_1_1");
  // Holding the pointer keeps the item alive after it is erased from the save, so its cell can
  // still be read further down.
  ItemPtr freed = save.IIDOnBoard.back();
  std::erase(save.IIDOnBoard, freed);
  OpenBoard();
  Tap("0_0");
  RunFor(kSettle);
  EXPECT_EQ(Find("CheatItem").Get<TextField>()->GetText(), "2_1_3");
  Tap("CheatAdd");
  RunFor(kSettle);
  EXPECT_EQ(IdAt(fmt::format("{}_{}", freed->Point.X, freed->Point.Y)), "2_1_3");
  ExpectBoardMatchesSave();

  // The first add took the last free cell, so a second one must change nothing.
  const size_t items = Saved().IIDOnBoard.size();
  Tap("CheatAdd");
  RunFor(kSettle);
  EXPECT_EQ(Saved().IIDOnBoard.size(), items) << "the board is full";
}

// An empty field adds nothing; an id that no item bears puts a coin on the board, never a record that the
// next load could not read.
TEST_F(CheatPanelTest, AnEmptyOrUnknownIdAddsNoUnknownItem) {
  Put("0_0", "2_1_3");
  OpenBoard();
  // The empty text adds nothing and the other two add a coin each, which makes two coins beside
  // the item placed at the start. The last id has the shape of a real one, so the shape alone may
  // not decide.
  for (const char* typed : {"", "no_such_item", "999_1_1"}) {
    Find("CheatItem").Get<TextField>()->SetText(typed);
    Tap("CheatAdd");
    RunFor(kSettle);
  }
  std::vector<std::string> ids;
  for (const ItemPtr& item : Saved().IIDOnBoard) ids.push_back(item->ID);
  EXPECT_THAT(ids, testing::UnorderedElementsAre("2_1_3", "204_4_1", "204_4_1"));
  ExpectBoardMatchesSave();
}

using OverlayTest = StageTest;

TEST_F(OverlayTest, TheLogWindowTakesTheLowerHalfAndReopensForEachLine) {
  auto& window = scene().AddChild("Log").Add<DebuggerWindow>();
  auto& fps = scene().AddChild("Fps").Add<FPSDisplay>();
  RunFrames();
  // On a screen of 1080 by 1920 the window begins at half the height, 960, with a margin of 10 on
  // the left.
  EXPECT_EQ(window.Position, Rect({10, 960}, {1080, 1920}));
  EXPECT_EQ(window.CloseButton.Size(), Vec2(107, 96));
  // Measured from the window's own corner: the lines start below the cross, at 96, and are 1080 -
  // 10 = 1070 wide.
  EXPECT_EQ(window.ScrollView, Rect({0, 96}, {1070, 960}));

  log::Info("first");
  RunFrames(2);
  EXPECT_TRUE(window.ShowWindow);
  Tap(window.Position.min + window.CloseButton.Size() / 2.f);
  RunFrames(2);
  EXPECT_FALSE(window.ShowWindow);
  log::Info("second");
  RunFrames(2);
  EXPECT_TRUE(window.ShowWindow);
  EXPECT_EQ(window.DebuggerLog(), "second\n");

  RunFor(2);
  // One frame at 60 a second lasts 1000 / 60 = 16.7 ms.
  EXPECT_EQ(fps.Reading(), "16.7 ms (60 fps)");
}

// The validators read the tables as shipped, or as a test lays them over.
class ValidatorTest : public StageTest {
 protected:
  // Adds both validators, gives them frames to run in and takes the errors logged. Tables must be
  // planted before this call, as the validators read them here.
  std::vector<std::string> Findings() {
    Node& tools = scene().AddChild("Validators");
    tools.Add<CheckValidTask>();
    tools.Add<CheckValidItemdatabase>();
    RunFrames();
    return TakeErrors();
  }
  // Gives the table as plain JSON and not as records, so a test can plant a null or drop a column
  // and leave the rest as shipped.
  static json Table(const std::string& name) {
    return json::parse(ReadAsset("tables/" + name + ".json").value());
  }
  // Lays the changed table over the shipped one for later reads; the file itself is not touched.
  void Plant(const std::string& name, const json& table) {
    OverlayAsset("tables/" + name + ".json", table.dump());
  }
  // Returns a reference into the table, so writing through it changes the table. Adding or
  // removing rows afterwards may leave it dangling. An unknown id throws, so a fault is never
  // planted nowhere.
  static json& Row(json& table, std::string_view id, const char* column = "ID") {
    for (json& row : table)
      if (row[column] == id) return row;
    throw std::runtime_error("no row " + std::string(id));
  }
};

TEST_F(ValidatorTest, TheShippedTablesHoldNoFault) {
  EXPECT_THAT(Findings(), IsEmpty());
  // An empty list of findings would also come from a validator that read nothing; this rules that
  // out.
  EXPECT_FALSE(CheckValidTask::Instance()->ListGameTasks.empty());
}

TEST_F(ValidatorTest, EachPlantedFaultIsReportedOnce) {
  json items = Table("Item_Data");
  // The values are numbers kept as text, hence the way through ParseInt and back. One less here
  // makes the drop values disagree with their total.
  Row(items, "1_2_4")["DropItem"][0]["Value"] =
      std::to_string(ParseInt(Row(items, "1_2_4")["DropItem"][0]["Value"].get<std::string>()) - 1);
  json& fridge = Row(items, "1_2_5");
  // Removing the second point leaves the second drop without its partner. That drop's key is read
  // from the table, so the expected message follows the shipped data.
  fridge["DropItemPoint"].erase(fridge["DropItemPoint"].begin() + 1);
  const std::string unpaired = fridge["DropItem"][1]["Key"];
  Row(items, "2_1_1")["MergeID"] = "2_1_99";
  // "0" is a valid entry for an item and must not be reported. It is the one change here with no
  // message in the list below.
  Row(items, "2_1_2")["MergeID"] = "0";
  Row(items, "1_2_6")["DropItemLastID"] = "nowhere";
  Plant("Item_Data", items);

  json tasks = Table("task_data");
  tasks[0]["CompleteCondition"][0]["Key"] = "missing_1_1";
  tasks[1]["Rewards"].push_back({{"Key", "Coin"}, {"Value", "5"}});
  Plant("task_data", tasks);
  json daily = Table("DailyTask");
  daily[0]["GameTask"]["Rewards"][1]["Key"] = "lost_4_1";
  Plant("DailyTask", daily);

  EXPECT_THAT(Findings(),
              UnorderedElementsAre("Invalid 1_2_4 DropItemPoint Total",
                                   fmt::format("Invalid 1_2_5 DropItemPoint NOT CONTAIN ItemID {}", unpaired),
                                   "MergeID Invalid ItemID 2_1_99", "DropItemLastID Invalid ItemID nowhere",
                                   "CheckValidTask CompleteCondition ItemIDInvalid ItemID missing_1_1",
                                   "CheckValidTask Reward ItemIDInvalid ItemID Coin",
                                   "CheckValidTask DailyTask Reward ItemIDInvalid ItemID lost_4_1"));

  // Findings has already taken the first report away, so both of the errors counted here come from
  // this one further check.
  CheckValidTask::Instance()->CheckData();
  EXPECT_EQ(std::ranges::count(TakeErrors(), "CheckValidTask Reward ItemIDInvalid ItemID Coin"), 2)
      << "a second check reads the task table again";
}

// A list that the table leaves out is a fault for every kind of order; an empty one is not, as a chore has.
TEST_F(ValidatorTest, AnOrdersAbsentListsAreReportedAndItsEmptyOnesAreNot) {
  // The first order gets an empty list, which is allowed, and the second a null, which counts as
  // absent. The chore loses its key altogether, and that is reported in the same way.
  json tasks = Table("task_data");
  tasks[0]["CompleteCondition"] = json::array();
  tasks[1]["CompleteCondition"] = nullptr;
  // The iterator is dereferenced unchecked, so the test relies on the task table holding at least
  // one order of type 4.
  json& chore = *std::ranges::find_if(tasks, [](const json& task) { return task["TaskType"] == 4; });
  chore.erase("Rewards");
  Plant("task_data", tasks);
  json daily = Table("DailyTask");
  daily[0]["GameTask"].erase("CompleteCondition");
  Plant("DailyTask", daily);

  EXPECT_THAT(Findings(),
              UnorderedElementsAre(
                  fmt::format("Error CompleteCondition NULL {}", tasks[1]["TaskID"].get<std::string>()),
                  fmt::format("Error Reward NULL {}", chore["TaskID"].get<std::string>()),
                  fmt::format("Error DailyTask CompleteCondition NULL {}",
                              daily[0]["GameTask"]["TaskID"].get<std::string>())));
}

// The bot takes about a minute to get there, so this runs in the optimised build only.
using LongPreparedSave = BaseTest;

TEST_F(LongPreparedSave, TheShippedFileIsTheGameThatTheBotPlays) {
  // Comparing inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would print both files in full.
  EXPECT_TRUE(ReadFile(AssetPath("data.dat")) == PlayPreparedSave(kPreparedLevel))
      << "run build/release/marigold-prepare from the project's folder and commit assets/data.dat";
}

using PreparedSaveTest = HostTest;

TEST_F(PreparedSaveTest, ItStandsAtLevel91WithEverythingBeforeItDone) {
  const GameData save = SaveFile::Decode(ReadAsset("data.dat").value());
  const std::vector<PlayerLevelData> levels = Levels();
  EXPECT_EQ(save.Level, kPreparedLevel);
  // The open orders must be exactly those that the level's row asks for, in the same order.
  EXPECT_EQ(save.CurrentTasks, levels.at(kPreparedLevel - 1).TaskRequire);

  std::vector<std::string> done;
  // Walks levels 1 to 90, the ones already finished, collecting their orders and checking the
  // piece that each renovated.
  for (int level = 1; level < kPreparedLevel; ++level) {
    const PlayerLevelData& row = levels.at(level - 1);
    done.insert(done.end(), row.TaskRequire.begin(), row.TaskRequire.end());
    // Of the numbers in this id, the one at index 1 names the decoration and the one at index 2
    // the skin it must now wear.
    const std::vector<int> piece = SplitNumbers(row.FunitureID);
    const auto state = std::ranges::find(save.decorationStates, piece.at(1), &DecorationState::id);
    // Ends the test before the missing entry would be read on the next line.
    ASSERT_NE(state, save.decorationStates.end()) << level;
    EXPECT_EQ(state->Skin(), piece.at(2)) << level;
  }
  // The save may hold further finished tasks beyond those of the level table, so a superset is
  // enough.
  EXPECT_THAT(save.DoneTasks, testing::IsSupersetOf(done));
  const int next = SplitNumbers(levels.at(kPreparedLevel - 1).FunitureID).at(1);
  // The current level's own piece is still to do. It may be missing from the save or be there with
  // skin 0, and both count as untouched.
  const auto nextState = std::ranges::find(save.decorationStates, next, &DecorationState::id);
  EXPECT_TRUE(nextState == save.decorationStates.end() || nextState->Skin() == 0) << "not yet renovated";

  EXPECT_FALSE(save.IIDOnBoard1.empty());
  // One set serves both boards, so an instance id may not repeat within a board or from one board
  // to the other.
  std::set<std::string> instances;
  for (const ItemList* board : {&save.IIDOnBoard, &save.IIDOnBoard1})
    for (const ItemPtr& item : *board) EXPECT_TRUE(instances.insert(item->InstanceID).second);
  EXPECT_THAT(save.Tutorials, Contains("10000000"));
}

}  // namespace
}  // namespace mg
