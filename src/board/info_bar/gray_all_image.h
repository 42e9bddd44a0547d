// Turns every picture of its subtree grey, and back.
#pragma once

#include "engine/draw/image.h"
#include "engine/scene/node.h"

namespace mg {

class GrayAllImage : public Component {
 public:
  static constexpr int kNormal = -991, kGray = 1;

  int Status = kNormal;

  void DoGray() {
    if (Status != kGray) Paint(kGray);
  }
  void UndoGray() { Paint(kNormal); }

 private:
  void Paint(int status) {
    Status = status;
    for (Image* image : node().GetAllInChildren<Image>(true)) image->grey = status == kGray;
  }
};

}  // namespace mg
