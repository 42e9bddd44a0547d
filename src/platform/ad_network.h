// The outside services behind the game's ads: mediation for interstitials and rewarded videos, app-open ads,
// and the consent form. Answers and events come on the game thread, after the call has returned, or never.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/host/host.h"

namespace mg {

// What went wrong, if anything did.
using AdError = std::optional<std::string>;

struct AdImpression {
  double revenue = 0;  // US dollars; negative when the network does not know
  std::string network;
  std::string unit;
  std::string placement;
  std::string format;
};

// One kind of full-screen ad. It holds at most one loaded ad, which a show uses up.
class AdSlot {
 public:
  Signal<> loaded, loadFailed, displayed, displayFailed, clicked, hidden;
  Signal<> rewarded;  // A video was watched to its end.
  Signal<AdImpression> revenuePaid;

  virtual void Load(const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;

 protected:
  ~AdSlot() = default;
};

class AdMediation : public IService {
 public:
  virtual void Initialize(const std::string& sdkKey, std::function<void()> done) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual AdSlot& Interstitial() = 0;
  virtual AdSlot& Rewarded() = 0;
};

// A loaded app-open ad, good for one show. Letting go of it destroys it.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;

  Signal<> opened, impressionRecorded, clicked, closed;
  Signal<std::string> failedToShow;
  Signal<int64_t> paid;  // millionths of the ad's currency

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual std::string ResponseInfo() const = 0;
};

class AppOpenAds : public IService {
 public:
  struct Options {
    bool pauseAppUnderAd = false;
    bool raiseEventsOnGameThread = false;
  };

  virtual void Initialize(Options options, std::function<void()> done) = 0;
  virtual void Load(const std::string& unit,
                    std::function<void(std::shared_ptr<AppOpenAd>, AdError)> done) = 0;
};

class ConsentForm : public IService {
 public:
  // The preference under which the form leaves the player's answer.
  static constexpr char kConsentKey[] = "IABTCF_AddtlConsent";

  virtual void Reset() = 0;
  virtual void RequestUpdate(bool underAgeOfConsent, std::function<void(AdError)> done) = 0;
  virtual bool CanRequestAds() const = 0;
  // Answers when the form is dismissed, or at once when none is needed.
  virtual void ShowIfRequired(std::function<void(AdError)> done) = 0;
};

}  // namespace mg
