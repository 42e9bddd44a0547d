#include "tools/prepare/prepared_save.h"

#include <array>
#include <map>

#include "core/data/save_file.h"
#include "core/helpers/tool_helper.h"
#include "core/records/item_data_base.h"
#include "core/records/item_id.h"
#include "core/records/number_text.h"
#include "core/records/table_rows.h"
#include "meta/decoration/decoration_data_controller.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

// Every tutorial that a player meets before the second board opens. Those of the second board are left to
// come.
constexpr std::array kTutorialsDone{
    "10000000",         "0_1_1_1",          "3_1_3",           "11100000",       "20000000",
    "12000000",         "13000000",         "15000000",        "16100000",       "17000000",
    "204_4_3",          "107_6_1",          "209_4_5",         "202_4_5",        "tutorialDoubBubble",
    "tutorialRecharge", "TutShowOrderInfo", "tut_dailyTask_2", "Story_OpenRes2", "ShowRateUsPrefab",
};

// What such a player has put by. Energy is full, so the first sitting is a long one.
constexpr int kGold = 1800;
constexpr int kGems = 150;
constexpr int kEnergy = 100;

// The save's stamps: a fixed day in the past, so that every timer has run out and energy regenerates at once.
constexpr char kStamp[] = "2026-01-01T09:00:00";

// Where the generators stand on the first board, in the order of their chains, with their first two drops
// above and below.
constexpr int kGeneratorRow = 3;
constexpr int kFirstColumn = 1;

template <class Row>
std::vector<Row> Rows(std::string_view table) {
  return ParseShippedTable<std::vector<Row>>(table);
}

class Prepared {
 public:
  explicit Prepared(int level)
      : level_(level),
        items_(Rows<ItemDataBase>("Item_Data")),
        levels_(Rows<PlayerLevelData>("Level_Data")),
        tasks_(Rows<GameTask>("task_data")),
        save_(ParseShippedTable<Collectibles>("collectible_data").collectibles) {
    if (level < 1 || level > std::ssize(levels_)) throw std::invalid_argument("no such level");
    stamp_ = ToolHelper::ConvertToUnixTime(*DateTime::Parse(kStamp));
  }

  GameData Make() {
    save_.Level = level_;
    save_.SaveTime = save_.EnergyTimeStamp = stamp_;
    SetCurrencies();
    save_.Tutorials.assign(kTutorialsDone.begin(), kTutorialsDone.end());
    for (int finished = 1; finished < level_; ++finished) FinishLevel(LevelRow(finished));
    save_.CurrentTasks = LevelRow(level_).TaskRequire;
    save_.Day = Milestone();
    PlaceGenerators();
    save_.IIDOnBoard1 = ParseShippedTable<ItemList>("First_Board_Data1");
    for (ItemList* board : {&save_.IIDOnBoard, &save_.IIDOnBoard1}) {
      for (const ItemPtr& item : *board) item->InstanceID = NextInstanceId();
    }
    RecordReachedLevels();
    return std::move(save_);
  }

 private:
  const PlayerLevelData& LevelRow(int level) const { return levels_.at(level - 1); }

  const ItemDataBase* Item(std::string_view id) const {
    const auto found = std::ranges::find(items_, id, &ItemDataBase::ID);
    return found == items_.end() ? nullptr : &*found;
  }

  const GameTask& Task(std::string_view id) const {
    const auto found = std::ranges::find(tasks_, id, &GameTask::TaskID);
    if (found == tasks_.end()) throw std::runtime_error(fmt::format("no task {}", id));
    return *found;
  }

  void SetCurrencies() {
    for (Collectible& currency : save_.collectibles) {
      if (currency.id == currency_id::kGold) currency.amount = kGold;
      if (currency.id == currency_id::kGems) currency.amount = kGems;
      if (currency.id == currency_id::kEnergy) currency.amount = kEnergy;
    }
  }

  // Its orders done and their rewards kept, and its piece renovated as the level-up leaves it.
  void FinishLevel(const PlayerLevelData& row) {
    for (const std::string& id : row.TaskRequire) {
      const GameTask& task = Task(id);
      save_.DoneTasks.push_back(id);
      for (const KeyValue& needed : task.CompleteCondition) Reach(needed.Key);
      for (const KeyValue& reward : task.Rewards) Gift(reward);
      const std::vector<int> furniture = SplitNumbers(task.FunitureID);
      if (furniture.size() >= 3) Renovate(furniture[1], furniture[2]);
    }
    for (const KeyValue& reward : row.Rewards) Gift(reward);
    const std::vector<int> furniture = SplitNumbers(row.FunitureID);
    if (furniture.size() >= 3) Renovate(furniture[1], furniture[2]);
  }

  void Renovate(int furnitureId, int skin) {
    auto state = std::ranges::find(save_.decorationStates, furnitureId, &DecorationState::id);
    if (state == save_.decorationStates.end()) {
      const auto pieces = ParseShippedTable<DecorationCollection>("decoration_data").decorationsCollection;
      const auto piece = std::ranges::find(pieces, furnitureId, &DecorationData::id);
      if (piece == pieces.end()) throw std::runtime_error(fmt::format("no furniture {}", furnitureId));
      state = save_.decorationStates.insert(state, DecorationState(furnitureId, piece->skinPrices));
    }
    state->SetSkin(skin);
  }

  // Only the parts of generators are kept: the rest was spent, sold or opened long ago.
  void Gift(const KeyValue& reward) {
    const ItemDataBase* row = Item(reward.Key);
    if (row && IsGeneratorChain(row->ItemTypeID)) parts_[reward.Key] += reward.GetValueToInt();
  }

  bool IsGeneratorChain(int chain) const {
    return std::ranges::any_of(items_, [=](const ItemDataBase& row) {
      return row.ItemTypeID == chain && row.ItemType == item_kind::kGenerator;
    });
  }

  void Reach(std::string_view id) {
    if (const ItemDataBase* row = Item(id))
      reached_[row->ItemTypeID] = std::max(reached_[row->ItemTypeID], row->ItemLevel);
  }

  // The current milestone: the first whose levels are not all finished.
  int Milestone() const {
    for (const MilestonesData& milestone : Rows<MilestonesData>("Milestones_Data")) {
      if (std::ranges::max(milestone.LevelRequire) >= level_) return milestone.ID;
    }
    return 1;
  }

  // The first board's own parts join the gifts, and equal parts are merged until no two are alike.
  void PlaceGenerators() {
    for (const ItemPtr& item : ParseShippedTable<ItemList>("First_Board_Data")) Gift({item->ID, "1"});
    for (bool merged = true; merged;) {
      merged = false;
      for (auto& [id, count] : parts_) {
        const ItemDataBase& row = *Item(id);
        if (count < 2 || row.IsTopOfChain()) continue;
        parts_[row.MergeID] += count / 2;
        count %= 2;
        merged = true;
      }
    }
    std::vector<const ItemDataBase*> kept;
    for (const auto& [id, count] : parts_) {
      for (int i = 0; i < count; ++i) kept.push_back(Item(id));
    }
    std::ranges::sort(kept, {},
                      [](const ItemDataBase* row) { return std::pair(row->ItemTypeID, row->ItemLevel); });

    int column = kFirstColumn;
    for (const ItemDataBase* row : kept) {
      if (column >= Point::kMaxX) throw std::runtime_error("too many generators for one row");
      Put(row->ID, {column, kGeneratorRow});
      for (int drop = 0; drop < std::min<int>(2, std::ssize(row->DropItem)); ++drop)
        Put(row->DropItem[drop].Key, {column, kGeneratorRow + (drop == 0 ? -1 : 1)});
      ++column;
    }
  }

  void Put(const std::string& id, Point cell) {
    save_.IIDOnBoard.push_back(NewItem(id, cell));
    Reach(id);
  }

  void RecordReachedLevels() {
    for (const auto& [chain, level] : reached_)
      save_.CurrentUnlockItemLevel.push_back({std::to_string(chain), std::to_string(level)});
    for (const std::string& id : ParseShippedTable<std::vector<std::string>>("DiscoveryList")) {
      const ItemDataBase* row = Item(id);
      const auto chain = row ? reached_.find(row->ItemTypeID) : reached_.end();
      if (chain != reached_.end() && row->ItemLevel <= chain->second) save_.ListDiscoveryID.push_back(id);
    }
  }

  // Not random, so that the same tables give the same file.
  std::string NextInstanceId() { return fmt::format("{:032x}", 0x91000000 + nextInstance_++); }

  int level_;
  std::vector<ItemDataBase> items_;
  std::vector<PlayerLevelData> levels_;
  std::vector<GameTask> tasks_;
  GameData save_;
  double stamp_ = 0;
  std::map<std::string, int> parts_;  // generators and their parts, by id
  std::map<int, int> reached_;        // merge chain, highest level
  int nextInstance_ = 0;
};

}  // namespace

GameData PrepareSave(int level) { return Prepared(level).Make(); }

std::string EncodePreparedSave(int level) { return SaveFile::Encode(PrepareSave(level)); }

}  // namespace mg
