/*
 * Runs the game's core against a sandboxed remote configuration and event log. A test writes the
 * values to be served, launches, and lets a moment pass for the fetch; fetched tables take effect
 * at the next launch, which is why many tests launch twice. Tables that the game refuses are
 * replaced by the shipped ones and leave an error, which the tests collect with TakeErrors. The
 * event tests read back what the service wrote to the sandbox's log.
 */
#include <filesystem>

#include "platform/analytics.h"
#include "platform/sandbox/event_log.h"
#include "services/firebase/firebase_service_controller.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

using nlohmann::json;

class FirebaseServiceTest : public CoreTest {
 protected:
  static FirebaseServiceController& Firebase() { return *FirebaseServiceController::Instance(); }

  void Serve(const json& values) { folder.Write("sandbox/remote_config.json", values.dump()); }
  // Fetched in one launch, and so active from the start of the next.
  void LaunchWithActive(const json& values) {
    Serve(values);
    Launch();
    // Long enough for the fetch to finish; killed earlier, the game would have nothing to make
    // active at the second launch.
    Run(0.2);
    Kill();
    // Without the first launch's save the second one starts a new game, so that its board and
    // tasks come from the tables now active.
    std::filesystem::remove(folder.Path() + "/data.dat");
    Launch();
  }
};

TEST_F(FirebaseServiceTest, TheLoadDoesNotWaitForFetchedValues) {
  Serve({{"task_data",
          json::parse(R"([{"TaskID": "0_1_1", "TaskType": 7}, {"TaskID": "0_1_1"}, {"TaskID": "0_1_2"},
                          {"TaskID": "0_1_3"}])")},
         {"Item_Data", ""}});
  Launch();
  EXPECT_EQ(Data().GetGameTaskData("0_1_1")->TaskType, 0);
  // The ad interval is 5 until the fetch is over and 150 after it, though the served values do not
  // name it. Unlike the tables, it changes within the same launch.
  EXPECT_EQ(Firebase().GetNumberMaxShowAds(), 5);
  Run(0.2);
  EXPECT_EQ(Firebase().GetNumberMaxShowAds(), 150);

  Kill();
  Launch();
  // Two served rows share this ID, and the first one counts: 7, not the 0 of the row without a
  // type.
  EXPECT_EQ(Data().GetGameTaskData("0_1_1")->TaskType, 7);
  EXPECT_FALSE(Firebase().GetItemData().isRemote);
}

TEST_F(FirebaseServiceTest, BadRemoteTablesGiveWayToTheShippedOnes) {
  // Each table is broken in a way of its own, such as text that stops after "[{" or a drop whose
  // amount is "often". They are judged one by one, so five bad tables leave five errors.
  LaunchWithActive({
      {"task_data", "[{"},
      {"Level_Data", json::parse(R"([{"Level": 2}])")},
      {"First_Board_Data", json::parse(R"([{"ID": "1_1_1", "Point": {"X": 9, "Y": 0}}])")},
      {"Double_Bubble_Config", json::object()},
      {"Item_Data", json::parse(R"([{"ID": "1_1_1", "DropItem": [{"Key": "1_1_2", "Value": "often"}]}])")},
  });
  EXPECT_EQ(Data().ListGameCurrentTasks.size(), 2u);
  EXPECT_EQ(Save().IIDOnBoard.at(0)->ID, "9_2_1");
  EXPECT_EQ(Data().DoubleBubbleConfig().UnlockLevelID, 2);
  EXPECT_TRUE(Data().GetItemDataBase("2_1_1"));
  EXPECT_EQ(TakeErrors().size(), 5u);
}

TEST_F(FirebaseServiceTest, TheShippedTablesWouldBeAcceptedAsRemoteOnes) {
  // Drops the small tables that the tests lay over the assets, so that the game's real ones are
  // served and judged.
  options.assetOverlay.clear();
  json values;
  for (const char* name :
       {"Item_Data", "task_data", "Double_Bubble_Config", "Milestones_Data", "DiscoveryList",
        "DiscoveryRewards", "DailyTask", "First_Board_Data", "First_Board_Data1", "First_Drops_Data",
        "Level_Data", "Info_Max_Level", "Item_Type_8_Data"}) {
    values[name] = ShippedTable(name).text;
  }
  LaunchWithActive(values);
  ASSERT_TRUE(Firebase().GetItemData().isRemote);
  // Follows a reference across tables, from an item on the first board to its row and on to its
  // type's highest level.
  const ItemDataBase* item = Data().GetItemDataBase(Save().IIDOnBoard.at(0)->ID);
  ASSERT_TRUE(item);
  EXPECT_TRUE(Data().GetInfoMaxLevel(item->ItemTypeID));
  EXPECT_FALSE(Data().GetType8Config("no such item"));
}

// A table the game could read but not play by gives way to the shipped one as a whole, as one that does not
// parse does.
TEST_F(FirebaseServiceTest, RemoteTablesBeyondWhatTheGamePlaysByGiveWayToTheShippedOnes) {
  json items = json::parse(ReadAsset("tables/Item_Data.json").value());
  const auto coin = std::ranges::find(items, json(item_id::kCoin), [](const json& row) { return row["ID"]; });
  json withoutCoin = items, renamedCoin = items;
  // The iterator belongs to items, so the row is reached in each copy by its offset.
  withoutCoin.erase(withoutCoin.begin() + (coin - items.begin()));
  // The row count stays the same here, so the table can be refused only by looking for the coin's
  // ID.
  renamedCoin[coin - items.begin()]["ID"] = "204_4_9";
  // Each table lacks nothing else, so that it is refused for what the case says alone.
  const auto levelOnePaying = [](const json& rewards) {
    // The two levels together require the three tasks 0_1_1 to 0_1_3 once each, which leaves the
    // rewards as the one thing to object to.
    return json{{{"Level", 1}, {"TaskRequire", {"0_1_1", "0_1_2"}}, {"Rewards", rewards}},
                {{"Level", 2}, {"TaskRequire", {"0_1_3"}}}};
  };
  const auto tasksWithFirstNeeding = [](const char* count) {
    return json{{{"TaskID", "0_1_1"}, {"CompleteCondition", {{{"Key", "1_1_2"}, {"Value", count}}}}},
                {{"TaskID", "0_1_2"}},
                {{"TaskID", "0_1_3"}}};
  };
  const auto milestonePaying = [](const char* key, const char* amount) {
    return json{{{"ID", 1}, {"Rewards", {{{"Key", key}, {"Value", amount}}}}}};
  };
  // Each reward is fine by itself; it is their number that is too high.
  const json manyRewards(5000, {{"Key", "Coin"}, {"Value", "1"}});
  const json oneCellTwice = json::parse(
      R"([{"ID": "2_1_1", "Point": {"X": 0, "Y": 0}}, {"ID": "1_1_1", "Point": {"X": 0, "Y": 0}}])");

  // Every table here is well-formed JSON, so the refusal has to come from its meaning: an amount
  // of 2147483647, the largest signed 32-bit number, a reward that names no item, or a task that
  // two levels require.
  const std::pair<const char*, json> cases[] = {
      {"Item_Data", withoutCoin},
      {"Item_Data", renamedCoin},
      {"Milestones_Data", milestonePaying("204_4_3", "100000000")},
      {"Milestones_Data", milestonePaying("Coin", "2147483647")},
      {"Milestones_Data", milestonePaying("no_such_item", "1")},
      {"Level_Data", levelOnePaying({{{"Key", "Coin"}, {"Value", "-7000"}}})},
      {"Level_Data", levelOnePaying(manyRewards)},
      {"First_Board_Data1", oneCellTwice},
      {"Info_Max_Level", json{{{"Key", "1"}, {"Value", "1_1_1,9_9_9"}, {"Source", "Order"}}}},
      {"Info_Max_Level", json{{{"Key", "1"}, {"Value", "1_1_1,1_1_2"}, {"Source", "Wishes"}}}},
      {"task_data", tasksWithFirstNeeding("-1")},
      {"task_data", tasksWithFirstNeeding("1000000")},
      {"task_data", json{{{"TaskID", "0_1_1"}, {"CompleteCondition", {{{"Key", "1_1_2"}, {"Value", "1"}}}}}}},
      {"Level_Data", json{{{"Level", 1}, {"TaskRequire", {"0_1_1", "0_1_2"}}}}},
      {"Level_Data", json{{{"Level", 1}, {"TaskRequire", {"9_9_9"}}}, {{"Level", 2}}}},
      {"Level_Data", json{{{"Level", 1}, {"TaskRequire", {"0_1_1", "0_1_2"}}}, {{"Level", 2}}}},
      {"Level_Data",
       json{{{"Level", 1}, {"TaskRequire", {"0_1_1", "0_1_2"}}}, {{"Level", 2}, {"TaskRequire", {"0_1_2"}}}}},
      {"DailyTask", json::array()},
      {"DailyTask", "null"},
  };
  for (const auto& [name, table] : cases) {
    // The table with 5000 rewards would flood the trace, so the text is cut.
    SCOPED_TRACE(testing::Message() << name << " " << table.dump().substr(0, 200));
    // The active values and both saves outlive Kill. Left in place, they would carry one case's
    // tables or progress into the next.
    for (const char* file : {"sandbox/remote_config_active.json", "data.dat", "dataBackUp.dat"})
      std::filesystem::remove(folder.Path() + "/" + file);
    LaunchWithActive({{name, table}});
    // The same checks follow every case, whichever table was bad: each expected value comes from
    // the local tables, so none of the refused rows may show through.
    EXPECT_TRUE(Data().GetItemDataBase(item_id::kCoin));
    EXPECT_TRUE(Data().GetPlayerLevelData(1)->Rewards.empty());
    EXPECT_FALSE(Data().GetCurrentMilestonesData());
    EXPECT_FALSE(Data().GetInfoMaxLevel(1));
    EXPECT_EQ(Save().IIDOnBoard1.size(), 1u);
    EXPECT_EQ(Data().GetGameTaskData("0_1_1")->CompleteCondition.at(0).Value, "1");
    // Exactly one error: the refused table is named once and takes no other table down with it.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                  fmt::format("The remote table {} lacks what the game needs", name))));
    Kill();
  }
}

TEST_F(FirebaseServiceTest, TestModeKeepsOnlyTheSettingsAndThePlayerClassesRemote) {
  options.settingsJson = R"({"remoteConfig": {"testMode": true}})";
  LaunchWithActive({{"task_data", "x"},
                    {"Player_Classify_Data", "x"},
                    {"Time_Show_Ads", (1LL << 32) + 7},
                    {"EnableGiftCodeIOS", 1}});
  EXPECT_FALSE(Firebase().GetTaskData().isRemote);
  // The player classes are handed on as raw text, so even an "x" that is not JSON arrives as sent.
  EXPECT_EQ(Firebase().GetPlayerClassifyData().text, "x");
  // The value sent is 4294967303, whose low 32 bits are 7.
  EXPECT_EQ(Firebase().GetNumberMaxShowAds(), 7);
  EXPECT_TRUE(Firebase().GetEnableGiftCodeIOS());
}

// The interval keeps the low 32 bits of what the server sends; one that comes to no time or less would show
// an interstitial at every chance, and the default stands in for it.
TEST_F(FirebaseServiceTest, AnAdIntervalOfNoTimeOrLessTakesTheDefault) {
  // As signed 32-bit numbers these come to -30, -1, 0 and 0. The two large values look valid until
  // they are cut down.
  for (const long long sent : {-30LL, (1LL << 32) - 1, 1LL << 32, 0LL}) {
    SCOPED_TRACE(sent);
    LaunchWithActive({{"Time_Show_Ads", sent}});
    EXPECT_EQ(Firebase().GetNumberMaxShowAds(), 5);
    Kill();
  }
}

TEST_F(FirebaseServiceTest, TheGameLoadsWhateverTheServiceDoes) {
  // The first error logged, if any.
  const std::tuple<const char*, const char*, bool, const char*> cases[] = {
      {"dependencies", "fail", false, "Could not resolve all Firebase dependencies: "},
      {"dependencies", "silent", true, "Could not resolve all Firebase dependencies: TimedOut"},
      {"remoteConfig", "fail", false, "cant fetch remote config"},
      {"remoteConfig", "silent", true, "cant fetch remote config"},
      {"remoteConfig", "throttled", false, nullptr},
  };
  for (const auto& [service, mode, waits, error] : cases) {
    options.settingsJson = json{{"sandbox", {{service, mode}}}}.dump();
    SCOPED_TRACE(options.settingsJson);
    Boot();
    Run(4.5);
    // A silent service still holds the load up after 4.5 seconds and has been given up by 5.5. One
    // that fails or is throttled answers at once and holds nothing up.
    EXPECT_EQ(Data().isInitData, !waits);
    Run(1);
    EXPECT_TRUE(Data().isInitData);
    EXPECT_EQ(Firebase().GetNumberMaxShowAds(), 5);
    Kill();
    const std::vector<std::string> errors = TakeErrors();
    if (error) {
      // Stops the test here, as front() on an empty list is undefined.
      ASSERT_FALSE(errors.empty());
      EXPECT_THAT(errors.front(), testing::StartsWith(error));
    } else {
      EXPECT_THAT(errors, testing::IsEmpty());
    }
  }
}

TEST_F(FirebaseServiceTest, TestDevicesSkipOnlyTutorialAndAdEvents) {
  options.device.id = "tester";
  Serve({{"test_ids", {{"ids", {"tester"}}}}});
  Launch();
  // Logged before the fetched list names this device as a tester, so it is still recorded. The
  // same event after the fetch is dropped.
  Firebase().LogAdsShow("before");
  Run(0.2);
  Firebase().LogAdsShow("after");
  Firebase().LogUserGuideByStep("step");
  Firebase().LogSpend("gem", 3, "gem_spend_speedUp");
  Firebase().LogEventIAPOnTask("pack");

  EXPECT_EQ(json(Events("ads_show")), json::parse(R"([{"source_ads_show": "before"}])"));
  EXPECT_TRUE(Events("UserGuideByStep").empty());
  EXPECT_EQ(Events("spend_virtual_currency").at(0),
            (json{{"virtual_currency_name", "gem"}, {"value", 3}, {"item_name", "gem_spend_speedUp"}}));
  EXPECT_EQ(Events("iap_on_task").at(0)["level_name"], "0_1_2");
}

TEST_F(FirebaseServiceTest, TheEventFileStaysBoundedAndKeepsTheNewestWholeLines) {
  Launch();
  const std::string padding(2000, 'x');
  constexpr int kCount = 600;
  // Writes at least 1.2 million characters of padding, so that the file has to be trimmed along
  // the way.
  for (int i = 1; i <= kCount; ++i) Service<Analytics>().SetUserProperty(std::to_string(i), padding);
  EXPECT_LE(host->Data().Read("sandbox/analytics.jsonl")->size(), EventLog::kMaxBytes);
  const auto lines = SandboxLines("analytics");
  // A trim must not throw nearly everything away: more than 100 lines means over 200000 characters
  // kept.
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(lines.back()["property"], std::to_string(kCount));
}

}  // namespace
}  // namespace mg
