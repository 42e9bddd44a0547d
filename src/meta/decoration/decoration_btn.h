// The progress of the current level's renovation: how many of its tasks are done, as a count and a filling
// bar. It refreshes whenever it is shown.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class Image;
class Label;

class DecorationBtn : public Component {
 public:
  Ref<Label> tmp;
  Ref<Image> sprProcess;

  void OnEnable() override;
};

// A bar with its count, to stand wherever the home screen wants it.
DecorationBtn& BuildDecorationBtn(Node& parent);

}  // namespace mg
