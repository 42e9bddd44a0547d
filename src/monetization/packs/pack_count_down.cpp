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
namespace {

// What is left of the cycle that runs now, in (0, lifeTime], however far the clock has jumped either way.
double LeftInCycle(double left, double lifeTime) {
  const double inCycle = std::fmod(left, lifeTime);
  return inCycle > 0 ? inCycle : inCycle + lifeTime;
}

}  // namespace

double SecondsLeft(const std::string& packId, double now, bool repeats) {
  const Pack* pack = IAPPackHelper::GetPack(packId);
  if (!pack || pack->packLifeTime <= 0) return 0;
  const double lifeTime = pack->packLifeTime;
  const double left = lifeTime + Data().GetTimeStamp(IAPPackHelper::GetTimeStampKey(packId)) - now;
  // A clock set back makes the offer seem to start in the future; it still lasts no more than its lifetime.
  return repeats ? LeftInCycle(left, lifeTime) : std::clamp(left, 0.0, lifeTime);
}

double ProgressSecondsLeft(double now) {
  return LeftInCycle(Data().GetGameData().ProgressPackTimeStamp + kProgressLifeTime - now, kProgressLifeTime);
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
