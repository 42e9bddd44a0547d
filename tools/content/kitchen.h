// What a player can make at one point of the game, and at what cost in energy. It follows the generator parts
// that the player has been given and assumes that they have all been merged.
#pragma once

#include <map>
#include <vector>

#include "tools/content/design.h"

namespace mg::content {

// Amounts by chain id, counted in items of level 1.
using Units = std::map<int, double>;

class Kitchen {
 public:
  // The work that a set of goods takes.
  struct Effort {
    std::map<int, double> tapsByLine;
    double ovenTaps = 0;

    double Energy() const;
  };

  explicit Kitchen(const Design& design) : design_(&design) {}

  // Takes in a reward; anything but a generator or its parts is ignored.
  void Receive(const Reward& reward);
  // Takes in the generator parts that lie on a first board.
  void OpenBoard(int board);

  // The chains that customers can order from, by rising id.
  std::vector<int> Goods() const;
  bool ShareAGenerator(int chain, int other) const;
  // The drops that a line's best generator holds when it is full.
  int Stock(int line) const;

  // The energy that one item takes when nothing else that drops on the way is of use.
  double Worth(ItemId item) const;
  // The work of making all of `wanted`. `leftovers` are used first, and receive what drops on the way.
  Effort Make(Units wanted, Units& leftovers) const;

 private:
  const Tier* BestTier(int line) const;
  // The line whose generator drops this chain, or 0.
  int LineOf(int chain) const;
  // The recipe container whose oven drops this chain, or null.
  const Chain* RecipeOf(int chain) const;
  const Supply& Batch(const Recipe& recipe) const;

  const Design* design_;
  std::map<int, int> partsByLine_;
};

}  // namespace mg::content
