/*
 * Runs test purchases against the listings given to Initialize. Purchase either refuses at once or
 * opens a sheet, and both ways end in the same answer function. That function queues the outcome
 * in answers_, so the caller hears of it from Pump.
 */
#include "platform/sandbox/sandbox_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/stage.h"
#include "platform/sandbox/sandbox_store_view.h"

namespace mg {
namespace {

constexpr std::string_view kService = "store";

std::string NewTransactionId() {
  // Milliseconds of UTC time without decimals: 12.345 seconds give test-12345.
  return fmt::format("test-{:.0f}", Host::Current().Clock().UtcNow().Seconds() * 1000);
}

}  // namespace

std::optional<StoreProduct> SandboxStore::FindProduct(std::string_view id) const {
  const Listing* listing = FindListing(id);
  if (!listing || SandboxModeOf(kService) == SandboxMode::Silent) return std::nullopt;
  return StoreProduct{.id = listing->id,
                      .localizedPrice = listing->listPrice,
                      .localizedPriceText = fmt::format("${:.2f}", listing->listPrice),
                      .isoCurrencyCode = "USD"};
}

void SandboxStore::Purchase(const std::string& id, std::function<void(Outcome)> done) {
  const SandboxMode mode = SandboxModeOf(kService);
  if (mode == SandboxMode::Silent) return;

  // An id that is not listed still gets a product holding that id, so the failed outcome names
  // what was asked for.
  const StoreProduct product = FindProduct(id).value_or(StoreProduct{.id = id});
  const auto answer = [this, product, done](std::optional<PurchaseFailure> failure) {
    Outcome outcome{product, failure};
    // Set on the outcome's own copy, and only for a confirmed purchase.
    if (!failure) outcome.product.transactionId = NewTransactionId();
    answers_.Add([done, outcome] { done(outcome); });
  };
  const Listing* listing = FindListing(id);
  // The order decides which failure is reported: an unlisted product is Unavailable even when the
  // store is set to fail or a sheet is open.
  if (!listing) return answer(PurchaseFailure::Unavailable);
  if (mode == SandboxMode::Fails) return answer(PurchaseFailure::Declined);
  if (sheet_) return answer(PurchaseFailure::Busy);
  sheet_ = Instantiate(BuildTestPurchaseSheet, Stage::Current().Persistent(), listing->title,
                       product.localizedPriceText, answer);
}

const Store::Listing* SandboxStore::FindListing(std::string_view id) const {
  // The pointer leads into listings_, so it must not be kept across another Initialize.
  const auto found = std::ranges::find(listings_, id, &Listing::id);
  return found == listings_.end() ? nullptr : &*found;
}

}  // namespace mg
