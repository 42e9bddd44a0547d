// The settings popup: sound, language, the ways to reach us, the account, and for developers a panel of
// short cuts.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui/panels/base_panel.h"

namespace mg {

class Label;
class SliderController;
class TextField;

class SettingPanelController : public BasePanel {
 public:
  Ref<Node> saveProgressBtn, progressSavedBtn, logOutBtn, btnGiftCode, BtnDeleteAccount;
  Ref<Node> newVersionNotification;
  Ref<Node> musicSliderOn, musicSliderOff, sfxSliderOn, sfxSliderOff;
  Ref<SliderController> musicSwitch, sfxSwitch;
  Ref<Label> version;
  std::string popUpClip;
  std::string storeUrl, policyUrl;
  // Only with the "developer" setting.
  Ref<Node> cheatPanel, showCheatBtn, hideCheatBtn;
  Ref<TextField> addCoinGemInputField;

  // Opens the popup in the active scene.
  static void Spawn();

  void SetSoundBtn();
  void OnMusicSlideValueChanged();
  void OnSfxSlideValueChanged();
  void OnClickLanguageBtn();
  void OnClickContactUs();
  void OnClickRateUs();
  void OnClickNewVersion();
  void OnClickPrivacyPolicy();
  void OnBtnPrivacyPolicyClick() { OnClickPrivacyPolicy(); }
  void OnClickSaveProgress();
  void OnClickLogOut();
  void OnClickGiftCode();
  void OnBtnDeleteAccountClick();
  void OnClickClose();
  // The popup is not on the panel stack, so it must not take another panel off it.
  void OnHide() override {}

  // The developer panel (setting_panel_developer.cpp).
  void SetupCheatBtn();
  void OnClickShowCheat();
  void OnClickHideCheat();
  void OnClickAddCoinBtn();
  void OnClickAddGemBtn();
  // Marks the table's tasks done up to the one whose id is typed in, and reloads.
  void OnClickCompleteTask();
  void OnBtnResetLevel91Click();

 private:
  void Start() override;
};

SettingPanelController& BuildSettingPanel(Node& parent);

}  // namespace mg
