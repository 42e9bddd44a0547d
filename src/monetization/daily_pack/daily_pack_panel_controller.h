// The daily-pack panel's own buttons: close, and the way on to the shop.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class DailyPackPanelController : public Component {
 public:
  static constexpr double kShopDelay = 0.3;

  void OnBtnCloseClick() { OnHide(); }
  void OnHide();
  void OnBtnShopClick();
};

}  // namespace mg
