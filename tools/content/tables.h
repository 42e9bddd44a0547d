// The tables that are derived from the design, in the shape in which the game reads them. The short tables in
// assets/tables that are not listed here are written by hand.
#pragma once

#include <map>
#include <string>

#include "tools/content/campaign.h"
#include "tools/content/json.h"

namespace mg::content {

// By table name.
std::map<std::string, Json> DeriveTables(const Design& design, const Campaign& campaign);

// item_tables.cpp
Json ItemTable(const Design& design);
Json ChainTable(const Design& design);
Json RecipeTable(const Design& design);
Json DiscoveryTable(const Design& design);
Json BubbleTable(const Design& design);
Json BoardTable(const std::vector<Cell>& cells);
Json ShopTable(const Design& design, const Campaign& campaign);

// level_tables.cpp
Json TaskTable(const Design& design, const Campaign& campaign);
Json DailyTable(const Design& design, const Campaign& campaign);
Json LevelTable(const Design& design, const Campaign& campaign);
Json MilestoneTable(const Design& design);
Json FurnitureTable(const Design& design);

// An entry of the small maps inside the tables, whose values are always texts.
Json KeyValue(const std::string& key, const std::string& value);
Json KeyValue(const std::string& key, int value);

}  // namespace mg::content
