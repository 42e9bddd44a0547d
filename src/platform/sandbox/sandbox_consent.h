// A consent form that keeps its answer on this machine. The setting "sandbox.consent" steers the request for
// consent information, and "sandbox.consentForm" the form itself.
#pragma once

#include "platform/ad_network.h"
#include "platform/sandbox/sandbox.h"

namespace mg {

class SandboxConsent : public ConsentForm {
 public:
  void Reset() override { answered_ = false; }
  void RequestUpdate(bool underAgeOfConsent, std::function<void(AdError)> done) override;
  bool CanRequestAds() const override { return answered_; }
  void ShowIfRequired(std::function<void(AdError)> done) override;
  void Pump() override { answers_.Deliver(); }

 private:
  PendingAnswers answers_;
  bool answered_ = false;
};

}  // namespace mg
