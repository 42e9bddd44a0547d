// How the board looks: its frame and cells, the item template, and the templates of the marks and effects.
#pragma once

#include <vector>

#include "core/pool/smart_pool.h"

namespace mg {

class GamePlayController;
class ResourceHelper;

// The side of a cell in the grid's own coordinates, in which items and their effects are laid out.
inline constexpr float kCellSize = 140;

// Fills `area` with the board, and gives the registry the board's templates and pictures.
GamePlayController& BuildBoard(Node& area, ResourceHelper& resources);

// item_view.cpp
Node& BuildItem(Node& parent);
Node& BuildRecipeMarker(Node& parent);

// effects_view.cpp. In the order of ITEM_EFFECT.
std::vector<PoolTemplate> ItemEffectTemplates();

}  // namespace mg
