// A remote table as the remote configuration hands it over. The first byte picks the table; the rest is its
// text. A table that the game would refuse gives way to the shipped one, which the tests cover. A table that
// it takes is played for a minute, from the start of a launch: the shop's gift videos and item offers, a
// milestone claim, orders put on the board and served, and a level-up. The play must log no error, and leave
// no currency below zero and no two items on one cell.
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/scenes.h"
#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/data/table_checks.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/settings.h"
#include "meta/orders/daily_tasks_manager.h"
#include "monetization/ads/player_classify_controller.h"
#include "monetization/shop/shop_rules.h"
#include "services/firebase/table_text.h"
#include "tools/drive/driver.h"
#include "tools/fuzz/fuzz_host.h"
#include "tools/fuzz/minute_of_play.h"
#include "tools/fuzz/value_change.h"

namespace {

using namespace mg;

constexpr double kMinute = 60;
// A remote list of test devices no longer than this is taken for none.
constexpr size_t kLongestIgnoredTestIds = 9;
// Past the levels of the story's end, the level panel shows its end instead.
constexpr int kHighestLevel = 160;
// Of each needed item, so many are put on the board.
constexpr int kMostPutOfANeed = 4;

template <class Table, class Accepts>
bool Takes(std::string_view text, Accepts accepts) {
  try {
    return accepts(FromJson<Table>(text));
  } catch (const std::exception&) {
    return false;
  }
}

template <class Row>
bool TakesRows(std::string_view text, bool required) {
  return Takes<std::vector<Row>>(text, required ? HasUsableRows<Row> : RowsUsable<Row>);
}

// Whether the game plays by the text, as game_tables.cpp and its neighbours decide.
struct RemoteTable {
  const char* name;
  bool (*takes)(std::string_view text);
};

constexpr RemoteTable kTables[] = {
    {"Item_Data", [](std::string_view t) { return Takes<std::vector<ItemDataBase>>(t, IsUsableItemTable); }},
    {"task_data", [](std::string_view t) { return Takes<std::vector<GameTask>>(t, IsUsableTaskTable); }},
    {"Level_Data",
     [](std::string_view t) { return Takes<std::vector<PlayerLevelData>>(t, IsUsableLevelTable); }},
    {"Milestones_Data", [](std::string_view t) { return TakesRows<MilestonesData>(t, true); }},
    {"DailyTask", [](std::string_view t) { return TakesRows<DailyGameTask>(t, false); }},
    {"Info_Max_Level", [](std::string_view t) { return TakesRows<KeyValueMaxLevel>(t, true); }},
    {"Item_Type_8_Data", [](std::string_view t) { return TakesRows<ItemType8Config>(t, false); }},
    {"DiscoveryRewards", [](std::string_view t) { return TakesRows<DiscoveryReward>(t, false); }},
    {"Double_Bubble_Config",
     [](std::string_view t) {
       return Takes<DoubleBubbleConfig>(t, [](const DoubleBubbleConfig& c) { return IsUsable(c); });
     }},
    {"First_Board_Data",
     [](std::string_view t) {
       return Takes<ItemList>(t,
                              [](const ItemList& items) { return !items.empty() && IsUsableBoard(items); });
     }},
    {"First_Board_Data1", [](std::string_view t) { return Takes<ItemList>(t, IsUsableBoard); }},
    {"First_Drops_Data", [](std::string_view t) { return TakesRows<InitItemIDs>(t, false); }},
    {"DiscoveryList", [](std::string_view t) { return TakesRows<std::string>(t, false); }},
    {"Player_Classify_Data",
     [](std::string_view t) {
       return Takes<PlayerClassifyData>(t, [](const PlayerClassifyData& table) { return IsUsable(table); });
     }},
    {"Shop_Item_Config", [](std::string_view t) { return TakesRows<ShopItemConfig>(t, true); }},
    // Any list of devices; one too short to name a device is left unread.
    {"test_ids",
     [](std::string_view t) {
       return t.size() > kLongestIgnoredTestIds &&
              Takes<TestIdCollection>(t, [](const auto&) { return true; });
     }},
};

// Told when the run ends: how many of the inputs the game took, and so played.
struct PlayCount {
  long seen = 0;
  long played = 0;
  ~PlayCount() {
    if (seen > 0) std::fprintf(stderr, "played %ld of %ld tables\n", played, seen);
  }
};
PlayCount playCount;

HostOptions Options() {
  return {.dataFolder = fuzz::RunFolder(), .flushWrites = false, .seed = 1, .now = DateTime(2027, 3, 1, 10)};
}

// The table as the game reads it: the remote text when that is the one under test.
template <class Table>
Table InEffect(const RemoteTable& remote, std::string_view text, const char* name) {
  return FromJson<Table>(remote.name == std::string_view(name) ? std::string(text) : ShippedTable(name).text);
}

// A player past the tutorials with the first milestone due, and the remote table active from the start.
void Prepare(const RemoteTable& remote, std::string_view text) {
  std::filesystem::remove_all(fuzz::RunFolder());
  std::filesystem::create_directories(fuzz::RunFolder());
  Host writer(Options());
  GameData save({{currency_id::kGold, 5000}, {currency_id::kGems, 5000}, {currency_id::kEnergy, 100}});
  save.Tutorials = {"10000000",        "3_1_3",   "11100000", "20000000",           "204_4_3",
                    "107_6_1",         "209_4_5", "202_4_5",  "tutorialDoubBubble", "tutorialRecharge",
                    "TutShowOrderInfo"};
  save.IIDOnBoard.push_back(NewItem("1_2_4", Point(0)));
  save.Level = 9;
  save.Day = 1;
  const auto milestones = InEffect<std::vector<MilestonesData>>(remote, text, "Milestones_Data");
  if (!milestones.empty()) {
    save.Day = milestones.front().ID;
    const auto& levels = milestones.front().LevelRequire;
    save.Level = std::clamp(levels.empty() ? 1 : std::ranges::max(levels) + 1, 1, kHighestLevel);
  }
  kSaveFile.Write(save);
  // Served as well as active, so that the fetch at the start keeps it for the tables read later.
  nlohmann::json values;
  values[remote.name] = std::string(text);
  for (const char* file : {"sandbox/remote_config.json", "sandbox/remote_config_active.json"})
    writer.Data().Write(file, values.dump());
}

// What the current orders need, on the free cells of the first board, before the board is built.
void PutNeededItems() {
  GameData& game = Data().GetGameData();
  std::vector<bool> taken(Point::kCellCount);
  for (const ItemPtr& item : game.IIDOnBoard) taken[item->Point.ToArrayIndex()] = true;
  const auto put = [&](const std::vector<KeyValue>& needs) {
    for (const KeyValue& need : needs) {
      for (int unit = 0; unit < std::min(TryParseInt(need.Value).value_or(0), kMostPutOfANeed); ++unit) {
        const auto free = std::ranges::find(taken, false);
        if (free == taken.end()) return;
        *free = true;
        game.IIDOnBoard.push_back(NewItem(need.Key, Point(static_cast<int>(free - taken.begin()))));
      }
    }
  };
  for (const GameTask* task : Data().ListGameCurrentTasks) put(task->CompleteCondition);
  for (const HeldOrder& order : game.ListCurrentDailyTasks) {
    if (const DailyGameTask* row = DailyTasksManager::Instance()->GetDailyGameTaskData(order->Key))
      put(row->GameTask.CompleteCondition);
  }
}

void FinishLevelTasks() {
  GameData& game = Data().GetGameData();
  if (const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level())) {
    for (const std::string& id : level->TaskRequire) {
      if (!Data().IsDoneTask(id)) game.DoneTasks.push_back(id);
    }
  }
}

void PlayAMinute(Driver& driver) {
  double played = 0;
  const auto wait = [&](double seconds) {
    driver.Wait(seconds);
    played += seconds;
  };
  const auto until = [&](const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds && !condition(); waited += 0.1) wait(0.1);
  };
  const auto tap = [&](std::string_view name) {
    if (!driver.CanTap(name)) return false;
    driver.Tap(name);
    wait(1);
    return true;
  };

  until([] { return fuzz::HasLoaded(scene::kDecoration); }, 10);
  wait(1);
  // From level 6 the shop may open by itself.
  fuzz::VisitShop(driver);
  PutNeededItems();
  tap("Play");
  if (tap("LevelPanel/Claim")) {
    wait(2);
    tap("Play");
  }
  until([] { return fuzz::HasLoaded(scene::kMerge); }, 10);
  for (int order = 0; order < 3 && tap("Serve"); ++order) wait(1);
  FinishLevelTasks();
  if (tap("Level") && tap("LevelPanel/LevelUp"))
    until([] { return fuzz::HasLoaded(scene::kDecoration); }, 10);
  wait(std::max(0.0, kMinute - played));
}

void Play(const RemoteTable& remote, std::string_view text) {
  Prepare(remote, text);
  Driver driver(Options(), [](Stage& stage) {
    Settings::Overlay(R"({"sandbox": {"interstitial": "silent", "appOpen": "silent"}})");
    RegisterScenes(stage);
  });
  try {
    PlayAMinute(driver);
  } catch (const DriverError& error) {
    fuzz::Fail(error.what());
  }
  fuzz::CheckWalletAndBoards(Data().GetGameData());
  const std::vector<std::string> errors = driver.Errors();
  for (const std::string& line : errors) std::fprintf(stderr, "logged: %s\n", line.c_str());
  if (!errors.empty()) fuzz::Fail("the play logged errors");
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  // The first byte picks the table.
  return fuzz::ChangeOneValue(data, size, maxSize, seed, 1);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  log::SetPrintedLevel(log::Level::Error);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Unloading the OpenGL drivers leaks, which would be taken for a leak of the game's.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const RemoteTable& remote = kTables[data[0] % std::size(kTables)];
  const std::string_view text = fuzz::Bytes(data + 1, size - 1);
  bool takes = false;
  {
    const Host checker(Options());
    takes = remote.takes(text);
  }
  ++playCount.seen;
  if (!takes) return 0;
  ++playCount.played;
  Play(remote, text);
  return 0;
}
