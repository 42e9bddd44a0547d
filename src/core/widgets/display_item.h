// Draws an item, a currency or the placeholder of an undiscovered item in any list or card. A cell's template
// fills the parts it has; all but `image` may be absent.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mg {

class Image;
class Label;
struct Sprite;

class DisplayItem : public Component {
 public:
  static constexpr const char* kUndiscovered = "icon_QuestionMask";

  Ref<Image> image;
  Ref<Image> backGround;
  Ref<Label> txtText;
  Ref<Label> iconNameText;
  Ref<Label> txtAmount;
  Ref<Node> SubObject;                 // A marker, such as the tick of a fulfilled order item.
  const Sprite* boxItemOff = nullptr;  // The frame of an undiscovered item.

  // `iconName` is "icon_" and an item id or a currency word.
  void SetUpData(const std::string& iconName);
  void SetUpData(const std::string& iconName, const std::string& text, bool setNativeImage,
                 const std::string& amount);
  // `ActiveText` shows or hides the parent of `txtText`.
  void SetUpData(const std::string& iconName, const std::string& text, bool ActiveSub, bool ActiveText,
                 bool setNativeImage);
  void SetActiveSub(bool ActiveSub);

 private:
  void SetTexts(const std::string& iconName, const std::string& text);
};

}  // namespace mg
