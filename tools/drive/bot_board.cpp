/*
 * Turns the saved board into a list of pieces, adds up what the orders ask for, and from the two
 * derives which merge chains still lack something. The constructor must fill the pieces before it
 * counts anything, and must copy the main orders' needs before the daily ones are added. Reckon
 * then rebuilds the missing chains, and it runs again whenever Want raises a need. The Choose
 * methods only read this state and propose one move or sale. Pointers they return point into the
 * piece list, so they live no longer than the sight.
 */
#include "tools/drive/bot_board.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/records/item_id.h"
#include "core/records/number_text.h"
#include "meta/orders/daily_tasks_manager.h"

namespace mg {
namespace {

// How much each reason adds to a merge.
constexpr int kMakesAnOrder = 40;
// The reasons add up, so a lesser merge can win: one that climbs (20) beside four boxes (24)
// scores 45 with the base point, above a bare 41 for making an ordered item.
constexpr int kClimbsToAnOrder = 20;
constexpr int kOpensABox = 6;
constexpr int kFreesAWeb = 4;
constexpr int kAnyMerge = 1;

// A BoardConfig of -1 fits either board.
bool IsOnBoard(const GameTask& task, int board) {
  return task.BoardConfig == -1 || task.BoardConfig == board;
}

// Needs for one id add up across orders: one order asking for 1 and another for 2 leave 3.
void AddNeeds(const GameTask& task, std::map<std::string, int>& needed) {
  for (const KeyValue& entry : task.CompleteCondition) needed[entry.Key] += entry.GetValueToInt();
}

// Parts that merge, in the end, into a generator: the merge-chain popup shows where a chain leads.
bool BuildsAGenerator(const ItemDataBase& row) {
  // The row itself is not tested, only what lies above it. The walk ends at the top of the chain
  // or at a MergeID with no row.
  for (const ItemDataBase* next = &row; next && !next->IsTopOfChain();) {
    next = Data().GetItemDataBase(next->MergeID);
    if (next && next->CanDropItem()) return true;
  }
  return false;
}

// The row is tested first because sealed and unknown items have none, and callers read it right
// after this returns true. Cobwebbed items pass, as they can be the target of a merge though not
// its source.
bool CanTakeAMerge(const Piece& piece) {
  return piece.row && (piece.record->ITEM_STATUS == ITEM_STATUS::NONE ||
                       piece.record->ITEM_STATUS == ITEM_STATUS::COBWEBBED);
}

}  // namespace

// IsPlain comes first, since it guarantees the row that the return reads. An item with no drops
// left is no source, and an oven counts only while its unlock state is ready.
bool Piece::IsSource() const {
  if (!IsPlain() || record->CurrentItemCandrop <= 0) return false;
  return row->CanDropItem() ||
         (row->ItemType == item_kind::kOven && record->UnlockStart == unlock_state::kReady);
}

std::string Piece::Cell() const { return fmt::format("{}_{}", record->Point.X, record->Point.Y); }

// Board 0 reads the first item list and any other number the second.
BoardSight::BoardSight(const GameData& save, int board) {
  DataController& data = Data();
  const ItemList& items = board == 0 ? save.IIDOnBoard : save.IIDOnBoard1;
  for (const ItemPtr& item : items) {
    const bool sealed =
        item->ITEM_STATUS == ITEM_STATUS::SEAL_CARTON || item->ITEM_STATUS == ITEM_STATUS::SEAL_TO_NONE;
    // Without a row a piece is neither plain nor of any kind, so the counts and choices below pass
    // over it. It still fills its cell.
    const ItemDataBase* row = sealed ? nullptr : data.GetItemDataBase(item->ID);
    // An item missing from the table is left be, as a box that nothing opens.
    pieces_.push_back({item, row});
  }

  std::vector<const GameTask*> mainOrders;
  for (const std::string& id : save.CurrentTasks) {
    if (const GameTask* task = data.GetGameTaskData(id); task && IsOnBoard(*task, board)) {
      AddNeeds(*task, needed_);
      mainOrders.push_back(task);
    }
  }
  // Copied here, while only main orders are in it, so that Reckon can tell a main shortage from a
  // daily one.
  mainNeeded_ = needed_;
  ChooseFocus(mainOrders);
  if (const Ref<DailyTasksManager> daily = DailyTasksManager::Instance()) {
    for (const HeldOrder& held : save.ListCurrentDailyTasks) {
      const DailyGameTask* row = daily->GetDailyGameTaskData(held->Key);
      if (row && IsOnBoard(row->GameTask, board)) AddNeeds(row->GameTask, needed_);
    }
  }
  // Set once, from the orders alone: a later Want does not turn it on.
  hasMainOrders_ = !mainNeeded_.empty();
  Reckon();
}

// Each call replaces the previous reach, and an empty set puts every piece out of reach.
void BoardSight::Reach(const std::set<std::string, std::less<>>& cells) {
  for (Piece& piece : pieces_) piece.reachable = cells.contains(piece.Cell());
}

// The want goes into the main needs too, so its chain counts as a main one while short. The
// separate tally lets ChooseRecipe take these wants out again.
void BoardSight::Want(const std::string& id) {
  ++needed_[id];
  ++mainNeeded_[id];
  ++forRecipes_[id];
  Reckon();
}

// An item of level L is worth 2^(L-1) first-level items. For two items of level 3 the order needs
// 8 units; with one of level 2 and three of level 1 on the board, 2 + 3 = 5 are held and 3 are to
// go. Levels must start at 1 for the shifts to be valid.
int BoardSight::UnitsToGo(const GameTask& order) const {
  int units = 0;
  for (const KeyValue& entry : order.CompleteCondition) {
    const ItemId wanted = ItemId::Of(entry.Key);
    int held = 0;
    for (const Piece& piece : pieces_) {
      // Items above the wanted level are left out, since merging only climbs.
      if (!CanTakeAMerge(piece) || piece.row->ItemTypeID != wanted.chain ||
          piece.row->ItemLevel > wanted.level)
        continue;
      held += 1 << (piece.row->ItemLevel - 1);
    }
    // Clamped for each entry, so a surplus in one chain does not hide a lack in another.
    units += std::max(0, entry.GetValueToInt() * (1 << (wanted.level - 1)) - held);
  }
  return units;
}

// On a tie the earlier order stays the focus. With no main orders the set of focus chains stays
// empty.
void BoardSight::ChooseFocus(const std::vector<const GameTask*>& orders) {
  const GameTask* nearest = nullptr;
  int fewest = 0;
  for (const GameTask* order : orders) {
    const int units = UnitsToGo(*order);
    if (!nearest || units < fewest) nearest = order, fewest = units;
  }
  if (!nearest) return;
  for (const KeyValue& entry : nearest->CompleteCondition) focusChains_.insert(ItemId::Of(entry.Key).chain);
}

// Rebuilds both results from nothing. If one main and one daily order each want the same item and
// one is on the board, the chain is missing (1 < 2) but not for the main orders (1 < 1 fails).
void BoardSight::Reckon() {
  missing_.clear();
  mainMissing_.clear();
  for (const auto& [id, count] : needed_) {
    if (Count(id) >= count) continue;
    const ItemId wanted = ItemId::Of(id);
    int& level = missing_[wanted.chain];
    // When levels 3 and 5 of a chain are both short, 5 is kept, so everything below it counts as
    // material.
    level = std::max(level, wanted.level);
    const auto main = mainNeeded_.find(id);
    if (main != mainNeeded_.end() && Count(id) < main->second) mainMissing_.insert(wanted.chain);
  }
}

// Null for an empty cell or one outside the board. Sealed pieces are found too, which SealedBeside
// relies on.
const Piece* BoardSight::At(int x, int y) const {
  const auto found = std::ranges::find_if(
      pieces_, [&](const Piece& piece) { return piece.record->Point.X == x && piece.record->Point.Y == y; });
  return found == pieces_.end() ? nullptr : &*found;
}

const Piece* BoardSight::At(std::string_view cell) const {
  const Point point(cell);
  return At(point.X, point.Y);
}

// Pieces out of reach count as well: they are still there for an order.
int BoardSight::Count(const std::string& id) const {
  return static_cast<int>(std::ranges::count_if(
      pieces_, [&](const Piece& piece) { return piece.IsPlain() && piece.Id() == id; }));
}

int BoardSight::Needed(const std::string& id) const {
  const auto found = needed_.find(id);
  return found == needed_.end() ? 0 : found->second;
}

// Looks at the four direct neighbours, not the diagonals, so the result is 0 to 4. Cells past the
// edge add nothing.
int BoardSight::SealedBeside(const Piece& piece) const {
  const Point at = piece.record->Point;
  int sealed = 0;
  for (const auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const Piece* side = At(at.X + dx, at.Y + dy);
    sealed += side && side->IsSealed();
  }
  return sealed;
}

// IsKind must come before the last two tests, as it guarantees a row. The verdict holds for each
// equal piece: with 3 held and 2 needed all three pass, so the sight must be taken anew after one
// goes.
bool BoardSight::IsJunk(const Piece& piece) const {
  return piece.reachable && piece.IsKind(item_kind::kPlain) && Count(piece.Id()) > Needed(piece.Id()) &&
         !IsMaterial(piece) && !BuildsAGenerator(*piece.row);
}

// Searches backwards, one ring of source chains a step. If chain 7 comes from chain 3 and chain 3
// from chain 1, LeadsTo(1, 7) finds 3 in the first step and 1 in the second.
bool BoardSight::LeadsTo(int generator, int chain) {
  // A few steps are enough: a generator drops a container, the container becomes an oven, the oven bakes.
  constexpr int kSteps = 4;
  std::set<int> reached{chain}, next{chain};
  for (int step = 0; step < kSteps && !next.empty(); ++step) {
    std::set<int> sources;
    for (const int link : next) {
      const KeyValueMaxLevel* row = Data().GetInfoMaxLevel(link);
      if (!row) continue;
      for (const std::string& source : Split(row->Source, ',')) {
        if (!ItemId::TryParse(source)) continue;
        const int from = ItemId::Of(source).chain;
        if (from == generator) return true;
        // Only chains not met before are followed, so chains that yield each other are not walked
        // again.
        if (reached.insert(from).second) sources.insert(from);
      }
    }
    next = std::move(sources);
  }
  return false;
}

// Strictly below the missing level: with level 5 missing, levels 1 to 4 are material, while
// merging a level 5 would overshoot.
bool BoardSight::IsMaterial(const Piece& piece) const {
  if (!piece.row) return false;
  const auto chain = missing_.find(piece.row->ItemTypeID);
  return chain != missing_.end() && piece.row->ItemLevel < chain->second;
}

// Groups equal items, picks one pair from each group and returns the pair with the highest score.
std::optional<MergeMove> BoardSight::ChooseMerge(const std::set<std::string>& refused) const {
  std::map<std::string, std::vector<const Piece*>> equal;
  for (const Piece& piece : pieces_) {
    if (piece.reachable && CanTakeAMerge(piece) && !piece.row->IsTopOfChain())
      equal[piece.Id()].push_back(&piece);
  }
  std::optional<MergeMove> best;
  for (auto& [id, group] : equal) {
    // A cobwebbed item cannot be lifted, so it takes the merge; a box beside the target opens.
    std::ranges::sort(group, [this](const Piece* a, const Piece* b) {
      if (a->IsPlain() != b->IsPlain()) return b->IsPlain();
      return SealedBeside(*a) > SealedBeside(*b);
    });
    const Piece* target = group[0];
    // Cobwebbed items sort first, so a group of nothing else has no plain item to drag and is
    // skipped.
    const auto source = std::ranges::find_if(group.begin() + 1, group.end(), &Piece::IsPlain);
    if (source == group.end()) continue;
    // Items an order asks for are kept for it.
    const int spare = Count(id) - Needed(id);
    // Merging two plain items uses up two counted ones, a cobwebbed target only one, as Count
    // leaves cobwebbed items out. With 3 held and 2 needed, one is spare: enough for a web, not
    // for a plain pair.
    if (spare < (target->IsPlain() ? 2 : 1)) continue;
    MergeMove move{(*source)->Cell(), target->Cell(), id};
    // A refused pair drops its whole group for this call; no other pair of the same id is tried.
    if (refused.contains(move.from + ">" + move.to)) continue;
    const Piece& piece = *target;
    // A cobwebbed target beside two boxes scores 1 + 12 + 4 = 17 before the order bonuses.
    move.score = kAnyMerge + kOpensABox * SealedBeside(piece) + (piece.IsPlain() ? 0 : kFreesAWeb);
    if (Count(piece.row->MergeID) < Needed(piece.row->MergeID)) move.score += kMakesAnOrder;
    if (IsMaterial(piece)) move.score += kClimbsToAnOrder;
    if (!best || move.score > best->score) best = move;
  }
  return best;
}

// Takes the first fit in board order, and leaves the score at 0.
std::optional<MergeMove> BoardSight::ChooseRecipe(const std::function<bool(const Piece&)>& wanted) const {
  for (const Piece& container : pieces_) {
    if (!container.reachable || !container.IsKind(item_kind::kRecipeContainer) || !wanted(container))
      continue;
    const ItemType8Config* recipe = Data().GetType8Config(container.Id());
    // A container with something in any slot has already been started and is passed over.
    if (!recipe || std::ranges::any_of(container.record->Type8SlotIDs, [](auto& id) { return !id.empty(); }))
      continue;
    for (const Piece& ingredient : pieces_) {
      const bool fits = ingredient.reachable && ingredient.IsPlain() &&
                        std::ranges::find(recipe->Slot1, ingredient.Id()) != recipe->Slot1.end();
      // The ingredient is spare when the orders leave one: the recipes' own wants do not count.
      const auto forRecipes = forRecipes_.find(ingredient.Id());
      const int wanted = forRecipes == forRecipes_.end() ? 0 : forRecipes->second;
      // Needed includes the recipes' wants, so they are subtracted. With one want from an order
      // and one from a recipe, two held items free one (2 > 1), while a single one stays for the
      // order.
      if (fits && Count(ingredient.Id()) > Needed(ingredient.Id()) - wanted)
        return MergeMove{ingredient.Cell(), container.Cell(), ingredient.Id()};
    }
  }
  return std::nullopt;
}

// Only plain-kind items beyond the orders' needs are offered, and recipe containers while the
// board has more than one.
const Piece* BoardSight::ChooseSale(const std::function<bool(const Piece&)>& keep) const {
  const auto count = [this](int kind) {
    return std::ranges::count_if(pieces_, [kind](const Piece& piece) { return piece.IsKind(kind); });
  };
  const bool spareContainers = count(item_kind::kRecipeContainer) > 1;
  const Piece* cheapest = nullptr;
  const auto worth = [this](const Piece& piece) {
    // Generator parts and material for an order are sold only when nothing else can go: first what a daily
    // order wants, then what the main orders want, and what the nearest main order wants last of all, as a
    // player with a full board finishes one order before the others.
    const bool material = IsMaterial(piece), main = material && IsMainChain(piece.row->ItemTypeID);
    // Tuples compare from the left with false before true, and the smallest is sold. Between two
    // items that nothing asks for, a spare container goes before a plain item whatever their
    // levels, and of two plain items the lower level goes.
    return std::tuple{main && focusChains_.contains(piece.row->ItemTypeID),
                      main,
                      material,
                      BuildsAGenerator(*piece.row),
                      piece.row->ItemType == item_kind::kPlain,
                      piece.row->ItemLevel};
  };
  for (const Piece& piece : pieces_) {
    const bool plain = piece.IsKind(item_kind::kPlain) && Count(piece.Id()) > Needed(piece.Id());
    if (!plain && !(spareContainers && piece.IsKind(item_kind::kRecipeContainer))) continue;
    if (!piece.reachable || keep(piece)) continue;
    if (!cheapest || worth(piece) < worth(*cheapest)) cheapest = &piece;
  }
  return cheapest;
}

}  // namespace mg
