// Whatever the shipped tables name is there: items, tasks, furniture, pictures and texts.
#include <set>
#include <sstream>

#include "core/data/table_checks.h"
#include "core/records/pack.h"
#include "tests/content/shipped_content.h"

namespace mg {
namespace {

using nlohmann::json;
using ContentReferences = ShippedContentTest;

json Asset(const std::string& relative) { return json::parse(ReadAsset(relative).value()); }

// An empty text gives no parts and a separator at the end adds none, but one at the start gives an
// empty first part, as with the paths used below.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// Order and repeats are kept, so comparing two results also compares the order of the lists.
std::vector<std::string> Keys(const std::vector<KeyValue>& list) {
  std::vector<std::string> keys;
  for (const KeyValue& entry : list) keys.push_back(entry.Key);
  return keys;
}

TEST_F(ContentReferences, EveryItemIdInEveryTableHasARow) {
  // Task ids and furniture references have the same form.
  const std::set<std::string> otherIds = {"TaskID", "TaskRequire", "UnlockRequirements", "FunitureID"};
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("tables"))) {
    // Flattening turns a table into pairs of path and value, such as /0/DropItem/1/Key, so ids are
    // found at any depth without knowing the table's layout.
    const json leaves = Asset("tables/" + file.path().filename().string()).flatten();
    for (const auto& [path, leaf] : leaves.items()) {
      const auto isOtherId = [&](const std::string& field) { return otherIds.contains(field); };
      // A path is passed over if any of its parts is one of these fields, which covers lists and
      // objects nested beneath them too.
      if (!leaf.is_string() || std::ranges::any_of(Split(path, '/'), isOtherId)) continue;
      // One string may hold several ids with commas between them; parts that do not parse as an id
      // are ignored, and so is the id that stands for removal.
      for (const std::string& id : Split(leaf, ',')) {
        if (ItemId::TryParse(id) && id != item_id::kRemoved) EXPECT_TRUE(items.contains(id)) << file << path;
      }
    }
  }
}

TEST_F(ContentReferences, TheGameAcceptsTheRows) {
  EXPECT_TRUE(HasUsableRows(Rows<ItemDataBase>("Item_Data")));
  EXPECT_TRUE(HasUsableRows(Rows<GameTask>("task_data")));
  EXPECT_TRUE(HasUsableRows(Rows<MilestonesData>("Milestones_Data")));
  EXPECT_TRUE(HasUsableRows(Rows<DiscoveryReward>("DiscoveryRewards")));
  EXPECT_TRUE(HasUsableRows(Rows<InitItemIDs>("First_Drops_Data")));
  EXPECT_TRUE(HasUsableRows(Rows<ItemPtr>("First_Board_Data")));
  EXPECT_TRUE(HasUsableRows(Rows<ItemPtr>("First_Board_Data1")));
  // The fixture has already read these two tables, so they are checked as it holds them.
  EXPECT_TRUE(HasUsableRows(levels) && HasUsableRows(dailyOrders));
  EXPECT_TRUE(IsUsable(Table<DoubleBubbleConfig>("Double_Bubble_Config")));
}

TEST_F(ContentReferences, DropListsAddUpAndEverythingThatRunsOutGoesAway) {
  for (const auto& [id, item] : items) {
    SCOPED_TRACE(id);
    // Each drop list is paired with its list of points, once for taps and once for the subtype;
    // tie refers to the lists without copying them.
    for (const auto& [drops, pity] :
         {std::tie(item.DropItem, item.DropItemPoint), std::tie(item.SubTypeDrop, item.SubTypeDropPoint)}) {
      int total = 0;
      for (const KeyValue& drop : drops) total += drop.GetValueToInt();
      // The chances are percentages: a list with entries must come to exactly 100, and an empty
      // one leaves 0.
      EXPECT_EQ(total, drops.empty() ? 0 : 100);
      EXPECT_EQ(Keys(drops), Keys(pity));
    }
    const bool drops =
        item.CanDropItem() || item.ItemType == item_kind::kChest || item.ItemType == item_kind::kOven;
    // Works both ways: an item that drops needs a list and a stock above 0, and any other item
    // must not have both.
    EXPECT_EQ(drops, !item.DropItem.empty() && item.MaxItemCanDrop() > 0);
    // A generator refills and stays on the board, so it alone among the dropping items must not
    // end as the removed id.
    EXPECT_EQ(drops && item.ItemType != item_kind::kGenerator, item.DropItemLastID == item_id::kRemoved);
    EXPECT_EQ(item.ItemType == item_kind::kRecipeContainer, recipes.contains(id));
  }
}

TEST_F(ContentReferences, EveryItemHasItsIconAndTextsAndSoHasEveryLevelOrderAndPack) {
  std::set<std::string> sprites;
  const json index = Asset("atlases/index.json");
  for (const json& sprite : index.at("sprites")) sprites.insert(sprite.at("name").get<std::string>());
  const json texts = Asset("text/en.json");
  // A missing key and an empty text both come out as an empty string, so either one fails.
  const auto expectText = [&](const std::string& key) { EXPECT_NE(texts.value(key, ""), "") << key; };

  for (const KeyValueMaxLevel& chain : Rows<KeyValueMaxLevel>("Info_Max_Level")) {
    // Joining the two lists lets one loop check both, and an empty source leaves only a trailing
    // comma, which Split drops.
    for (const std::string& shown : Split(chain.Value + "," + chain.Source, ',')) {
      EXPECT_TRUE(sprites.contains("icon_" + shown)) << shown;
      expectText("name_" + shown);
    }
  }
  for (const auto& [id, item] : items) expectText("des_" + id);
  for (const std::string& id : Rows<std::string>("DiscoveryList")) expectText("Info_" + id);
  for (const auto& [id, task] : tasks) expectText(id + "_title");
  for (const PlayerLevelData& level : levels) expectText(fmt::format("name_level_{}", level.Level));
  const json catalogue = Asset("tables/IAP_Config.json");
  for (const json& pack : catalogue.at("packs")) expectText("name_" + pack.value("PackID", ""));
  // Dumping a number gives its bare digits, which complete the key.
  for (const json& mission : Asset("tables/DailyMissions.json"))
    expectText("txt_Mission_Name_" + mission["ID"].dump());
}

TEST_F(ContentReferences, EveryLevelHasItsTasksAMilestoneAndFurnitureOfItsOwn) {
  const auto ids = [](const json& rows) {
    std::set<int> ids;
    for (const json& row : rows) ids.insert(row.at("id").get<int>());
    return ids;
  };
  // Starts with every piece of furniture; each level below takes its own out. The layout must have
  // the same ids, so no piece lacks a place and no place lacks a piece.
  std::set<int> unrenovated = ids(Asset("tables/decoration_data.json").at("decorationsCollection"));
  EXPECT_EQ(unrenovated, ids(Asset("restaurant/layout.json").at("pieces")));

  std::vector<int> milestoneLevels;
  for (const MilestonesData& milestone : Rows<MilestonesData>("Milestones_Data")) {
    std::ranges::copy(milestone.LevelRequire, std::back_inserter(milestoneLevels));
  }
  // These sizes are asserted because the loop below uses the level as an index into the
  // milestones.
  ASSERT_EQ(levels.size(), kLastLevel);
  ASSERT_EQ(milestoneLevels.size(), kLastLevel);

  // A copy to cross orders off from. Erasing one twice fails, so no order belongs to two levels,
  // and the check after the loop finds those that belong to none.
  std::map<std::string, GameTask> unused = tasks;
  for (const PlayerLevelData& level : levels) {
    SCOPED_TRACE(level.Level);
    // Read one after another, the milestones must name the levels from 1 upwards with no gap or
    // repeat.
    EXPECT_EQ(milestoneLevels.at(level.Level - 1), level.Level);
    // The middle number is the piece, so 1_112_1 takes out 112. A second level with the same piece
    // finds nothing to erase and fails.
    EXPECT_TRUE(unrenovated.erase(std::stoi(Split(level.FunitureID, '_').at(1))));
    for (const std::string& id : level.TaskRequire) EXPECT_TRUE(unused.erase(id)) << id;
    // A level pays currency items by the piece whatever their level, so only level 1 shows what it pays.
    for (const KeyValue& reward : level.Rewards) {
      const ItemId id = ItemId::Of(reward.Key);
      const bool isCurrency =
          id.chain == item_chain::kEnergy || id.chain == item_chain::kGold || id.chain == item_chain::kGems;
      EXPECT_TRUE(items.contains(reward.Key) && (!isCurrency || id.level == 1)) << reward.Key;
    }
  }
  EXPECT_TRUE(unused.empty());
}

TEST_F(ContentReferences, WhatTheCodeNamesIsThere) {
  for (const char* id : {"1_2_4", "107_6_1", "201_7_1", "202_4_5", "203_7_1", "204_4_6", "205_7_1", "206_4_4",
                         "209_4_5", "210_4_6", "211_4_1", "300_1_1", "901_10_1"}) {
    EXPECT_TRUE(items.contains(id)) << id;
  }
  for (const char* id : {"0_1_1", "0_2_1", "0_2_2", "0_3_1", "0_3_2", "0_3_3", "0_3_4", "1_4_1", "0_1_2",
                         "0_1_3", "0_1_9", "0_1_12", "0_1_13"}) {
    EXPECT_TRUE(tasks.contains(id)) << id;
  }
  for (const auto& [level, piece] :
       std::map<int, std::string>{{1, "1_112_1"}, {3, "1_113_1"}, {40, "1_109_1"}, {kLastLevel, "3_343_1"}}) {
    // Levels count from 1 and the list from 0, so level 40 is read at index 39.
    EXPECT_EQ(levels.at(level - 1).FunitureID, piece);
  }
  EXPECT_EQ(std::ranges::count(boards[1], "902_10_1", &IngameItemData::ID), 1);

  const auto packs = FromJson<std::vector<Pack>>(Asset("tables/IAP_Config.json").at("packs").dump());
  for (const KeyValue& row : Rows<KeyValue>("ProgressPackConfig")) {
    // Exactly one match rules out both a pack that is missing and an id that is used twice.
    EXPECT_EQ(std::ranges::count(packs, row.Value, &Pack::PackID), 1) << row.Value;
  }
}

}  // namespace
}  // namespace mg
