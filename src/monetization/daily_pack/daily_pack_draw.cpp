/*
 * Chooses three boxes from the catalogue's pools and keeps the choice as JSON in the preferences.
 * DayDraw returns the stored draw while it is still good and otherwise has ResetPackage pick and
 * store a new one. MarkBought edits the stored draw, so a copy held elsewhere is out of date until
 * it is read again, which the broadcast prompts.
 */
#include "monetization/daily_pack/daily_pack_draw.h"

#include <cmath>

#include "core/bus/message_manager.h"
#include "core/helpers/tool_helper.h"
#include "engine/base/log.h"
#include "engine/host/prefs.h"
#include "engine/host/random.h"
#include "monetization/packs/iap_pack_helper.h"

namespace mg::daily_pack {
namespace {

constexpr char kSale[] = "sale";
constexpr double kNoon = 12 * 60 * 60;
constexpr double kDay = 24 * 60 * 60;

bool IsOnSale(const std::string& name) { return name.find(kSale) != std::string::npos; }

void Store(const PackStaterData& draw) {
  Prefs::SetString(kDrawKey, ToJson(draw));
  Prefs::Save();
}

// A uniform pick among the first `depth` candidates; the pool's own length bounds it.
const std::string& Pick(const std::vector<std::string>& pool, int depth) {
  // An empty pool makes at() throw std::out_of_range, so each slot needs at least one box in the
  // catalogue.
  return pool.at(Random::Range(0, std::min<int>(depth, std::ssize(pool))));
}

}  // namespace

Pools CataloguePools() {
  Pools pools;
  for (const Pack& pack : IAPPackHelper::Catalogue().packs) {
    for (size_t slot = 0; slot < pools.size(); ++slot) {
      // Slots count from 1 in the ids: "daily_1_..." goes to pools[0]. The closing underscore
      // keeps "daily_10_..." out of it.
      if (pack.PackID.starts_with(fmt::format("daily_{}_", slot + 1))) pools[slot].push_back(pack.PackID);
    }
  }
  return pools;
}

int DrawDepth(int level, Depths depths) {
  // At level 20 the panel draws from 4 candidates and the button from 2; whichever draws first
  // that day settles it for both.
  if (level < depths.firstStep) return 2;
  return level < depths.secondStep ? 4 : 6;
}

PackStaterData ResetPackage(const Pools& pools, int level, Depths depths) {
  const int depth = DrawDepth(level, depths);
  // By the wall clock, whose date tells whether the draw is today's.
  PackStaterData draw{.TimeStamp = ToolHelper::ConvertToUnixTimeNow(), .Pack = {}};
  const std::string& first = Pick(pools[0], depth);
  const std::string& second = Pick(pools[1], depth);
  const std::string& third = IsOnSale(first) && IsOnSale(second) ? pools[2].at(0) : Pick(pools[2], depth);
  for (const std::string* name : {&first, &second, &third}) draw.Pack.push_back({*name, kForSale});
  Store(draw);
  return draw;
}

PackStaterData StoredDraw() {
  const std::string text = Prefs::GetString(kDrawKey);
  if (text.empty()) return {};
  try {
    return FromJson<PackStaterData>(text);
  } catch (const std::exception& error) {
    log::Warning("The daily boxes' draw cannot be read, and is drawn anew: {}", error.what());
    return {};
  }
}

PackStaterData DayDraw(const Pools& pools, int level, Depths depths) {
  PackStaterData draw = StoredDraw();
  if (draw.Pack.empty() || ToolHelper::IsPassNextDay(draw.TimeStamp))
    return ResetPackage(pools, level, depths);
  return draw;
}

bool CanBuyOne(const PackStaterData& draw) {
  return std::ranges::any_of(draw.Pack, [](const KeyValue& box) { return box.Value == kForSale; });
}

bool MarkBought(const std::string& productId) {
  PackStaterData draw = StoredDraw();
  KeyValue* box = FindKey(draw.Pack, productId);
  if (!box || ToolHelper::IsPassNextDay(draw.TimeStamp)) return false;
  box->Value = kBought;
  // Stored before the broadcast, since the buttons answer it by reading the preference again.
  Store(draw);
  Broadcast(Msg::OnBuyDailyPack);
  return true;
}

double RenewalTarget(double wallNow) {
  // Days are cut at multiples of 86400 seconds. At 30000 seconds into a day the target is noon,
  // 43200, which is 13200 away; at noon itself it is already the next midnight.
  const double midnight = std::floor(wallNow / kDay) * kDay;
  return wallNow < midnight + kNoon ? midnight + kNoon : midnight + kDay;
}

std::string CountdownText(double secondsLeft) {
  return ToolHelper::GetTextTimeLarge(std::floor(secondsLeft), false);
}

}  // namespace mg::daily_pack
