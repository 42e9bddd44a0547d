// An ad network that shows labelled test ads. The settings "sandbox.rewarded", "sandbox.interstitial" and
// "sandbox.appOpen" steer the three kinds: "fail" fails their loads, "silent" never answers them, and
// "failToShow" loads ads that cannot be shown. "sandbox.adSeconds" is the length of the countdown.
#pragma once

#include "platform/ad_network.h"
#include "platform/sandbox/ad_screens.h"
#include "platform/sandbox/sandbox.h"

namespace mg {

class SandboxAdSlot final : public AdSlot {
 public:
  SandboxAdSlot(TestAdKind kind, PendingAnswers& answers) : kind_(kind), answers_(answers) {}

  void Load(const std::string& unit) override;
  bool IsReady(const std::string& unit) const override;
  void Show(const std::string& unit) override;

 private:
  void OnClosed(bool finished);

  TestAdKind kind_;
  PendingAnswers& answers_;
  std::optional<std::string> loadedUnit_;
};

class SandboxAdMediation : public AdMediation {
 public:
  void Initialize(const std::string& sdkKey, std::function<void()> done) override;
  void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
  AdSlot& Interstitial() override { return interstitial_; }
  AdSlot& Rewarded() override { return rewarded_; }
  void Pump() override { answers_.Deliver(); }

  bool HasUserConsent() const { return hasUserConsent_; }

 private:
  PendingAnswers answers_;
  SandboxAdSlot interstitial_{TestAdKind::Interstitial, answers_};
  SandboxAdSlot rewarded_{TestAdKind::Rewarded, answers_};
  bool hasUserConsent_ = false;
};

class SandboxAppOpenAds : public AppOpenAds {
 public:
  void Initialize(Options, std::function<void()> done) override { answers_.Add(std::move(done)); }
  void Load(const std::string& unit, std::function<void(std::shared_ptr<AppOpenAd>, AdError)> done) override;
  void Pump() override { answers_.Deliver(); }

 private:
  PendingAnswers answers_;
};

}  // namespace mg
