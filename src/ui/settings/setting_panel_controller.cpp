/*
 * Runs the settings popup: sound switches, account buttons and the ways to other popups and pages.
 * Start fills it in from the audio and account controllers, and the account buttons are not
 * updated again while it is open. The sound switches flip the setting in AudioController and then
 * redraw from it. Save, log-out, gift-code and delete-account close this popup first; language and
 * rating open over it.
 */
#include "ui/settings/setting_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/widgets/message_panel.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "monetization/ads/player_classify_controller.h"
#include "platform/url_opener.h"
#include "services/signin/account_transaction_controller.h"
#include "services/signin/gift_code_panel.h"
#include "services/signin/login_panel_controller.h"
#include "services/signin/sign_in_view.h"
#include "ui/rating/contact.h"
#include "ui/rating/rate_us_controller.h"
#include "ui/settings/languages_panel.h"
#include "ui/settings/slider_controller.h"
#include "ui/settings/version_text.h"
#include "ui/theme/theme.h"

namespace mg {

void SettingPanelController::Spawn() { Instantiate(BuildSettingPanel, ActiveScene()); }

void SettingPanelController::Start() {
  // The text is the version line, then "_T" and the player's classify level: a level of 2 ends it
  // in "_T2".
  version->SetText(fmt::format("{}_T{}", VersionText::Line(),
                               PlayerClassifyController::Instance()->GetPlayerClassifyLevel()));
  PlaySfx(popUpClip);
  SetSoundBtn();
  newVersionNotification->SetActive(false);
  SetupCheatBtn();

  const auto accounts = AccountTransactionController::Instance();
  // Without an account controller the player counts as signed out, so the save button shows and
  // the log-out and delete buttons do not.
  const bool signedIn = accounts && accounts->IsLoggedIn();
  saveProgressBtn->SetActive(!signedIn);
  // Depends on the Facebook login alone, so a player signed in another way sees neither this
  // button nor the save button.
  progressSavedBtn->SetActive(accounts && accounts->IsLoggedInFB());
  logOutBtn->SetActive(signedIn);
  BtnDeleteAccount->SetActive(signedIn);
}

// Draws both switches from the stored settings. The "off" marks are the inverse of the setting, so
// they show while the sound is muted.
void SettingPanelController::SetSoundBtn() {
  const auto audio = AudioController::Instance();
  musicSliderOff->SetActive(!audio->Music());
  sfxSliderOff->SetActive(!audio->SFX());
  musicSwitch->SetSlideValue(audio->Music());
  sfxSwitch->SetSlideValue(audio->SFX());
}

void SettingPanelController::OnMusicSlideValueChanged() {
  // Flips the stored setting and does not read the slider's position; SetSoundBtn then moves the
  // slider to match.
  AudioController::Instance()->SetMusic(!AudioController::Instance()->Music());
  SetSoundBtn();
}

void SettingPanelController::OnSfxSlideValueChanged() {
  AudioController::Instance()->SetSFX(!AudioController::Instance()->SFX());
  SetSoundBtn();
}

void SettingPanelController::OnClickLanguageBtn() { Instantiate(BuildLanguagesPanel, *node().Parent()); }

void SettingPanelController::OnClickContactUs() { OpenSupportMail("___"); }

// Forced, so a player who has already given five stars can still open it from here.
void SettingPanelController::OnClickRateUs() { RateUsController::Spawn(*node().Parent(), true); }

void SettingPanelController::OnClickNewVersion() { OpenUrl(storeUrl); }

void SettingPanelController::OnClickPrivacyPolicy() {
  // With no policy address set, a short summary is shown in the game and no page is opened.
  if (policyUrl.empty()) {
    MessagePanel::Spawn(Loc("txt_privacy_summary"));
  } else {
    OpenUrl(policyUrl);
  }
}

void SettingPanelController::OnClickSaveProgress() {
  OnClickClose();
  // Without an account controller the popup just closes.
  if (auto accounts = AccountTransactionController::Instance()) accounts->SpawnLoginPanel();
}

void SettingPanelController::OnClickLogOut() {
  // The parent is read from this node after the close, so ClosePopup must leave the node alive
  // until this method returns. The new popup hangs on the parent and outlives this one; the two
  // methods below rely on the same.
  OnClickClose();
  Instantiate(BuildLogOutPopup, *node().Parent());
}

void SettingPanelController::OnClickGiftCode() {
  OnClickClose();
  Instantiate(BuildGiftCodePanel, *node().Parent());
}

void SettingPanelController::OnBtnDeleteAccountClick() {
  OnClickClose();
  Instantiate(BuildDeleteAccountPopup, *node().Parent());
}

void SettingPanelController::OnClickClose() { theme::ClosePopup(node()); }

}  // namespace mg
