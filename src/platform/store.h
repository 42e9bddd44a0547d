// The store that takes the player's money. The game tells it which products it sells; the store knows their
// local prices and runs each purchase on a screen of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.h"

namespace mg {

struct StoreProduct {
  std::string id;
  double localizedPrice = 0;
  std::string localizedPriceText;
  std::string isoCurrencyCode;
  std::string transactionId;  // of the purchase that completed
};

// The numbers are reported to the tracking service: do not reorder.
enum class PurchaseFailure { Unavailable, Busy, Cancelled, Declined };

constexpr std::string_view NameOf(PurchaseFailure reason) {
  constexpr std::string_view kNames[] = {"Unavailable", "Busy", "Cancelled", "Declined"};
  return kNames[static_cast<int>(reason)];
}

class Store : public IService {
 public:
  struct Listing {
    std::string id;
    std::string title;
    double listPrice = 0;  // in US dollars
  };
  struct Outcome {
    StoreProduct product;
    std::optional<PurchaseFailure> failure;
  };

  virtual void Initialize(std::vector<Listing> listings) = 0;
  // Nothing until the store has answered, and for a product that it does not sell.
  virtual std::optional<StoreProduct> FindProduct(std::string_view id) const = 0;
  // `done` is called once, in a later frame, or never.
  virtual void Purchase(const std::string& id, std::function<void(Outcome)> done) = 0;
};

}  // namespace mg
