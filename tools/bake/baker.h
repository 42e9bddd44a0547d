// Turns the project's assets/ folder into the one that the game loads: art becomes atlases, scores become
// sounds, and everything else is linked as it is. Only what changed since the last run is made again.
#pragma once

#include "tools/bake/cache.h"

namespace mg::bake {

// How many of each were out of date.
struct BakeReport {
  int atlases = 0;
  int sounds = 0;
};

BakeReport BakeAssets(const fs::path& source, const fs::path& output, const Cache& cache);

}  // namespace mg::bake
