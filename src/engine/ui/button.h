// Makes its node clickable. The theme builds the looks.
#pragma once

#include "engine/base/signal.h"
#include "engine/draw/image.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace mg {

class Button : public Component, public IClickHandler {
 public:
  // Its parts, where it has them.
  Ref<Image> face;
  Ref<Image> icon;
  Ref<Label> label;
  const Sprite* disabledFace = nullptr;          // Without one, a button that cannot be used is faded.
  Color disabledOutline = Color::Hex(0x847b74);  // Of the label, on that face.
  Signal<> clicked;

  // OnClick(panel, &Panel::OnHide), or OnClick(panel, [&] { ... }).
  template <class Owner, class Handler>
  Button& OnClick(Owner& owner, Handler handler) {
    clicked.Connect(owner, std::move(handler));
    return *this;
  }
  // As if the player had tapped it.
  void Click();
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }

  void OnPointerClick(const PointerEvent&) override { Click(); }

 private:
  bool interactable_ = true;
};

}  // namespace mg
