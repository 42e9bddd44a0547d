// How a trigger starts its tutorial: once in a player's life, recorded before it is shown.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

// Records `id`, which writes the save, and places the tutorial in the active scene. False, with nothing
// done, when the id is recorded already or the scene has no such template.
bool PlaceTutorialOnce(const std::string& id, const Template<>& tutorial);

}  // namespace mg
