// The game's scenes, put together from its features.
#pragma once

namespace mg {

class Stage;

// Registers every scene and loads the first.
void RegisterScenes(Stage& stage);

}  // namespace mg
