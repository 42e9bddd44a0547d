// How the restaurant character is put together: Posy's figure and animator, her path-finding body, and her
// wandering states. She stands in `world` among the standing furniture: her `position` is where her feet
// touch the floor, as a piece's is, so a world that sorts its children down the screen sorts her with them.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mg {

class CharacterAI;
class WalkGrid;

// `ground` is in the coordinates of the `position` of world's children: walkable floor, less the furniture.
// She starts at the first wander point and picks among them all; points on blocked ground move to the
// nearest walkable cell. Named "Posy".
CharacterAI& BuildRestaurantCharacter(Node& world, const WalkGrid& ground, std::vector<Vec2> wanderPoints);

// For when furniture comes or goes, or another area opens: she plans her way anew.
void SetCharacterGround(CharacterAI& character, const WalkGrid& ground);
void SetCharacterWanderPoints(CharacterAI& character, std::vector<Vec2> wanderPoints);

}  // namespace mg
