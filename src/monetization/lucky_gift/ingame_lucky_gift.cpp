/*
 * Drives the board's gift through waiting, showing and cooling down, one pass a second. Resume
 * must run first, as it works out the state from two saved time stamps and reads the cool-down,
 * which isn't read again later. The times are measured from the stamps and not counted in passes,
 * so they run on while the gift is hidden for not being due.
 */
#include "monetization/lucky_gift/ingame_lucky_gift.h"

#include "core/audio/audio_controller.h"
#include "core/clock/global_timer.h"
#include "core/records/number_text.h"
#include "engine/draw/image.h"
#include "engine/host/prefs.h"
#include "engine/text/label.h"
#include "monetization/ads/ads_controller.h"

namespace mg {
namespace {

constexpr char kLastActiveKey[] = "TimeStampIGLGLastActive";
constexpr char kLastDeactiveKey[] = "TimeStampIGLGLastDeactive";

// A stamp that is missing or unreadable lies long ago.
double ReadStamp(const char* key) { return TryParseDouble(Prefs::GetString(key)).value_or(0); }

// Saves at once, so that the stamp outlasts a sudden end of the game, and returns the very value
// it wrote for the member that mirrors it.
double StampNow(const char* key) {
  const double now = GameNow();
  Prefs::SetString(key, fmt::to_string(now));
  Prefs::Save();
  return now;
}

}  // namespace

Routine IngameLuckyGift::Run() {
  Resume();
  while (true) {
    co_await Seconds(1);
    if (IsDue()) {
      Advance();
    } else {
      goGift->SetActive(false);
    }
  }
}

void IngameLuckyGift::Resume() {
  cooldown_ = AdsController::Instance()->GetAdsSettingByName(adsName).adsCooldown;
  TimeStampIGLGLastActive = ReadStamp(kLastActiveKey);
  TimeStampIGLGLastDeactive = ReadStamp(kLastDeactiveKey);
  if (GameNow() - TimeStampIGLGLastActive < kShowingSeconds) state_ = State::Showing;
  // This test comes second so that the cool-down wins when both stamps are recent. With stamps 5
  // and 2 seconds old and a cool-down of 60, the gift is cooling down. With neither stamp saved it
  // is normally waiting.
  if (GameNow() - TimeStampIGLGLastDeactive < cooldown_) state_ = State::CoolingDown;
}

// One pass may go through several states.
void IngameLuckyGift::Advance() {
  if (state_ == State::Waiting) {
    state_ = State::Showing;
    TimeStampIGLGLastActive = StampNow(kLastActiveKey);
  }
  // These are separate tests, not else branches: a waiting gift appears in the same pass, and one
  // whose time is up is hidden in the same pass.
  if (state_ == State::Showing) UpdateShowing();
  if (state_ == State::CoolingDown) {
    goGift->SetActive(false);
    if (GameNow() - TimeStampIGLGLastDeactive >= cooldown_) state_ = State::Waiting;
  }
}

void IngameLuckyGift::UpdateShowing() {
  const int left = SaturatedInt(kShowingSeconds - (GameNow() - TimeStampIGLGLastActive));
  if (left <= 0) {
    state_ = State::CoolingDown;
    TimeStampIGLGLastDeactive = StampNow(kLastDeactiveKey);
    return;
  }
  // After 8 seconds left is 12 and the ring stands at 0.4. Without the cast the integer division
  // would give 0 for every left below 20.
  MaskClock->fillAmount = 1 - static_cast<float>(left) / kShowingSeconds;
  txtCoolDown->SetText(std::to_string(left));
  ReportShown();
  // The sound must come before SetActive, since it plays only on the pass in which the gift
  // appears.
  if (!goGift->IsActive()) PlaySfx(sound);
  goGift->SetActive(true);
}

void IngameLuckyGift::OnClickFreeGift() {
  goGift->SetActive(false);
  TimeStampIGLGLastDeactive = StampNow(kLastDeactiveKey);
  ShowVideo();
}

}  // namespace mg
