// The item offers of the shop: six slots, one for a video, two for gems and three for coins, each bought a
// limited number of times. The offers are kept in stored preferences and drawn anew at the first opening
// after noon and after midnight, or at once for 20 gems or a video.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/clock/timer.h"
#include "engine/scene/node.h"
#include "monetization/shop/shop_rules.h"

namespace mg {

class ItemFreebiesElement;
class VideoButton;

class ItemFreebiesController : public Component, public ITimer {
 public:
  static constexpr char ITEM_FREE_TIMESTAMP[] = "freebies_timestamp";
  static constexpr char kResetKey[] = "reset_freebies";
  static constexpr int kResetVersion = 11;
  static constexpr int kRefreshGems = 20;
  static constexpr char adsName[] = "Ad_ShopRefresh";

  std::array<Ref<ItemFreebiesElement>, shop::kFreebieSlots> itemElements;
  Ref<VideoButton> watchAdsBtn;
  std::vector<ShopItemConfig> itemsConfig;

  static std::string OfferKey(int slot);
  static std::string RemainKey(int slot);
  // The offers that are kept, drawing new ones first when they are stale, incomplete or gone from the table.
  static shop::FreebieOffers LoadOffers(const std::vector<ShopItemConfig>& table);
  static std::vector<ShopItemConfig> ReadTable();

  void GenerateItems();
  // The draw-anew video's button: hidden without a video; its quota is only a label.
  void SetUpData();
  void OnClickRefreshItemList();
  void BtnWatchAdRefesh();
  // Forgets the offers, ends the video slot's cool-down and draws anew.
  void RefreshItemList();
  // Each second of the game clock, the end of the draw-anew video's cool-down.
  void OnTick() override;

 private:
  void Start() override;
  void OnDestroy() override;
  static void DiscardOffers(const std::string& videoPlacement);

  bool coolingDown_ = false;
};

}  // namespace mg
