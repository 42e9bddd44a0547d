// The sheet on which a test purchase is decided. It is plain on purpose, to be told from the game at a
// glance. Its buttons are "ConfirmPurchase", "CancelPurchase" and "FailPurchase".
#pragma once

#include "engine/scene/node.h"
#include "platform/store.h"

namespace mg {

// The sheet removes itself and calls `decide` once; no failure means that the purchase was confirmed.
Node& BuildTestPurchaseSheet(Node& parent, const std::string& title, const std::string& price,
                             std::function<void(std::optional<PurchaseFailure>)> decide);

}  // namespace mg
