// The attribution service, which learns of a player's milestones and of revenue. An event is known by a
// token that the service issues; the tokens are settings. It never reports a failure.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/data/record.h"
#include "engine/host/host.h"

namespace mg {

class Attribution : public IService {
 public:
  struct Revenue {
    double amount = 0;
    std::string currency;  // ISO 4217
    RECORD(amount, currency)
  };
  struct Event {
    std::string token;
    std::map<std::string, std::string> partnerParameters;
    std::optional<Revenue> revenue;
    std::string transactionId;
    RECORD(token, partnerParameters, revenue, transactionId)
  };
  struct AdRevenue {
    std::string source;
    Revenue revenue;
    std::string network;
    std::string unit;
    std::string placement;
    RECORD(source, revenue, network, unit, placement)
  };

  virtual void TrackEvent(const Event& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace mg
