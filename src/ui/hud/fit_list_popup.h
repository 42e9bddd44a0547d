// On a popup's panel: makes it just as high as the scrolling list inside it needs, up to a limit beyond which
// the list scrolls.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class FitListPopup : public Component {
 public:
  // `content` is what theme::ScrollColumn or theme::ScrollGrid gave.
  FitListPopup(Node& content, float maxHeight) : content_(content), maxHeight_(maxHeight) {}

  void Arrange() override {
    const float aroundList = node().size.y - content_->Parent()->Size().y;
    node().size.y = std::min(maxHeight_, aroundList + content_->Size().y);
  }

 private:
  Ref<Node> content_;
  float maxHeight_;
};

}  // namespace mg
