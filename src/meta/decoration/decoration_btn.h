// The progress of the current level's renovation: how many of its tasks are done, as a count and a filling
// bar. It refreshes whenever it is shown, and the task bubble that carries it refreshes it as it changes.
#pragma once

#include "engine/scene/node.h"

namespace mg {

class Image;
class Label;

class DecorationBtn : public Component {
 public:
  Ref<Label> tmp;
  Ref<Image> sprProcess;

  void Refresh();
  void OnEnable() override { Refresh(); }
};

// A bar with its count, `width` wide.
DecorationBtn& BuildDecorationBtn(Node& parent, float width);

}  // namespace mg
