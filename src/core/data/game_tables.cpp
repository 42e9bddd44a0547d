/*
 * Turns the table texts from FirebaseServiceController into typed rows, each table passing a check
 * of its own on the way. Prepare fills the public tables and has to run before they are searched,
 * while the private ones are filled by their accessors on first demand. The contents of a new game
 * are parsed for the caller and not kept.
 */
#include "core/data/game_tables.h"

#include "core/data/table_checks.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

// Does not test for null, so the service must exist before a table is read.
FirebaseServiceController& Texts() { return *FirebaseServiceController::Instance(); }

template <class Row>
std::vector<Row> RequiredRows(const TableText& table) {
  return ParseTable<std::vector<Row>>(table, HasUsableRows<Row>);
}

template <class Row>
std::vector<Row> OptionalRows(const TableText& table) {
  return ParseTable<std::vector<Row>>(table, RowsUsable<Row>);
}

}  // namespace

// A second call replaces DoubleBubbleConfig and DiscoveryList, but in the indexed tables a row
// whose key is already there stays, so pointers to it remain good.
void GameTables::Prepare() {
  ListGameTasks.Append(ParseTable<std::vector<GameTask>>(Texts().GetTaskData(), IsUsableTaskTable),
                       &GameTask::TaskID);
  DoubleBubbleConfig = ParseTable<mg::DoubleBubbleConfig>(
      Texts().GetDoubleBubbleConfig(), [](const auto& config) { return IsUsable(config); });
  MilestonesDatas.Append(RequiredRows<MilestonesData>(Texts().GetMilestonesData()), &MilestonesData::ID);
  DiscoveryList = OptionalRows<std::string>(Texts().GetDiscoveryList());
  DiscoveryRewards.Append(OptionalRows<DiscoveryReward>(Texts().GetDiscoveryRewards()),
                          &DiscoveryReward::Level);
}

const IndexedTable<std::string, ItemDataBase>& GameTables::ItemDataBases() {
  // Once filled, the table is not parsed again, so a text that changes during the run has no
  // effect on it.
  if (items_.Empty()) {
    items_.Append(ParseTable<std::vector<ItemDataBase>>(Texts().GetItemData(), IsUsableItemTable),
                  &ItemDataBase::ID);
  }
  return items_;
}

const IndexedTable<int, PlayerLevelData>& GameTables::PlayerLevelDatas() {
  if (levels_.Empty()) {
    levels_.Append(ParseTable<std::vector<PlayerLevelData>>(Texts().GetLevelData(), IsUsableLevelTable),
                   &PlayerLevelData::Level);
  }
  return levels_;
}

const IndexedTable<int, KeyValueMaxLevel>& GameTables::ListInfoMaxLevel() {
  if (chains_.Empty()) {
    chains_.Append(RequiredRows<KeyValueMaxLevel>(Texts().GetInfoMaxLevel()), &KeyValueMaxLevel::GetKeyToInt);
  }
  return chains_;
}

const IndexedTable<std::string, ItemType8Config>& GameTables::ItemType8Configs() {
  if (recipes_.Empty()) {
    recipes_.Append(OptionalRows<ItemType8Config>(Texts().GetItemType8Config()), &ItemType8Config::ItemID);
  }
  return recipes_;
}

ItemList GameTables::FirstBoard(int board) {
  if (board == 0) {
    // The first board must hold items because a load takes a record with an empty IIDOnBoard for
    // damaged. The second board is not held to this.
    return ParseTable<ItemList>(Texts().GetFirstBoardData(),
                                [](const ItemList& items) { return !items.empty() && IsUsableBoard(items); });
  }
  return ParseTable<ItemList>(Texts().GetFirstBoardData1(), IsUsableBoard);
}

std::vector<InitItemIDs> GameTables::FirstDrops() {
  return OptionalRows<InitItemIDs>(Texts().GetFirstDropsData());
}

// Reads the shipped table directly, so remote texts do not change the starting currencies.
std::vector<Collectible> GameTables::FirstCurrencies() {
  return ParseShippedTable<Collectibles>("collectible_data").collectibles;
}

}  // namespace mg
