// Draws a folder of art side by side with its names, for judging a set by eye.
#pragma once

#include "tools/bake/files.h"

namespace mg::bake {

// Every picture under `folder`, in every look, is fitted into a square of `cell` pixels.
void WriteContactSheet(const fs::path& folder, const fs::path& png, int cell);

}  // namespace mg::bake
