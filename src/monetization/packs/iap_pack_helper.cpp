/*
 * Parses the catalogue of sold packs once, answers lookups from it and hands it to the store. The
 * lookups share one Catalogue held by the stage, so a pointer from GetPack points into that shared
 * list, not to a copy.
 */
#include "monetization/packs/iap_pack_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "platform/store.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

struct Catalogue {
  Packs packs = ParseShippedTable<Packs>("IAP_Config");
  bool knownToStore = false;
};

Catalogue& Loaded() { return Stage::Current().Shared<Catalogue>(); }

}  // namespace

const Pack* Packs::GetPackById(std::string_view id) const {
  const auto found = std::ranges::find(packs, id, &Pack::PackID);
  return found == packs.end() ? nullptr : &*found;
}

float Packs::GetPackPrice(std::string_view id) const {
  const Pack* pack = GetPackById(id);
  return pack ? pack->Price : 0;
}

namespace IAPPackHelper {

const Packs& Catalogue() { return Loaded().packs; }

const Pack* GetPack(std::string_view packId) { return Loaded().packs.GetPackById(packId); }

float GetPackPrice(std::string_view packId) { return Loaded().packs.GetPackPrice(packId); }

std::string GetTimeStampKey(const std::string& packId) { return packId + "_timestamp"; }

int GetItemOfferCooldown() { return Loaded().packs.ItemOfferCooldown; }

int GetInventoryOfferCooldown() { return Loaded().packs.InventoryOfferCooldown; }

Store& OpenStore() {
  Store& store = Service<Store>();
  // The flag is set before the list is built, so Initialize runs once for each Catalogue.
  if (std::exchange(Loaded().knownToStore, true)) return store;
  std::vector<Store::Listing> listings;
  for (const Pack& pack : Loaded().packs.packs) {
    // A float price of 4.99 times 100 gives about 498.99998, which rounds to 499 and so goes out
    // as 4.99.
    const double cents = std::round(pack.Price * 100.0);
    listings.push_back({pack.PackID, LocOr("name_" + pack.PackID, pack.PackName), cents / 100});
  }
  store.Initialize(std::move(listings));
  return store;
}

}  // namespace IAPPackHelper
}  // namespace mg
