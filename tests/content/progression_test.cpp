// Follows a player who gets nothing but the first boards and the rewards of main orders and levels, and
// checks from the shipped tables alone that the game can be played to its end.
#include <set>

#include "tests/content/shipped_content.h"

namespace mg {
namespace {

// The level at which the items of the second board are added to what the player owns.
constexpr int kSecondBoardLevel = 92;

struct ShopOffer {
  std::string ID;
  std::vector<KeyValue> Cost;
  int Ads = 0;
  int Type_ID = 0;
  int LevelThreshold = 0;

  RECORD(ID, Cost, Ads, Type_ID, LevelThreshold)
};

// Plays through the levels in the constructor, so each test starts from a finished run. What is
// owned and makeable is noted per level, and the tests compare the tables with those notes.
class ContentProgression : public ShippedContentTest {
 protected:
  ContentProgression() {
    // The generator lines must be known before the first call of Receive, which passes over items
    // of other lines.
    for (const auto& [id, item] : items) {
      if (item.ItemType == item_kind::kGenerator) generatorLines.insert(item.ItemTypeID);
    }
    for (const PlayerLevelData& level : levels) {
      if (level.Level == 1 || level.Level == kSecondBoardLevel) {
        // The comparison serves as the index: board 0 at level 1 and board 1 at the second board's
        // level.
        for (const IngameItemData& item : boards.at(level.Level > 1)) Receive({{item.ID, "1"}});
      }
      // Noted before the rewards are received, so an order may not depend on what its own level
      // pays.
      ownedAt[level.Level] = owned;
      makeableAt[level.Level] = Makeable();
      for (const std::string& id : level.TaskRequire) Receive(tasks.at(id).Rewards);
      Receive(level.Rewards);
    }
  }

  void ExpectMakeable(const GameTask& order, int level) const {
    for (const KeyValue& wanted : order.CompleteCondition) {
      EXPECT_TRUE(makeableAt.at(level).contains(wanted.Key)) << order.TaskID << " wants " << wanted.Key;
      EXPECT_EQ(items.at(wanted.Key).BoardConfig, order.BoardConfig) << order.TaskID;
    }
  }

  std::set<int> generatorLines;
  // Generators and their parts, with every pair merged.
  std::set<std::string> owned;
  std::map<int, std::set<std::string>> ownedAt;
  std::map<int, std::set<std::string>> makeableAt;

 private:
  void Receive(const RewardList& rewards) {
    for (const KeyValue& reward : rewards) {
      if (!generatorLines.contains(items.at(reward.Key).ItemTypeID)) continue;
      for (int i = 0; i < reward.GetValueToInt(); ++i) {
        // Merging works like carrying in addition. With levels 1 and 2 of a chain owned, another
        // level 1 uses up both and leaves a single level 3. The set therefore never holds two of a
        // kind.
        std::string id = reward.Key;
        while (owned.erase(id)) id = items.at(id).MergeID;
        owned.insert(id);
      }
    }
  }

  // What the owned generators supply without end.
  std::set<std::string> Makeable() const {
    // Starts from what the owned generators drop and adds whatever can be made from that, until a
    // pass finds nothing new.
    std::set<std::string> found;
    for (const std::string& id : owned) {
      for (const KeyValue& drop : items.at(id).DropItem) found.insert(drop.Key);
    }
    for (std::set<std::string> before; before != found;) {
      before = found;
      for (const std::string& id : before) {
        const ItemDataBase& item = items.at(id);
        // The supply has no end, so a second piece to merge with can always be had.
        if (!item.IsTopOfChain()) found.insert(item.MergeID);
        for (const KeyValue& drop : item.DropItem) found.insert(drop.Key);
        if (!recipes.contains(id)) continue;
        for (const ItemType8Receipt& recipe : recipes.at(id).Receipts) {
          // The container itself is makeable already, as its id comes from the set. If its first
          // source turns up only in this pass, the target follows in the next.
          if (before.contains(recipe.Source.at(0))) found.insert(recipe.Target);
        }
      }
    }
    return found;
  }
};

TEST_F(ContentProgression, EveryOrderCanBeMadeAtItsLevel) {
  for (const PlayerLevelData& level : levels) {
    for (const std::string& id : level.TaskRequire) {
      ExpectMakeable(tasks.at(id), level.Level);
      for (const KeyValue& requirement : tasks.at(id).UnlockRequirements) {
        if (requirement.Key == GameTask::kRequiresLevel) {
          EXPECT_LE(requirement.GetValueToInt(), level.Level) << id;
        } else {
          // A requirement that is not a level names another order, which must belong to the same
          // level or the player could not meet it in time.
          EXPECT_THAT(level.TaskRequire, testing::Contains(requirement.Value)) << id;
        }
      }
    }
  }
}

TEST_F(ContentProgression, EveryDailyGroupHasTwelveSetsThatCanBeMadeOnceItOpens) {
  std::map<int, std::set<int>> sets;
  // Holds the level of the first row seen for each group, since emplace leaves an existing entry
  // alone. If the first row says 10 and a later one 20, both orders are checked at level 10.
  std::map<int, int> opensAt;
  for (const DailyGameTask& order : dailyOrders) {
    // A replacement is drawn from the whole group, whatever the level of its row.
    ExpectMakeable(order.GameTask, opensAt.emplace(order.ItemType, order.LevelUnlock).first->second);
    sets[order.ItemType].insert(order.SetNo);
  }
  for (const auto& [group, numbers] : sets) EXPECT_EQ(numbers.size(), 12) << group;
  // Six groups before level 95 and twelve up to it mean that six open exactly there.
  EXPECT_EQ(std::ranges::count_if(opensAt, [](const auto& group) { return group.second < 95; }), 6);
  EXPECT_EQ(std::ranges::count_if(opensAt, [](const auto& group) { return group.second <= 95; }), 12);
}

TEST_F(ContentProgression, ANewOrBetterGeneratorComesEveryEightLevelsAndNoPartIsLeftOver) {
  for (int level = 1; level + 8 <= kLastLevel; ++level)
    EXPECT_NE(ownedAt[level], ownedAt[level + 8]) << level;
  // As many pieces as lines, with each at the top of its chain, means that the parts have all been
  // merged away.
  EXPECT_EQ(owned.size(), generatorLines.size());
  for (const std::string& id : owned) EXPECT_TRUE(items.at(id).IsTopOfChain()) << id;
}

TEST_F(ContentProgression, GeneratorsCannotBeLostAndAllTheyDropCanBeSold) {
  std::map<int, int> thresholds;
  for (const auto& chain : Rows<KeyValueMaxLevel>("Info_Max_Level"))
    thresholds[chain.GetKeyToInt()] = chain.LevelThreshold;
  for (const auto& [id, item] : items) {
    // Thresholds are kept per chain, and a chain without a row makes this throw.
    const int threshold = thresholds.at(item.ItemTypeID);
    if (generatorLines.contains(item.ItemTypeID))
      EXPECT_TRUE(item.SellPrice == 0 && threshold > item.ItemLevel) << id;
    if (makeableAt[kLastLevel].contains(id)) EXPECT_TRUE(item.SellPrice > 0 && threshold == 1) << id;
  }
}

TEST_F(ContentProgression, TheShopFillsItsSlotsAtEveryLevelWithWhatThePlayerKnows) {
  const auto offers = Rows<ShopOffer>("Shop_Item_Config");
  // An offer must be makeable at the very level that brings it into the shop, not just later.
  for (const ShopOffer& offer : offers)
    EXPECT_TRUE(makeableAt.at(offer.LevelThreshold).contains(offer.ID)) << offer.ID;

  // The pools only grow.
  const auto atFirstLevel = [&](auto inPool) {
    return std::ranges::count_if(
        offers, [&](const ShopOffer& offer) { return offer.LevelThreshold <= 1 && inPool(offer); });
  };
  EXPECT_GE(atFirstLevel([](const ShopOffer& offer) { return offer.Ads == 1; }), 1);
  EXPECT_GE(atFirstLevel([](const ShopOffer& offer) { return FindKey(offer.Cost, "Gem"); }), 2);
  EXPECT_GE(atFirstLevel([](const ShopOffer& offer) { return FindKey(offer.Cost, "Coin"); }), 3);
}

TEST_F(ContentProgression, EveryCobwebOfTheFirstBoardsCanBeMergedAway) {
  for (const auto& board : boards) {
    for (const IngameItemData& cell : board) {
      if (cell.ITEM_STATUS != ITEM_STATUS::SEAL_CARTON) continue;
      // A cobweb goes when its item is merged, so a matching piece must be makeable by level 95
      // and the item must have a next level.
      EXPECT_TRUE(makeableAt[kSecondBoardLevel + 3].contains(cell.ID) && !items.at(cell.ID).IsTopOfChain())
          << cell.ID;
    }
  }
}

}  // namespace
}  // namespace mg
