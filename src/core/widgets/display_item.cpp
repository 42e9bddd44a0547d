/*
 * Fills in one displayed item. Both longer forms of SetUpData start with the short one, which sets
 * the picture, and share SetTexts. The image has to be set, while the other parts are checked and
 * may be missing.
 */
#include "core/widgets/display_item.h"

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace mg {

void DisplayItem::SetUpData(const std::string& iconName) {
  if (iconName == kUndiscovered) image->node().SetActive(false);
  image->SetSprite(iconName);
}

void DisplayItem::SetUpData(const std::string& iconName, const std::string& text, bool setNativeImage,
                            const std::string& amount) {
  SetUpData(iconName);
  if (setNativeImage) image->SetNativeSize();
  if (iconName == kUndiscovered && backGround) backGround->sprite = boxItemOff;
  SetTexts(iconName, text);
  if (txtAmount) txtAmount->SetText(amount);
}

void DisplayItem::SetUpData(const std::string& iconName, const std::string& text, bool ActiveSub,
                            bool ActiveText, bool /*setNativeImage*/) {
  SetUpData(iconName);
  SetTexts(iconName, text);
  // Switches the parent, so whatever else sits around the text goes with it.
  if (txtText) txtText->node().Parent()->SetActive(ActiveText);
  SetActiveSub(ActiveSub);
}

void DisplayItem::SetActiveSub(bool ActiveSub) {
  if (SubObject) SubObject->SetActive(ActiveSub);
}

void DisplayItem::SetTexts(const std::string& iconName, const std::string& text) {
  if (txtText) txtText->SetText(text);
  if (!iconNameText) return;
  // Swaps the prefix: "icon_cake" becomes "name_cake". The first five characters are cut off
  // unchecked, and a shorter name makes substr throw std::out_of_range.
  const std::string key = "name_" + iconName.substr(std::string_view("icon_").size());
  iconNameText->SetText(LocOr(key, key));
}

}  // namespace mg
