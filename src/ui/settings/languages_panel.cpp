/*
 * Keeps the language toggles in step with the current language and switches it when one is turned
 * on.
 */
#include "ui/settings/languages_panel.h"

#include "engine/text/localization.h"
#include "engine/ui/toggle.h"
#include "ui/theme/theme.h"

namespace mg {

void LanguageElement::OnToggleClick(bool on) {
  // Ignores the change that Start itself may cause, and the toggle being turned off when another
  // is chosen.
  if (isInited && on) Localization::SetLanguage(language);
}

void LanguageElement::Start() {
  Ref(node().Get<Toggle>())->SetOn(Localization::Language() == language);
  isInited = true;
}

void LanguagesPanel::Choose(Toggle& chosen) {
  // Goes through the whole list, so exactly the chosen toggle ends up on.
  for (const auto& toggle : toogles) toggle->SetOn(toggle == &chosen);
}

void LanguagesPanel::OnClickClose() { theme::ClosePopup(node()); }

}  // namespace mg
