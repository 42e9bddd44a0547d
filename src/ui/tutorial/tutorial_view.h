// How tutorials look, and the builder that their scripts are written with. A script is a short list of steps:
//
//   return TutorialScript(parent, "FirstBoard")
//       .Say({speaker::kNana, "tut_board_hello"})
//       .Merge("1_1_1", {speaker::kPosy, "tut_board_merge"})
//       .End();
//
// The builder adds the shade, the dialog boxes, the hand and the focus frames that the steps need.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace mg {

class Button;
class ConversationDialogController;
class DialogController;

namespace speaker {
inline constexpr char kNana[] = "npc_nana";
inline constexpr char kNanaHappy[] = "npc_nana_happy";
inline constexpr char kPosy[] = "npc_posy";
inline constexpr char kPosyHappy[] = "npc_posy_happy";
inline constexpr char kPosyWorried[] = "npc_posy_worried";
inline constexpr char kSam[] = "npc_sam";
}  // namespace speaker

// The boxes' types. A line of one type hides the boxes of the others.
namespace dialog_type {
inline constexpr int kBottom = 1;  // one speaker, under the board
inline constexpr int kTalk = 2;    // two speakers, under the board
inline constexpr int kTop = 3;     // one speaker, over the orders, out of the way of the buttons below
}  // namespace dialog_type

// The home screen, with nothing over it.
bool AtHome();

DialogController& BuildDialogBox(Node& parent, int type);
ConversationDialogController& BuildConversationBox(Node& parent, int type);
// The shape of the hand, for any step that points.
Node& BuildTutorialHand(Node& parent);

// A line of a step: who says it, and where.
struct Line {
  std::string speaker;
  std::string key;
  int box = dialog_type::kBottom;
};

class TutorialScript {
 public:
  // Finds, when its step starts, what the player must tap. Null skips the step.
  using Target = std::function<Node*()>;
  // Adds the relay to the step and binds the button to it; the builder then binds the step's "continue".
  using Wiring = std::function<void(Node& step, Button& tap)>;

  TutorialScript(Node& parent, std::string name);

  // The steps that follow leave play running while they wait for the player: in the restaurant nothing
  // needs to stand still, and the rewards of a level-up go on counting into the top bar.
  TutorialScript& KeepPlayGoing();

  // A line that pauses play until the player taps anywhere.
  TutorialScript& Say(const Line& line);
  // Two speakers, one on each side of the box; the one who does not speak listens.
  enum class Side { Left, Right };
  TutorialScript& Talk(std::string left, std::string right, std::string key, Side speaking);
  TutorialScript& Wait(float seconds);
  // The player merges two of `itemId`, led by the hand.
  TutorialScript& Merge(std::string itemId, const Line& hint);
  // The player taps the generator until it has dropped `count` of `spawnId`.
  TutorialScript& TapGenerator(std::string generator, std::string spawnId, int count, const Line& hint);
  // The player drags a plain item into the inventory.
  TutorialScript& StoreInInventory(const Line& hint);
  // A frame and a button over `target`; the tap goes to the relay that `wiring` adds, then on.
  TutorialScript& Press(const Line& hint, Target target, Wiring wiring);
  // The same, with `shown`, what the line talks about, raised over the shade as well.
  TutorialScript& PressOver(const Line& hint, Target shown, Target target, Wiring wiring);
  // The same, passed over at once when the target is not on screen as the step starts, with `shown` raised as
  // PressOver does. Press waits a moment for a target that a tap has just opened.
  TutorialScript& PressIfShown(const Line& hint, Target target, Wiring wiring, Target shown = {});
  // Waits for a reward popup, if one is open, to close.
  TutorialScript& WaitForRewards();
  // Waits, in real time, until `ready` holds; the shade stays out of the way meanwhile.
  TutorialScript& WaitUntil(std::function<bool()> ready);
  // Hides the boxes and removes the tutorial.
  Node& End();

  Node& root;

 private:
  Node& AddStep(const std::string& kind);
  // A line sent on entering that pauses nothing and waits for nothing.
  void Hint(Node& step, const Line& line);
  void NeedBox(int type);

  Node& steps_;
  int count_ = 0;
  bool pausesPlay_ = true;
  bool hasBox_[4] = {};
};

// The stories: full-screen pages whose text is revealed letter by letter.
// The home screen places the opening story ("10000000") on the first arrival, and the second area's
// ("Story_OpenRes2") when the skin panel of its first piece closes.
Node& BuildOpeningStory(Node& parent);
Node& BuildSecondAreaStory(Node& parent);

// The tutorials, one builder each, under the id that places them.
// The first arrival: the opening story, then the way to the first level's work.
Node& BuildFirstRunTutorial(Node& parent);  // "10000000"
Node& BuildFirstRunHomeTutorial(Node& parent);
// Back in the restaurant after a level-up while the player is new: the new look, then the way back to the
// board. `level` is the level just reached.
Node& BuildBackToBoardTutorial(Node& parent, int level);  // tutorial_id::BackToBoard(level)
// On the board once a level's orders are all served: the level button, then the level-up.
Node& BuildLevelUpTutorial(Node& parent);  // tutorial_id::LevelUp(level)
// The storage box, on the first board of the second level.
Node& BuildStorageTutorial(Node& parent);  // "11100000"
// Taking the stored item back out, on the first board of the third level.
Node& BuildTakeItemTutorial(Node& parent);  // tutorial_id::kTakeItem
// The rewards waiting in the queue, taken out and merged into a new generator, on that board too.
Node& BuildQueueTutorial(Node& parent);             // tutorial_id::kQueue
Node& BuildFirstTaskTutorial(Node& parent);         // "0_1_1_1", over the first task's detail
Node& BuildFirstChoreTutorial(Node& parent);        // "12000000", over the task list
Node& BuildDecorateTutorial(Node& parent);          // "13000000", after the claim of "0_2_1"
Node& BuildFreeSupplyTutorial(Node& parent);        // "15000000", after the claim of "0_1_9"
Node& BuildCharacterTutorial(Node& parent);         // "17000000", after the claim of "0_1_13"
Node& BuildFirstBoardTutorial(Node& parent);        // "3_1_3"
Node& BuildStoreInInventoryTutorial(Node& parent);  // "20000000"
Node& BuildCoinStackTutorial(Node& parent);         // "204_4_3"
Node& BuildEnergyStormTutorial(Node& parent);       // "202_4_5"
Node& BuildNanasChestTutorial(Node& parent);        // "107_6_1"
Node& BuildTimeSkipTutorial(Node& parent);          // "209_4_5"
Node& BuildBubbleTutorial(Node& parent);            // "tutorialDoubBubble"
Node& BuildRechargeTutorial(Node& parent);          // "tutorialRecharge"
Node& BuildOrderInfoTutorial(Node& parent);         // "TutShowOrderInfo"
Node& BuildDailyOrderTutorial(Node& parent);        // "tut_dailyTask_2"

}  // namespace mg
