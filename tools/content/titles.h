// The titles of the composed orders. Each language file holds a small pool, "order_<chain>_<n>", from which
// the
// "<task id>_title" keys that the game reads are filled, so that a title is translated only once.
#pragma once

#include "tools/content/campaign.h"
#include "tools/content/json.h"

namespace mg::content {

// The texts of one language with those keys brought up to date. A chain with no pool in this language is
// skipped.
Json WithOrderTitles(const Json& texts, const Design& design, const Campaign& campaign);

}  // namespace mg::content
