// What the bot sees of the board, and the choices it makes from that sight. It sees what a player sees: the
// items on the cells (an item in a carton or crate is only a closed box), what the order cards ask for, the
// chains of the merge-chain popup with where each comes from, and the counters of the top bar. What a
// generator drops is not looked up: the bot learns it by tapping, as a player does.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/records/game_data.h"
#include "core/records/item_data_base.h"
#include "core/records/table_rows.h"

namespace mg {

// One item on a cell.
struct Piece {
  ItemPtr record;
  const ItemDataBase* row = nullptr;  // null while the item is sealed away
  bool reachable = true;              // a touch reaches its cell now

  const std::string& Id() const { return record->ID; }
  // "X_Y", the name the driver taps.
  std::string Cell() const;
  bool IsSealed() const { return !row; }
  bool IsPlain() const { return row && record->ITEM_STATUS == ITEM_STATUS::NONE; }
  bool IsKind(int kind) const { return IsPlain() && row->ItemType == kind; }
  // Something a tap makes drop, at the price of energy unless it drops for free.
  bool IsSource() const;
};

// A drag of one item onto an equal one.
struct MergeMove {
  std::string from, to, id;
  int score = 0;
};

class BoardSight {
 public:
  // The shown board of the save, with the orders it can serve.
  BoardSight(const GameData& save, int board);

  const std::vector<Piece>& Pieces() const { return pieces_; }
  // Only the cells of this list can be touched now, as while a tutorial points at some of them.
  void Reach(const std::set<std::string, std::less<>>& cells);
  const Piece* At(int x, int y) const;
  const Piece* At(std::string_view cell) const;
  int FreeCells() const { return Point::kCellCount - static_cast<int>(pieces_.size()); }
  // Items of this id that an order can take: neither sealed nor cobwebbed.
  int Count(const std::string& id) const;
  // How many of this id the orders ask for, all orders together.
  int Needed(const std::string& id) const;
  // The merge chains of ordered items that are still missing, with the highest level asked for.
  const std::map<int, int>& MissingChains() const { return missing_; }
  // Whether a main order is for this board.
  bool HasMainOrders() const { return hasMainOrders_; }
  // Whether a main order, not a daily one, misses an item of this chain.
  bool IsMainChain(int chain) const { return mainMissing_.contains(chain); }
  int SealedBeside(const Piece& piece) const;
  // Whether an order will take this item, or something that it merges into.
  bool IsMaterial(const Piece& piece) const;
  // An item that neither an order nor a generator will ever want: a spare one that merges into nothing asked
  // for.
  bool IsJunk(const Piece& piece) const;
  // Whether items of this chain come, directly or through what it drops, from a generator of that chain, as
  // the merge-chain popup shows where each chain comes from.
  static bool LeadsTo(int generator, int chain);
  // Whether the main order that is nearest to done asks for this chain.
  bool IsFocusChain(int chain) const { return focusChains_.contains(chain); }

  // The most useful merge, or none.
  std::optional<MergeMove> ChooseMerge(const std::set<std::string>& refused) const;
  // An ingredient and a recipe container, among those wanted, whose marker asks for it; or none.
  std::optional<MergeMove> ChooseRecipe(const std::function<bool(const Piece&)>& wanted) const;
  // The item whose sale hurts least when room must be made, leaving those to keep; or none.
  const Piece* ChooseSale(const std::function<bool(const Piece&)>& keep) const;
  // Counts one more of this item as asked for, as by a main order.
  void Want(const std::string& id);

 private:
  // What is missing, from what is needed and what can be seen.
  void Reckon();
  // The plain items, counted in first-level items, that the order still lacks beyond what the board holds.
  int UnitsToGo(const GameTask& order) const;
  void ChooseFocus(const std::vector<const GameTask*>& orders);

  std::vector<Piece> pieces_;
  std::map<std::string, int> needed_, mainNeeded_, forRecipes_;
  std::map<int, int> missing_;
  std::set<int> mainMissing_, focusChains_;
  bool hasMainOrders_ = false;
};

}  // namespace mg
