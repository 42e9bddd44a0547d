// How rewards look. The cell and the row serve every screen that lists rewards; the popups are opened through
// RewardPanelController::Spawn and UIController::ShowDiscoveryReward.
//
//   BuildRewardRow(card, level.Rewards, 120).At(0, 80);
#pragma once

#include <string_view>

#include "core/records/key_value.h"
#include "engine/scene/node.h"

namespace mg {

class DiscoveryRewardsPanel;
class RewardElement;
class RewardPanelController;

// A square with the entry's icon and "x" and its amount. An empty `frame` leaves the well out.
RewardElement& BuildRewardCell(Node& parent, const KeyValue& reward, float size = 140,
                               std::string_view frame = "well");
// Such cells side by side, in a node that is just large enough for them.
Node& BuildRewardRow(Node& parent, const RewardList& rewards, float cellSize = 140,
                     std::string_view frame = "well");

RewardElement& BuildShiningRewardCell(Node& parent, const KeyValue& reward);
RewardPanelController& BuildRewardPopup(Node& parent);
DiscoveryRewardsPanel& BuildDiscoveryPopup(Node& parent);

}  // namespace mg
