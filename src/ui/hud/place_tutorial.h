// How a trigger starts its tutorial: once in a player's life, recorded before it is shown.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

// The ids of the tutorials that lead a new player from one level to the next.
namespace tutorial_id {
// The storage box, shown on the first board of the second level. Once it is recorded, the board also points
// the storage out whenever it fills up.
inline constexpr char kStorage[] = "11100000";
inline constexpr char kTakeItem[] = "TutTakeItem";
inline constexpr char kQueue[] = "TutQueue";
// Up to this level the level-up, and the way back to the board after it, are pointed out.
inline constexpr int kLastLedLevel = 3;
inline std::string LevelUp(int level) { return "TutLevelUp_" + std::to_string(level); }
inline std::string BackToBoard(int level) { return "TutBackToBoard_" + std::to_string(level); }
}  // namespace tutorial_id

// Records `id`, which writes the save, and places the tutorial in the active scene. False, with nothing
// done, when the id is recorded already or the scene has no such template.
bool PlaceTutorialOnce(const std::string& id, const Template<>& tutorial);

}  // namespace mg
