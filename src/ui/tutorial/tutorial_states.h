// The engine of the tutorials. A tutorial is a root node with a state machine whose children are its steps;
// a trigger places it and it runs by itself. The three steps here speak a line, pause play and wait for the
// player's tap, or wait a while; the root gives back whatever its steps took from play when it goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/state_machine.h"

namespace mg {

// On a tutorial's root. Steps tell it what they take from play, so that a tutorial that is destroyed, or
// whose scene is left, in the middle of a step leaves nothing paused, blocked or hidden.
class TutorialRoot : public Component {
 public:
  // The template of the store-in-inventory tutorial sets this: its trigger blocked the inventory button.
  bool releasesInventoryButton = false;

  // Null when the node is not inside a tutorial.
  static TutorialRoot* Of(const Node& inside);
  // Sets the time scale, remembering whether play is left paused.
  static void SetPlayPaused(const Node& step, bool paused);
  // The board screen's idle hand hint.
  static void SuspendHint(const Node& step, bool suspend);
  // Ends a tutorial at once, from any node inside it.
  static void DestroyTutorial(const Node& inside);

  // The shade over the scene, which a popup above the tutorial needs out of its way.
  static void SetShaded(const Node& inside, bool shaded);

  Ref<Node> shade;

  bool HasPausedPlay() const { return pausedPlay_; }

 private:
  void OnDestroy() override;

  bool pausedPlay_ = false;
  bool suspendedHint_ = false;
};

// One line of one speaker. The step waits for the player's "continue", bound to its buttons or called by the
// relay beside it once it has done the real thing.
class GreetingTutorialState : public State {
 public:
  int dialogType = 1;
  std::string key;  // empty: no line is sent
  std::optional<std::string> npcImage;
  float delay = 0;  // real seconds between the click and the next step
  std::vector<Ref<Node>> childs;
  bool shouldPauseGame = true;
  float delayPauseGame = 0;  // game seconds
  bool hasClickChangeState = false;

  void OnClickChangeState();

 protected:
  void OnEnable() override;
  virtual void SendLine();
  Routine DelayPauseGame(bool pause, float wait);
  Routine DelayChangeState();
};

// A line between two speakers. A status is 0 hidden, 1 speaking, 2 listening.
class ConversationTutorialState : public GreetingTutorialState {
 public:
  static constexpr int kHidden = 0, kSpeaking = 1, kListening = 2;

  int NPC1Status = kSpeaking;
  int NPC2Status = kHidden;
  std::string npcImage1, npcImage2;

 protected:
  void SendLine() override;
};

// Waits, in real time, when first entered, then goes on.
class TimeDelayTutorialState : public State {
 public:
  float delay = 0;

 private:
  void OnEnable() override;
  Routine WaitAndGoOn();

  bool entered_ = false;
};

}  // namespace mg
