// Touches at random, waits and time away, for finding what breaks under a player who does anything at all.
// After every action it checks what must always hold: no currency below zero, no two items in one cell, and
// always something on the screen to touch. It draws from a generator of its own, seeded from the game's, so
// that one seed gives one run.
#pragma once

namespace mg {

class Driver;

struct MonkeyTally {
  int taps = 0, drags = 0, waits = 0, absences = 0;
};

// Throws DriverError, saying what broke, as soon as something does.
MonkeyTally RunMonkey(Driver& driver, int actions);

}  // namespace mg
