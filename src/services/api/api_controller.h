// The game's own calls to its servers, apart from the backend client: gift codes, the tracking log and the
// report of a purchase. Nothing is sent to a host that is not set, and nothing is tried twice.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "services/api/tracking.h"

namespace mg {

struct Pack;

// What the store tells of a purchase that has gone through.
struct CompletedPurchase {
  std::string productId;
  std::string transactionId;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

class APIController : public Singleton<APIController> {
 public:
  // Gift codes then go to the development host. From the setting "backend.development".
  bool isTester = false;

  // Calls one of the two, in a later frame. The error is a text for the player.
  void RedeemGiftCode(std::string code, std::function<void(const Pack&)> success,
                      std::function<void(const std::string&)> error);

  void TrackFirstChoice(const FirstChoiceTracking& record);
  void TrackInApp(const InAppTracking& record);
  void TrackTask(const TaskTracking& record);

  void LogZeltCompletedPuchase(const CompletedPurchase& product);

 private:
  void OnRegistration() override;
  Routine Redeem(std::string code, std::function<void(const Pack&)> success,
                 std::function<void(const std::string&)> error);
};

}  // namespace mg
