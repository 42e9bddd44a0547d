// The catalogue of everything that is sold for money, "IAP_Config". It is parsed at the first lookup and kept
// for the run, so the packs it answers stay valid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/pack.h"

namespace mg {

class Store;

struct Packs {
  std::vector<Pack> packs;
  int ItemOfferCooldown = 0;  // seconds
  int InventoryOfferCooldown = 0;

  // Null, and 0, for a product that the catalogue lacks.
  const Pack* GetPackById(std::string_view id) const;
  float GetPackPrice(std::string_view id) const;

  RECORD(packs, ItemOfferCooldown, InventoryOfferCooldown)
};

namespace IAPPackHelper {

// The whole catalogue, parsed at the first call.
const Packs& Catalogue();
const Pack* GetPack(std::string_view packId);
float GetPackPrice(std::string_view packId);
// Under which the save keeps the start of the pack's offer clock.
std::string GetTimeStampKey(const std::string& packId);
int GetItemOfferCooldown();
int GetInventoryOfferCooldown();

// The store; the first call tells it the catalogue.
Store& OpenStore();

}  // namespace IAPPackHelper
}  // namespace mg
