// A player made of code, behind the driver's `play` command. It reads what a player reads (the screen's
// targets and the save record) and acts as a player acts: touches through hit-testing, and time away from
// the game while energy and generators recharge, until energy is full or until the next of four sittings a
// day. It buys nothing and watches no video for a reward.
//
// Screens are told apart by the names of what can be touched on them, so a new screen needs only its names
// in the tables of bot.cpp.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/host/wall_clock.h"
#include "tools/drive/bot_board.h"

namespace mg {

class Driver;

struct BotTally {
  double days = 0;
  int taps = 0;
  int merges = 0;
  int sittings = 1;
};

class Bot {
 public:
  // When the player comes back: once energy is full, or at the next of four sittings a day, evenly spread,
  // as the game's pace is designed for.
  enum class Comeback { kRested, kFourTimesADay };

  explicit Bot(Driver& driver, Comeback comeback = Comeback::kRested);

  // Plays until the player level is at least `level`, and says what it took. Throws DriverError, saying what
  // the screen showed, when the game stops moving on.
  BotTally Play(int level);

  // One move: a touch, a wait while the screen is busy, or time away.
  void Move();

  // What it took to reach each level, counted from when the bot began.
  const std::vector<std::pair<int, BotTally>>& Levels() const { return levels_; }

 private:
  // What can be touched now, by name: the first reachable point of each.
  using Targets = std::map<std::string, Vec2, std::less<>>;

  void TakeTurn();
  bool AnswerPopup(const Targets& targets);
  bool FollowGuide(const Targets& targets);
  void PlayBoard(const Targets& targets);
  bool TryMerge(const BoardSight& sight);
  bool TrySwitchBoard(const BoardSight& sight);
  bool TryRecipe(const BoardSight& sight);
  bool TryUse(const BoardSight& sight);
  bool TryChest(const BoardSight& sight);
  bool TryGenerator(const BoardSight& sight);
  bool SellSpareContainer(const BoardSight& sight);
  bool MakeRoom(const BoardSight& sight);
  // Selects the item and sells it, or removes it where it sells for nothing.
  bool Sell(const Piece& piece);
  void GoAway();

  void Tap(Vec2 point);
  void Tap(const Targets& targets, std::string_view name) { Tap(targets.find(name)->second); }
  // Taps an item so that a tap acts on it: the first tap on an item only selects it.
  void Use(const Piece& piece);
  Targets Look();
  BotTally Tally() const;
  // Counts what moves the game on, and throws when nothing has for too long.
  void CheckProgress();
  [[noreturn]] void GiveUp(const std::string& why);
  // Remembers a move, for the account that GiveUp gives.
  void Note(std::string move);

  Driver& driver_;
  Comeback comeback_;
  DateTime start_;
  DateTime sittingStart_;
  BotTally tally_;
  std::vector<std::pair<int, BotTally>> levels_;
  int lastLevel_ = 0;

  // Whether taps on this chain may bring what is missing: it was seen to drop it, or it has not been
  // tapped enough to tell.
  bool MayDrop(int chain, const BoardSight& sight, bool mainOnly) const;
  // A recipe container whose oven has not been seen yet, or whose oven drops what a main order lacks.
  bool IsWantedRecipe(const Piece& piece, const BoardSight& sight) const;

  // Whether taps on this generator chain were seen to bring items of that chain often enough to count on.
  bool Drops(int generator, int chain) const;
  // Whether a generator on the board is known to bring items of this chain, whether or not it is charged.
  bool IsFed(int chain, const BoardSight& sight) const;

  // What each generator chain was seen to drop, how many times each, and how often it was tapped.
  std::map<int, std::map<int, int>> drops_;
  std::map<int, int> tapsOf_;
  // What each recipe container chain was seen to become.
  std::map<int, int> becomes_;
  std::string selected_;
  std::set<std::string> refused_;

  size_t progress_ = 0;
  // Taps spent looking for what no generator is known to drop, since something was last served.
  int lookingTaps_ = 0;
  int movesSinceProgress_ = 0, awaysSinceProgress_ = 0, levelUpsTaken_ = 0;
  double idleSeconds_ = 0;
  bool guideTurn_ = false;
  std::deque<std::string> lastMoves_;
};

}  // namespace mg
