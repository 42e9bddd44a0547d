/*
 * Runs the game's core on a bare stage, with sandbox services and small tables. The constructor
 * lays the tables into the options, which Boot hands to a new host before it adds the services,
 * the stage and the core objects. Kill and Quit carry the clock's time back into the options, so
 * that the next Boot goes on from there. What the services write is read back from their files in
 * the data folder.
 */
#include "tests/support/core_test.h"

#include <fstream>

#include "core/core_services.h"
#include "platform/sandbox/sandbox_analytics.h"
#include "platform/sandbox/sandbox_attribution.h"
#include "platform/sandbox/sandbox_remote_config.h"

namespace mg {
namespace {

// A power of two, so that frames add up to whole seconds exactly.
constexpr double kFrame = 1.0 / 16;

// Kind, level and chain are parsed from the id, so a row cannot disagree with its own name.
std::vector<ItemDataBase> Items() {
  std::vector<ItemDataBase> rows;
  for (const char* id : {"1_1_1", "1_1_2", "2_1_1", "2_1_2", "3_1_1", "9_2_1", "202_4_3", "202_4_5",
                         "204_4_1", "204_4_3", "206_4_2", "209_4_1", "210_4_6", "211_4_1"}) {
    const ItemId parts = ItemId::Of(id);
    rows.push_back({.ID = id, .ItemType = parts.kind, .ItemLevel = parts.level, .ItemTypeID = parts.chain});
  }
  return rows;
}

}  // namespace

CoreTest::CoreTest() {
  using nlohmann::json;
  SetTable("Item_Data", Items());
  SetTable("task_data",
           std::vector<GameTask>{
               {.TaskID = "0_1_1", .CompleteCondition = {{"1_1_2", "1"}, {"1_1_2", "1"}}},
               {.TaskID = "0_1_2", .TaskType = 4, .UnlockRequirements = {{"1", "0_1_1"}, {"2", "2"}}},
               {.TaskID = "0_1_3", .CompleteCondition = {{"3_1_1", "1"}}},
           });
  SetTable("Level_Data",
           std::vector<PlayerLevelData>{{.Level = 1, .Exp = 5, .TaskRequire = {"0_1_1", "0_1_2"}},
                                        {.Level = 2, .TaskRequire = {"0_1_3"}}});
  SetTable("First_Board_Data", json::parse(R"([{"ID": "9_2_1", "Point": {"X": 4, "Y": 3}}])"));
  SetTable("First_Board_Data1", json::parse(R"([{"ID": "2_1_1", "Point": {"X": 0, "Y": 0}}])"));
  SetTable("First_Drops_Data", std::vector<InitItemIDs>{{"9_2", {"1_1_1"}}});
  SetTable(
      "collectible_data",
      json::parse(R"({"collectibles": [{"id": 1000000, "amount": 50}, {"id": 3000000, "amount": 100}]})"));
  SetTable("Double_Bubble_Config", json{{"UnlockLevelID", 2}});
  SetTable("test_ids", json{{"ids", json::array()}});
  for (const char* empty : {"Milestones_Data", "DiscoveryList", "DiscoveryRewards", "DailyTask",
                            "Info_Max_Level", "Item_Type_8_Data"}) {
    SetTable(empty, json::array());
  }
}

// Expects no game to be running, since the host is replaced before the stage that stands on it;
// call Kill or Quit first.
void CoreTest::Boot() {
  host.emplace(options);
  host->Provide<RemoteConfig>(std::make_unique<SandboxRemoteConfig>());
  host->Provide<Analytics>(std::make_unique<SandboxAnalytics>());
  host->Provide<Attribution>(std::make_unique<SandboxAttribution>());
  stage.emplace();
  AddCoreServices(stage->Persistent());
  stage->Settle();
}

void CoreTest::Launch() {
  Boot();
  // Frames of no length let the data load without game time passing. Four are the limit.
  for (int frame = 0; frame < 4 && !Data().isInitData; ++frame) stage->Step(0);
  ASSERT_TRUE(Data().isInitData);
}

void CoreTest::Kill() {
  options.now = host->Clock().Now();
  // The stage goes before the host, the reverse of the order in Boot.
  stage.reset();
  host.reset();
}

void CoreTest::Quit() {
  stage->Quit();
  Kill();
}

void CoreTest::Run(double seconds) {
  // Runs whole frames, rounding up: 0.1 s takes two frames of 1/16 s, 0.125 s in all. Nought or
  // less runs none.
  for (; seconds > 0; seconds -= kFrame) {
    host->Clock().Advance(kFrame);
    stage->Step(kFrame);
  }
}

void CoreTest::Skip(double seconds) {
  if (host) {
    host->Clock().Advance(seconds);
  } else {
    // With no host, the time is added to the start of the next one.
    options.now = options.now->AddSeconds(seconds);
  }
}

void CoreTest::SetTable(const std::string& name, const nlohmann::json& table) {
  OverlayAsset("tables/" + name + ".json", table.dump());
}

ItemPtr CoreTest::Place(const std::string& id, int board, ITEM_STATUS status) {
  return Save().Board(board).emplace_back(NewItem(id, {}, status));
}

std::vector<nlohmann::json> CoreTest::SandboxLines(const std::string& service) const {
  std::vector<nlohmann::json> lines;
  // A service that has written nothing has no file, which gives an empty list.
  std::ifstream file(folder.Path() + "/sandbox/" + service + ".jsonl");
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<nlohmann::json> CoreTest::Events(const std::string& name) const {
  std::vector<nlohmann::json> events;
  for (const nlohmann::json& line : SandboxLines("analytics")) {
    if (line.value("event", "") == name) events.push_back(line["parameters"]);
  }
  return events;
}

}  // namespace mg
