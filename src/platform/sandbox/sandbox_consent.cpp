/*
 * Asks for consent through AdScreens, remembers in memory that an answer was given, and stores the
 * answer itself under the consent key. RequestUpdate only reports the mode.
 */
#include "platform/sandbox/sandbox_consent.h"

#include "engine/host/prefs.h"
#include "platform/native_preferences.h"
#include "platform/sandbox/ad_screens.h"

namespace mg {
namespace {

// A version, then the partners that the player has agreed to.
constexpr char kAccepted[] = "1~1.2.3";
constexpr char kDeclined[] = "1~";

AdError ErrorOf(SandboxMode mode) {
  return mode == SandboxMode::Fails ? AdError("the sandbox is set to fail") : std::nullopt;
}

void StoreAnswer(const char* answer) {
  if (Host::Current().Device().platform == "iOS") return Prefs::SetString(ConsentForm::kConsentKey, answer);
  Service<NativePreferences>().Set(ConsentForm::kConsentKey, answer);
}

}  // namespace

void SandboxConsent::RequestUpdate(bool, std::function<void(AdError)> done) {
  const SandboxMode mode = SandboxModeOf("consent");
  if (mode != SandboxMode::Silent) answers_.Add([=] { done(ErrorOf(mode)); });
}

void SandboxConsent::ShowIfRequired(std::function<void(AdError)> done) {
  const SandboxMode mode = SandboxModeOf("consentForm");
  if (mode == SandboxMode::Silent) return;
  // A player who has answered is not asked again: done gets no error at the next Pump, unless the
  // form is set to fail.
  if (mode == SandboxMode::Fails || answered_) return answers_.Add([=] { done(ErrorOf(mode)); });
  Service<AdScreens>().ShowConsentForm([this, done](bool accepted) {
    // Set for a refusal too, and before done runs, so that CanRequestAds is already true inside
    // it.
    answered_ = true;
    StoreAnswer(accepted ? kAccepted : kDeclined);
    done(std::nullopt);
  });
}

}  // namespace mg
