/*
 * Fills the popup with the new item's name, description and icon, and passes the level's discovery
 * reward on to the RewardPanelController, which must sit on the same node.
 */
#include "meta/rewards/discovery_rewards_panel.h"

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "meta/rewards/reward_panel_controller.h"

namespace mg {

void DiscoveryRewardsPanel::SetUpData(const std::string& ItemID, int Level) {
  PlaySoundGamePlay("sfx_lv_up_available");
  txtItemName->SetText(Key("name_" + ItemID));
  txtItemDes->SetText(LocOr("Info_" + ItemID, ""));
  imgIcon->SetSprite("icon_" + ItemID);
  // A level without a discovery reward still shows the item; the reward panel is then not set up.
  if (const DiscoveryReward* reward = Data().GetDiscoveryReward(Level))
    node().Get<RewardPanelController>()->SetUpData(reward->Rewards);
}

}  // namespace mg
