/*
 * Stores the player's answer to the consent question as 1 or 0, and lets the launcher check for
 * consent one frame after its start.
 */
#include "services/signin/consent_popup.h"

#include "engine/anim/animator.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "platform/url_opener.h"

namespace mg {

void GDPRPopup::Start() {
  if (animator) animator->Play("Appear");
}

void GDPRPopup::OnclickPrivacy() {
  if (!privacy.empty()) OpenUrl(privacy);
}

void GDPRPopup::Answer(int agreed) {
  if (animator) animator->Play("Disappear");
  Prefs::SetInt(kKey, agreed);
  node().Destroy();
}

void ATTPermissionRequest::Start() { StartRoutine(Launch()); }

Routine ATTPermissionRequest::Launch() {
  co_await NextFrame();
  // The class name matters: the launcher has a function of the same name that returns false.
  if (!GDPRPopup::IsUserAllowAdsConsent() && popupTemplate && canvas) Instantiate(popupTemplate, *canvas);
}

}  // namespace mg
