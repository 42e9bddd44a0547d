// A box to type in. A tap gives it the keyboard; typing adds to the end of the text.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace mg {

class TextField : public Component, public IClickHandler, public IKeyboardHandler {
 public:
  Ref<Label> label;
  Ref<Node> placeholder;  // Shown while it is empty and does not have the keyboard.
  Ref<Node> caret;        // A child of the label's node.
  size_t maxBytes = 64;
  bool multiline = false;
  Signal<> changed, submitted;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  bool HasFocus() const;

  void Arrange() override;
  void OnPointerClick(const PointerEvent&) override;
  void OnText(std::string_view utf8) override;
  void OnKey(KeyCode key) override;

 private:
  std::string text_;
};

}  // namespace mg
