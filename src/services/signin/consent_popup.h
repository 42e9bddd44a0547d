// The data-consent popup, and the launcher that would open it when consent for ads were missing. Consent is
// always given here, so the launcher opens nothing.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Animator;

class GDPRPopup : public Component {
 public:
  static constexpr char kKey[] = "gdpr";

  std::string privacy;
  Ref<Animator> animator;

  void OnclickPrivacy();
  void OnClickAgree() { Answer(1); }
  void OnClickDeny() { Answer(0); }

  static bool CanDisplayGDPRPopup() { return false; }
  static bool IsUserAllowAdsConsent() { return true; }

 private:
  void Start() override;
  void Answer(int agreed);
};

class ATTPermissionRequest : public Component {
 public:
  Template<> popupTemplate;
  Ref<Node> canvas;

  static bool IsUserAllowAdsConsent() { return false; }

 private:
  void Start() override;
  Routine Launch();
};

}  // namespace mg
