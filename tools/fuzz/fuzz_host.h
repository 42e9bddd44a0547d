// What every fuzz target stands on: one host for the whole run, on a data folder of its own, with the
// shipped assets and a quiet log. A target that finds the game misbehaving calls Fail, which aborts so that
// the fuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/host/host.h"

namespace mg {
struct GameData;
}

namespace mg::fuzz {

// The run's data folder, removed when the run ends. TheHost works in it.
const std::string& RunFolder();
Host& TheHost();
// The host with the game's core running on it and its data loaded: the shipped tables and a new game.
void BootCore();
std::string_view Bytes(const uint8_t* data, size_t size);
[[noreturn]] void Fail(std::string_view what);
// Fails on a currency below zero, or on an item that is off its board or shares its cell with another.
void CheckWalletAndBoards(const GameData& game);
// The same, and fails on a game below level 1 or with nothing on its board: one that cannot be played.
void CheckPlayable(const GameData& game);

}  // namespace mg::fuzz
