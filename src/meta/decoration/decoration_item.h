// One piece of furniture in the restaurant. It shows the piece's current skin, swaps skins with a
// disappearing and an appearing look, floats a task bubble while the current level concerns it, floats a
// renovate bubble in the renovation menu, and opens its skin panel on that bubble or on a long press.
#pragma once

#include <functional>

#include "core/bus/message.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace mg {

class Animator;
class DecorationBtn;
class Label;

class DecorationItem : public Component, public IMessageHandle {
 public:
  static constexpr char IS_FOCUS[] = "isFocus";
  static constexpr float kBubbleTapGap = 0.1f;

  int id = 0;
  int skin = 0;  // The one shown.
  Ref<Node> activeSkin;
  Ref<Node> taskBubble;             // Animator states "Idle", "RandomDelay" and "TaskComplete".
  Ref<DecorationBtn> taskProgress;  // On the task bubble: the level's tasks done, of all.
  Ref<Node> decorationBubble;       // Child 2 is the mark of an affordable skin.
  Ref<Label> decorationCount;       // On the renovate bubble: renovated skins owned, of all.
  int taskIconState = 0;            // 0 not this level's piece, 1 tasks to do, 2 all done.
  bool shouldShowTaskBubble = true;
  bool isFocus = false;
  float holdTrigger = 0.5f;
  float holdDuration = 1.5f;
  Template<> fingerHoldTemplate;  // Built at the pressed point, under `holdLayer`.
  Ref<Node> holdLayer;
  Ref<Node> activeFingerHold;
  bool isSelected = false;
  float timeStamp = 0;
  PointerEvent currentFinger;
  float btnTimeStamp = -1;
  // Loads a skin's look, an empty template when it has none. The load takes a frame.
  std::function<Template<>(int skin)> loadSkin;

  void OnClickRenovateBtn();
  void OnClickTaskBtn();
  void OnSelect(const PointerEvent& finger);
  void OnDeselected(const PointerEvent& finger);

  Routine Init(int furnitureId);
  Routine ChangeSkin(int newSkin, bool shouldPlayAppear);
  Routine HandleFurnitureFocus(SkinChange change);

  void Handle(const Message& message) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool AcceptBubbleTap();
  void ShowRenovateBubble();
  void ShowOnEntry();
  void SetFocusLook(bool focus);
  // A sound and a shower of sparkles over a look that has just been chosen.
  void Celebrate(Node& instance, bool bounce = true);
  int SavedSkin();

  int swapSerial_ = 0;  // Of the newest swap: an older one that finishes later leaves nothing behind.
};

}  // namespace mg
