// Everything around the board that the player operates: the top bar, the orders button, the queue, the
// inventory, the selected item's bar, the way home ("Home") and the toast.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class GamePlayController;
class GamePlayState;
class ResourceHelper;
struct MergeLayout;

// Gives the screen's state, which starts the board. Further side buttons go into `layout.sideButtons`, which
// this makes a column.
GamePlayState& BuildBoardHud(Node& scene, const MergeLayout& layout, GamePlayController& board,
                             ResourceHelper& resources);

}  // namespace mg
