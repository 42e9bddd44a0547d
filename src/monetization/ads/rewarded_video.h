// The one way to offer a rewarded video. A video that was watched to its end is paid and counted even when
// whoever asked for it is gone by then; one that is closed early changes nothing.
//
//   ShowRewardedVideo({.placement = "Ad_EnergyItem",
//                      .grant = [amount] { Data().AddEnergy(amount, true); Data().SaveData(); },
//                      .afterwards = BoundTo(*this, [this] { Close(); })});
#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"

namespace mg {

struct RewardedVideo {
  // The view is counted against it, after the grant. Empty for a video that is not counted.
  std::string placement;
  // Pays and saves. It may outlive the asker: capture values and Refs, never `this`.
  std::function<void()> grant;
  // Runs once the view is counted: the place for the asker's own refresh, wrapped in BoundTo.
  std::function<void()> afterwards;
  // Runs at the network's word, before the delay: the place to take back the asker's buttons, in BoundTo.
  std::function<void()> earned;
  // Runs instead when the video is closed early, fails or never starts.
  std::function<void()> abandoned;
  // From the network's word to the grant.
  Wait delay = Seconds(0.15);
};

bool IsVideoReady();
// False when no video is loaded; a load then starts. Quota and cool-down are the caller's to test.
bool ShowRewardedVideo(RewardedVideo video);

}  // namespace mg
