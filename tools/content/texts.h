// The texts that repeat others, filled in by the tool so that nothing is written or translated twice.
// The "<task id>_title" of a composed order is dealt from the pool "order_<chain>_<n>" of its first item's
// chain, and the "Info_<item id>" of a discovery is the item's "des_<item id>".
#pragma once

#include "tools/content/campaign.h"
#include "tools/content/json.h"

namespace mg::content {

// The texts of one language with those keys brought up to date. What the language has no source for is
// skipped.
Json WithDerivedTexts(const Json& texts, const Design& design, const Campaign& campaign);

}  // namespace mg::content
