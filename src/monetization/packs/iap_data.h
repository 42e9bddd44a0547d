// An older record of the shop's and the packs' state, kept so that files written with it can still be read.
// The game keeps this state in the save and the preferences now, and writes it nowhere.
#pragma once

#include <string>
#include <vector>

#include "core/records/key_value.h"
#include "engine/data/record.h"

namespace mg {

struct ShopItemData {
  std::string ID;
  int Slot = 0;
  KeyValue Cost;
  int Ads = 0;
  int Type_ID = 0;
  int Current = 0;

  RECORD(ID, Slot, Cost, Ads, Type_ID, Current)
};

struct IAPData {
  bool BuyedStarterPack = false;
  double StarterPackTimeStamp = 0;
  double RefreshTimeStamp = 0;
  std::vector<bool> BuyedSaleOfTheDayPack = std::vector<bool>(2);
  std::vector<std::string> SaleOfTheDayPack = std::vector<std::string>(2);  // product ids, by day of the week
  std::vector<bool> BuyedDailyOfferPack = std::vector<bool>(2);
  std::vector<ShopItemData> ShopItemDatas;
  double ShopTabItem_Slot0AdsTimeStamp = 0;
  double ShopCoinAdsTimeStamp = 0;
  double ShopItemRefreshTimeStamp = 0;
  double ShopGemAdsTimeStamp = 0;
  std::vector<int> ShopBoxBuyTime;
  int BuyEnergyByGem = 0;

  RECORD(BuyedStarterPack, StarterPackTimeStamp, RefreshTimeStamp, BuyedSaleOfTheDayPack, SaleOfTheDayPack,
         BuyedDailyOfferPack, ShopItemDatas, ShopTabItem_Slot0AdsTimeStamp, ShopCoinAdsTimeStamp,
         ShopItemRefreshTimeStamp, ShopGemAdsTimeStamp, ShopBoxBuyTime, BuyEnergyByGem)
};

}  // namespace mg
