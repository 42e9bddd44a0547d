// The looks of the ad sandbox: the test ad ("TestAd") and the consent form ("ConsentForm"). Both lie above
// everything else, outlive scene switches, and can be left at any moment by their "Close".
#pragma once

#include "engine/base/ref.h"
#include "platform/sandbox/ad_screens.h"

namespace mg {

class Node;

class TestAdScreens : public AdScreens {
 public:
  void ShowAd(TestAdKind kind, double seconds, std::function<void(bool finished)> closed) override;
  bool IsAdShowing() const override { return ad_ != nullptr; }
  void ShowConsentForm(std::function<void(bool accepted)> answered) override;

 private:
  Ref<Node> ad_;
};

}  // namespace mg
