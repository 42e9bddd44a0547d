// A store that takes no money. Each purchase opens a sheet, marked as a test, on which it is confirmed,
// cancelled or failed. The setting "sandbox.store" declines every purchase ("fail") or makes the store give
// neither prices nor answers ("silent").
#pragma once

#include "engine/base/ref.h"
#include "platform/sandbox/sandbox.h"
#include "platform/store.h"

namespace mg {

class Node;

class SandboxStore : public Store {
 public:
  void Initialize(std::vector<Listing> listings) override { listings_ = std::move(listings); }
  std::optional<StoreProduct> FindProduct(std::string_view id) const override;
  void Purchase(const std::string& id, std::function<void(Outcome)> done) override;
  void Pump() override { answers_.Deliver(); }

 private:
  const Listing* FindListing(std::string_view id) const;

  std::vector<Listing> listings_;
  Ref<Node> sheet_;
  PendingAnswers answers_;
};

}  // namespace mg
