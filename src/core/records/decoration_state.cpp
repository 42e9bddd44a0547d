/*
 * Keeps one state number per skin, so a skin's index is its place in the list and applying one
 * first turns the old one back to owned; prices {0, 50} start as {0, -1}.
 */
#include "core/records/decoration_state.h"

#include <algorithm>

namespace mg {

DecorationState::DecorationState(int furnitureId, const std::vector<int>& skinPrices) : id(furnitureId) {
  for (const int price : skinPrices) skins.push_back(price > 0 ? kLocked : kOwned);
}

int DecorationState::Skin() const {
  const auto applied = std::ranges::find_if(skins, [](int skin) { return skin > kOwned; });
  return applied == skins.end() ? 0 : static_cast<int>(applied - skins.begin());
}

void DecorationState::SetSkin(int index) {
  if (index < 0 || index >= std::ssize(skins)) return;
  std::ranges::replace(skins, kApplied, kOwned);
  skins[index] = kApplied;
}

bool DecorationState::CanApplySkin(int index) const {
  // Index 0 is refused, though Skin() falls back to it.
  return index >= 1 && index < std::ssize(skins) && skins[index] != kLocked;
}

}  // namespace mg
