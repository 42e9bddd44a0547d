/*
 * Trades gems for coins through a slider whose range follows the player's balance. SetUp derives
 * the range and the button to show, OnValueChange turns the slider into CurrentGem, and SetText
 * shows both sides of the trade. OnBtnExchangeClick pays and then calls SetUp again, since the
 * balance has changed.
 */
#include "ui/energy/cash_exchange_controller.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "monetization/shop/shop_rules.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/energy/energy_view.h"
#include "ui/theme/theme.h"

namespace mg {

CashExchangeController& CashExchangeController::Open() {
  return Instantiate(BuildCashExchangePopup, ActiveScene());
}

void CashExchangeController::Start() {
  Slider->changed.Connect(*this, &CashExchangeController::OnValueChange);
  SetUp();
}

void CashExchangeController::SetUp() {
  const int gems = Data().Gem();
  // The lower bound keeps the range usable with no gems: 0 gives 1, 300 gives 300 and 5000 gives
  // 1000.
  MaxGem = std::clamp(gems, 1, shop::kMostGemsExchanged);
  MinGem = 1;
  Slider->node().touchable = gems > 0;
  // Puts the handle at one gem's share of the range, so 200 gems start it at 0.005.
  Slider->SetValue(gems > 0 ? 1.f / static_cast<float>(MaxGem) : 1.f);
  BtnConvert->node().SetActive(gems > 0);
  BtnConvertGray->SetActive(gems <= 0);
  // With no gems the greyed button still shows what one gem would fetch.
  CurrentGem = 1;
  SetText();
}

void CashExchangeController::OnValueChange(float t) {
  if (Data().Gem() <= 0) {
    Slider->SetValue(1);
    return;
  }
  CurrentGem = shop::GemsAt(t, MaxGem);
  SetText();
}

void CashExchangeController::SetText() {
  txtGem->SetText(std::to_string(CurrentGem));
  txtCash->SetText(std::to_string(CurrentGem * shop::kCoinsPerGem));
}

void CashExchangeController::OnBtnExchangeClick() {
  DataController& data = Data();
  // The choice was made against the gems of the moment; the player may have spent some since.
  const int gems = std::min(CurrentGem, data.Gem());
  // Nothing is left to trade, so the popup is only brought in line with the empty balance.
  if (gems <= 0) return SetUp();
  // At 25 coins a gem, 40 gems fetch 1000 coins.
  const int coins = gems * shop::kCoinsPerGem;
  data.SetGem(data.Gem() - gems);
  data.AddGold(coins);
  data.SaveData();
  PlaySfx("sfx_collect_coins");
  Broadcast(Msg::OnDataChange);
  FirebaseServiceController::Instance()->LogSpend("gem", gems, "gem_spend_coin_convert");
  FirebaseServiceController::Instance()->LogEarn("coin", coins, "coin_earn_gem_convert");
  SetUp();
  // Skin cells on show are set up again after the balance has changed.
  for (SkinElement* cell : FindObjects<SkinElement>()) cell->SetUpData();
}

void CashExchangeController::OnHide() { theme::ClosePopup(node()); }

}  // namespace mg
