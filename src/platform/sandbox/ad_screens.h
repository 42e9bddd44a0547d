// What the ad sandbox puts in front of the player. The program provides the looks.
#pragma once

#include <functional>

#include "engine/host/host.h"

namespace mg {

enum class TestAdKind { Rewarded, Interstitial, AppOpen };

class AdScreens : public IService {
 public:
  // `closed` learns whether the countdown had run out.
  virtual void ShowAd(TestAdKind kind, double seconds, std::function<void(bool finished)> closed) = 0;
  virtual bool IsAdShowing() const = 0;
  virtual void ShowConsentForm(std::function<void(bool accepted)> answered) = 0;
};

}  // namespace mg
