// The boxes that show the lines of tutorial steps, the pages of a story, and the small parts that tutorial
// templates end with. A box answers to one dialog type: a line of its type shows in it, a line of any other
// type hides it, so that one line at a time is on screen.
#pragma once

#include <string>
#include <vector>

#include "core/bus/message.h"
#include "engine/scene/state_machine.h"

namespace mg {

class Animator;
class Image;
class Label;
class VertexRevealAnimation;

// Picks the picture of that name from `pictures`, or else the first one; empty entries do not count. Null
// when there is nothing to pick.
const std::string* ChooseNpcPicture(const std::vector<std::string>& pictures, const std::string& name,
                                    bool* matched = nullptr);

class DialogBox : public Component, public IMessageHandle {
 public:
  int dialogType = 1;
  Ref<Label> dialog;
  Ref<Animator> animator;  // "Appear" and "Disappear", in real time
  Ref<Node> dialogPanel;
  std::vector<std::string> sprNPC;

  void HideDialog();
  bool IsShowingLine() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Steps 1 and 2 of both boxes; false when the line is not for this box.
  bool Accepts(const DialogLine& line);
  // Shows the panel if it is hidden; true if it was.
  bool Show();
  Routine Hiding();

  RoutineHandle hiding_;
};

class DialogController : public DialogBox {
 public:
  Ref<Image> NPCImage;

  void Handle(const Message& message) override;
  void SetNPCImage(const std::string& name);
};

class ConversationDialogController : public DialogBox {
 public:
  static constexpr char kAppear[] = "NPC1Appear";
  static constexpr char kAppearListen[] = "NPC1AppearListen";
  static constexpr char kListen[] = "NPC1Listen";

  Ref<Animator> aniNPC1, aniNPC2;
  Ref<Node> goNPC1, goNPC2;
  Ref<Image> NPCImage1, NPCImage1_off, NPCImage2, NPCImage2_off;
  int currentStateNPC1 = 0;
  int currentStateNPC2 = 0;

  void Handle(const Message& message) override;
  void SetNPC1Image(const std::string& name);
  void SetNPC2Image(const std::string& name);

 private:
  struct Speaker {
    Node* object;
    Animator* animator;
    int& lastStatus;
  };
  void UpdateSpeaker(const Speaker& speaker, int status);
  void SetSpeakerImage(Image* speaking, Image* dimmed, const std::string& name);
};

// Hides the boxes without a line: every box of another type than `dialogId`.
class HideTutorialDialog : public Component {
 public:
  int dialogId = DialogLine::kHideAll;

 private:
  void OnEnable() override;
};

// Destroys `Go` a while after its own node is shown.
class DelayDestroy : public Component {
 public:
  Ref<Node> Go;
  int DelayMilisec = 0;

 private:
  void OnEnable() override;
  Routine DestroyLater();
};

// One page of a story. The first tap shows the whole text at once; the next turns the page.
class StoryState : public State {
 public:
  Ref<VertexRevealAnimation> DisplayText;
  bool hasClickChangeState = false;
  bool isShowingText = false;

  void OnClickChangeState();
  void OnFinishTextAnimation();

 private:
  void OnEnable() override;
};

class BtnSkipController : public Component {
 public:
  Ref<StateMachine> StateMachine;
  std::string TextSkip;
  int goToStateIndex = 0;

  void OnBtnSkipClick();
};

}  // namespace mg
