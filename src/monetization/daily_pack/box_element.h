// One box cell of the daily-pack panel. The cells of a panel share one Context, through which a tap on a
// cell reaches the panel; the cell's animator state "scroll" places it by a position from 0 to 1.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/node.h"

namespace mg {

class Animator;
class Button;

struct Context {
  int SelectedIndex = -1;
  std::function<void(int)> OnCellClicked;  // with the cell's Index
};

class BoxElement : public Component {
 public:
  static constexpr char Scroll_Hash[] = "scroll";

  Ref<Animator> animator;
  Ref<Button> button;
  int Index = -1;
  std::shared_ptr<Context> context;

  bool IsVisible() const { return node().IsActive(); }
  void SetVisible(bool visible) { node().SetActive(visible); }
  void SetupContext(std::shared_ptr<Context> shared) { context = std::move(shared); }
  void UpdatePosition(float position);

 private:
  void Start() override;

  float currentPosition = 0;
};

}  // namespace mg
