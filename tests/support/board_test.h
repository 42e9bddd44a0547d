// The whole game, opened on a board of the test's own making. Fill `save` with Put, then OpenBoard. The
// player is past the tutorials, and no merge gives a bubble unless the test says so. Cells go by their names,
// "X_Y".
#pragma once

#include "board/game_play_controller.h"
#include "core/data/data_controller.h"
#include "tests/support/game_test.h"

namespace mg {

class BoardTest : public GameTest {
  // Records need a clock and random numbers before the game runs.
  std::optional<Host> drafting_;

 protected:
  // Long enough for any slide to end, so that the item takes touches again.
  static constexpr double kSettle = 0.35;

  BoardTest();

  // Before OpenBoard it goes into `save`; afterwards it is spawned.
  ItemPtr Put(std::string_view cell, std::string id, ITEM_STATUS status = ITEM_STATUS::NONE);
  // Covers every cell that `save` leaves empty.
  void FillWith(const std::string& id, ITEM_STATUS status = ITEM_STATUS::NONE);
  void SetBubbleRules(const DoubleBubbleConfig& config);
  void OpenBoard();
  // From the restaurant, as after a Restart.
  void EnterBoard();

  // A drag from cell to cell, and the slide after it.
  void Move(std::string_view from, std::string_view to);
  // Selects the item if need be, and then taps it so many times.
  void Use(std::string_view cell, int times = 1);
  // Moves the clocks on and lets one tick pass.
  void Pass(double seconds);

  static GamePlayController& Board() { return *GamePlayController::Instance(); }
  static GameData& Saved() { return Data().GetGameData(); }
  // Null and "" for an empty cell.
  static IItem* ItemAt(std::string_view cell) { return Board().GetItemHolder(Point(cell))->GetIItem(); }
  static ItemPtr RecordAt(std::string_view cell);
  static std::string IdAt(std::string_view cell);
  static bool Shows(std::string_view cell, ITEM_EFFECT effect);
  // Every record of the board is on its own cell, and no cell holds anything else.
  static void ExpectBoardMatchesSave();

  GameData save;
};

}  // namespace mg
