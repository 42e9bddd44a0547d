/*
 * Decides whether the player has consented to ads, and asks when that is needed. AskForConsent
 * runs the form from start to end, passes the answer to the mediation and loads ads.
 * RecheckConsent starts it again at intervals until consent is there or the form no longer allows
 * ad requests.
 */
#include "core/helpers/native_prefs.h"
#include "engine/host/prefs.h"
#include "engine/host/settings.h"
#include "engine/scene/time.h"
#include "monetization/ads/app_lovin_ads_controller.h"
#include "platform/ad_network.h"

namespace mg {
namespace {

// A refusal leaves the text's version and no partners.
constexpr size_t kLongestRefusal = 3;

}  // namespace

bool AppLovinAdsController::isCMPConsent() const {
  const std::string& platform = Host::Current().Device().platform;
  if (platform != "Android" && platform != "iOS" && !Settings::GetBool("ads.askConsentEverywhere"))
    return true;
  const std::string text = platform == "iOS" ? Prefs::GetString(ConsentForm::kConsentKey)
                                             : NativePrefs::GetString(ConsentForm::kConsentKey, "");
  log::Info("CMPString: {}", text);
  // An empty text or one of 3 characters means no consent; 4 or more mean consent.
  return text.size() > kLongestRefusal;
}

void AppLovinAdsController::ResetCMP_Admob() { StartRoutine(AskForConsent()); }

Routine AppLovinAdsController::AskForConsent() {
  auto& form = Service<ConsentForm>();
  form.Reset();
  const Completion<AdError> updated, dismissed;
  form.RequestUpdate(/*underAgeOfConsent=*/false, updated.Callback());
  AdError error = co_await updated;
  if (!error) {
    // The game stands still behind the form. A failure comes back as a value, so the scale is set
    // to 1 again either way, whatever it was before.
    Time::SetScale(0);
    form.ShowIfRequired(dismissed.Callback());
    error = co_await dismissed;
    Time::SetScale(1);
  }
  if (error) log::Warning("Could not ask for consent: {}", *error);
  // An error at either step counts as no consent. The ads are still loaded below, after the
  // mediation has been told.
  Service<AdMediation>().SetHasUserConsent(!error && form.CanRequestAds() && isCMPConsent());
  LoadAds();
}

void AppLovinAdsController::CheckShowCMP_Admob() {
  // Stopping the earlier routine keeps a second call from leaving two loops that both ask.
  StopCheckShowCMP_Admob();
  m_corCheckShowCMP_Admob = StartRoutine(RecheckConsent());
}

Routine AppLovinAdsController::RecheckConsent() {
  while (true) {
    // These are game seconds, so the interval does not run down while an open form holds the time
    // scale at 0.
    co_await Seconds(timeRecallCMP_Admob);
    if (!Service<ConsentForm>().CanRequestAds() || isCMPConsent()) co_return;
    ResetCMP_Admob();
  }
}

}  // namespace mg
