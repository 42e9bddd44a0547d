#include "monetization/packs/pack_count_down.h"

#include <algorithm>
#include <cmath>

#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "engine/text/label.h"
#include "monetization/packs/iap_pack_helper.h"
#include "monetization/packs/purchase_button.h"

namespace mg {
namespace pack_clock {

double SecondsLeft(const std::string& packId, double now, bool repeats) {
  const Pack* pack = IAPPackHelper::GetPack(packId);
  if (!pack || pack->packLifeTime <= 0) return 0;
  const double lifeTime = pack->packLifeTime;
  const double left = lifeTime + Data().GetTimeStamp(IAPPackHelper::GetTimeStampKey(packId)) - now;
  // A stamp ahead of now (the clock was set back) must not stretch the offer past its own life.
  if (left >= lifeTime) return lifeTime;
  if (!repeats) return std::max(left, 0.0);
  const double inCycle = std::fmod(left, lifeTime);
  return inCycle > 0 ? inCycle : inCycle + lifeTime;
}

double ProgressSecondsLeft(double now) {
  const double left = Data().GetGameData().ProgressPackTimeStamp + kProgressLifeTime - now;
  return left > 0 ? left : left + kProgressLifeTime;
}

Routine CountDown(float& secondsLeft, Ref<Label> label, Ref<Node> root) {
  for (; secondsLeft > 0; --secondsLeft) {
    label->SetText(ToolHelper::GetTextTimeLarge(secondsLeft, false));
    co_await Seconds(1);
  }
  root->SetActive(false);
}

}  // namespace pack_clock

void PackCountDown::OnEnable() {
  if (const auto* button = node().GetInChildren<PurchaseButton>()) packId = button->productId;
}

void PackCountDown::Start() {
  packLifeTime = packType == PACK_TYPE::progress
                     ? pack_clock::ProgressSecondsLeft(GameNow())
                     : pack_clock::SecondsLeft(packId, GameNow(), shouldResetPackCountdown);
  StartRoutine(pack_clock::CountDown(packLifeTime, coundownText, countDownRoot));
}

}  // namespace mg
