/*
 * Loads the class table and sorts the player by it. Spending is tried first and the level only
 * when no money threshold is reached. The resulting number is also the index into the ad settings,
 * so the thresholds and the settings have to fit each other. The class is worked out anew on each
 * call.
 */
#include "monetization/ads/player_classify_controller.h"

#include "core/data/data_controller.h"
#include "core/data/table_checks.h"
#include "monetization/ads/ad_exemptions.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

constexpr int kThresholds = 3;

// The number, from 1, of the highest threshold reached; 0 for none.
template <class T>
int HighestReached(const std::vector<T>& thresholds, T value) {
  // Walks down from the top, so the thresholds must ascend. With 7, 15 and 21, level 16 fails 21,
  // reaches 15 and gives 2.
  int rank = kThresholds;
  while (rank > 0 && value < thresholds.at(rank - 1)) --rank;
  return rank;
}

}  // namespace

void PlayerClassifyController::LoadData() {
  playerClassifyData =
      ParseTable<PlayerClassifyData>(FirebaseServiceController::Instance()->GetPlayerClassifyData(),
                                     [](const PlayerClassifyData& table) { return IsUsable(table); });
}

int PlayerClassifyController::GetPlayerClassifyLevel() const {
  // With the default thresholds, 10.00 spent gives rank 2 and so class 5, whatever the level.
  if (const int rank = HighestReached(playerClassifyData.moneyThreshold, TotalSpent()))
    return kThresholds + rank;
  return HighestReached(playerClassifyData.LevelThresholds, Data().Level());
}

const AdsSettings& PlayerClassifyController::GetAdsSettings() const {
  static const AdsSettings kNone;
  const std::vector<AdsSettings>& byClass = playerClassifyData.adsSettingsCollection;
  return byClass.empty() ? kNone : byClass.at(GetPlayerClassifyLevel());
}

}  // namespace mg
