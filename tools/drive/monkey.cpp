/*
 * Plays a random run of taps, drags, waits and absences, and checks the game after each one.
 * RunMonkey picks an action, and CheckInvariantsAndLook then either throws DriverError or returns
 * the targets that the next action aims at. The driver's clock moves on inside the checks too when
 * the screen is empty, so a run lasts longer than the sum of its actions.
 */
#include "tools/drive/monkey.h"

#include <fmt/format.h>

#include <random>
#include <set>

#include "core/data/data_controller.h"
#include "engine/base/log.h"
#include "engine/host/random.h"
#include "tools/drive/driver.h"

namespace mg {
namespace {

constexpr double kLongestWait = 3;
constexpr double kLongestAbsence = 8 * kSecondsPerHour;
// How long a screen may offer nothing to touch before it counts as a dead end.
constexpr double kLongestDeadEnd = 60;
constexpr double kDeadEndStep = 0.5;
// A long run says how far it has come.
constexpr int kActionsPerReport = 10'000;

// Answers what the screen offers now, for the next action.
std::vector<Screen::Target> CheckInvariantsAndLook(Driver& driver) {
  // Until the game's data is loaded there is no save to check, and a screen with no targets is
  // accepted.
  if (!DataController::Instance() || !Data().isInitData) return driver.Look().Targets();
  GameData& save = Data().GetGameData();
  for (const Collectible& currency : save.collectibles) {
    if (currency.amount < 0)
      throw DriverError(fmt::format("currency {} fell to {}", currency.id, currency.amount));
  }
  // The set is made anew for each board, so the same cell may be taken once on both.
  for (const ItemList* board : {&save.IIDOnBoard, &save.IIDOnBoard1}) {
    std::set<int> cells;
    for (const ItemPtr& item : *board) {
      if (!cells.insert(item->Point.ToArrayIndex()).second)
        throw DriverError(fmt::format("two items in the cell {}_{}", item->Point.X, item->Point.Y));
    }
  }
  std::vector<Screen::Target> targets = driver.Look().Targets();
  // An empty screen gets time to recover, since a transition may leave nothing to touch for a
  // while. With steps of 0.5 the check throws after 121 waits, at 60.5 seconds, if there is still
  // no target.
  for (double waited = 0; targets.empty(); waited += kDeadEndStep) {
    if (waited > kLongestDeadEnd) throw DriverError("the screen offers nothing to touch");
    driver.Wait(kDeadEndStep);
    targets = driver.Look().Targets();
  }
  return targets;
}

}  // namespace

MonkeyTally RunMonkey(Driver& driver, int actions) {
  std::mt19937_64 draw(Random::Bits());
  const auto chance = [&] { return std::uniform_real_distribution<double>(0, 1)(draw); };
  const auto somewhere = [&](const std::vector<Screen::Target>& targets) {
    // One touch in ten ignores the targets and lands anywhere on the screen. An empty list must
    // take this branch too, because size() - 1 would wrap around below.
    if (targets.empty() || chance() < 0.1) {
      const Vec2 screen = driver.GetGame().GetHost().Device().screenSize;
      return Vec2(chance() * screen.x, chance() * screen.y);
    }
    return targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(draw)].point;
  };

  MonkeyTally tally;
  std::vector<Screen::Target> targets = driver.Look().Targets();
  for (int action = 0; action < actions; ++action) {
    const double roll = chance();
    // One roll decides the action, so the bounds are cumulative: 60% taps, 25% drags, 12% waits
    // and 3% absences.
    if (roll < 0.6) {
      driver.Tap(somewhere(targets));
      driver.Wait(0.2);
      ++tally.taps;
    } else if (roll < 0.85) {
      driver.Drag(somewhere(targets), somewhere(targets));
      driver.Wait(0.3);
      ++tally.drags;
    } else if (roll < 0.97) {
      driver.Wait(chance() * kLongestWait);
      ++tally.waits;
    } else {
      driver.Away(chance() * kLongestAbsence);
      ++tally.absences;
    }
    targets = CheckInvariantsAndLook(driver);
    if ((action + 1) % kActionsPerReport == 0) {
      log::Info("The monkey has made {} actions: {} taps, {} drags, {} waits, {} absences", action + 1,
                tally.taps, tally.drags, tally.waits, tally.absences);
    }
  }
  return tally;
}

}  // namespace mg
