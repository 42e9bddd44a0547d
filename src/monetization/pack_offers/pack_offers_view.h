// How the pack offers look. A scene adds the icon; StarterPackIcon opens the panels and the mini cell.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class PackItemController;
class StarterPackIcon;

inline constexpr Vec2 kMiniPackSize{860, 240};

// The home screen's copy. Its button, "StarterPack" or "ProgressPack", becomes a child of `column` and takes
// room there only while a pack is on offer.
StarterPackIcon& BuildStarterPackIcon(Node& column);
// The board's copy, which shows nothing.
StarterPackIcon& BuildBoardPackOffers(Node& scene);

Node& BuildStarterPackPanel(Node& parent, const std::string& productId, int salePercent, bool repeats);
Node& BuildProgressPackPanel(Node& parent, const std::string& productId);
Node& BuildInventoryPackPanel(Node& parent, const std::string& productId);
PackItemController& BuildItemPackPanel(Node& parent, const std::string& productId);
// A `salePercent` of 0 leaves the sticker out.
Node& BuildMiniPack(Node& parent, const std::string& productId, int salePercent);

}  // namespace mg
