/*
 * Keeps the button in step with the day's draw: PackUpdate restarts the countdown, gets the draw
 * again and decides whether the button shows. It runs at the start, on either subscribed message
 * and when the countdown runs out.
 */
#include "monetization/daily_pack/daily_offer_icon.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "monetization/daily_pack/daily_pack_view.h"
#include "monetization/daily_pack/starter_pack_controller.h"

namespace mg {

void DailyOfferIcon::Start() {
  Subscribe(*this, {Msg::OnLoadingCompleted, Msg::OnBuyDailyPack});
  PackUpdate();
}

void DailyOfferIcon::Handle(const Message&) { PackUpdate(); }

void DailyOfferIcon::OnClick() { Instantiate(BuildDailyPackPanel, ActiveScene()); }

bool DailyOfferIcon::CheckCanBuyone() const {
  const bool can = daily_pack::CanBuyOne(psd);
  if (can) log::Info("UcanBuy1");
  return can;
}

void DailyOfferIcon::PackUpdate() {
  countdown_.Stop();
  countdown_ = StartTask(CountDown());
  psd = daily_pack::DayDraw(pools, Data().Level(), daily_pack::kIconDepths);
  // The draw has to be renewed before this, because CheckCanBuyone reads `psd`.
  go->SetActive(!isInGameMerge && Data().Level() >= daily_pack::kFirstLevel && CheckCanBuyone());
}

Routine DailyOfferIcon::CountDown() {
  const double target = daily_pack::RenewalTarget(ToolHelper::ConvertToUnixTimeNow());
  while (true) {
    const double left = target - ToolHelper::ConvertToUnixTimeNow();
    if (left <= 0) break;
    if (countdownText) countdownText->SetText(daily_pack::CountdownText(left));
    co_await RealSeconds(1);
  }
  // PackUpdate stops the current countdown, which is this very routine, so it is put off to the
  // next frame.
  After(NextFrame(), [this] { PackUpdate(); });
}

}  // namespace mg
