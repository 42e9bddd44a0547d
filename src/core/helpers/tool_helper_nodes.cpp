/*
 * Places nodes by copying or resetting their layout fields, and switches them on or off later
 * through a helper component that removes itself once it has fired.
 */
#include "core/helpers/tool_helper.h"
#include "engine/scene/node.h"

namespace mg::ToolHelper {
namespace {

// Waiting on the node itself ties the wait to the node's life.
class DelayedSwitch : public Component {
 public:
  void Begin(bool active, float seconds) {
    AfterEvenIfHidden(RealSeconds(seconds), [this, active] {
      node().SetActive(active);
      Remove();
    });
  }
};

}  // namespace

void SetDefaultTransform(Node& node) {
  node.SetActive(true);
  node.position = Vec2(0);
  node.scale = Vec2(1);
}

void SetRectTransform(Node& node, const Node& target) {
  node.anchorMin = target.anchorMin;
  node.anchorMax = target.anchorMax;
  node.pivot = target.pivot;
  // Positions are relative to the parent, so nodes under different parents do not coincide after
  // this copy.
  node.position = target.position;
  node.size = target.size;
  node.scale = target.scale;
}

void DelaySetActive(Node& node, bool active, float seconds) {
  node.Add<DelayedSwitch>().Begin(active, seconds);
}

}  // namespace mg::ToolHelper
