// Tutorial steps that make the player do the real thing on the board, and go on only when the game reports
// it: a guided merge, drops from a generator, a drag into the inventory, the closing of a reward popup. The
// guided steps lift the cells concerned above the tutorial's shade and loop a hand from source to target.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/message.h"
#include "engine/scene/state_machine.h"

namespace mg {

class IHolder;
class RewardPanelController;
class SkeletalUiAnimationController;

// Objects of the board given a drawing and touch order above the shade while a step needs them.
class LiftedObjects {
 public:
  void Lift(Node& node);
  // In the reverse order of lifting; each gets back the order it had.
  void UnliftAll();

 private:
  std::vector<std::pair<Ref<Node>, std::optional<int>>> lifted_;
};

// Moves the hand from `from` to `to` (stage positions) and back, in real time, for as long as the owner is
// shown. Its fingertip ends `toOffset` from `to`, mirrored with the hand where it must be to stay whole.
Routine HandLoop(Ref<SkeletalUiAnimationController> hand, Vec2 from, Vec2 to, Vec2 toOffset = Vec2(0));

class MergeEventListenerTutorial : public State, public IMessageHandle {
 public:
  std::string itemId;
  Ref<SkeletalUiAnimationController> handTutorial;
  std::vector<Ref<IHolder>> activeHolders;
  std::string mergeId;
  Ref<RewardPanelController> rpc;

  void Handle(const Message& message) override;
  Routine IEWaitReceiveDiscoveryReward();

 private:
  void OnEnable() override;
  void OnDestroy() override;
  Routine Begin();

  LiftedObjects lifted_;
  RoutineHandle guiding_;
  bool entered_ = false;
};

class MergeSpawnEventListener : public State, public IMessageHandle {
 public:
  std::string itemId;   // the generator
  std::string spawnId;  // what it must drop
  int numberRequired = 1;
  int currentCount = 0;
  std::vector<Ref<IHolder>> activeHolders;
  Ref<IHolder> activeHolder;
  Ref<Node> focusFrame, iteractBtn;

  void Handle(const Message& message) override;
  void OnClickItem();

 private:
  void OnEnable() override;
  void OnDestroy() override;
  Routine Begin();

  LiftedObjects lifted_;
  bool entered_ = false;
};

class DropInventoryTutorial : public State, public IMessageHandle {
 public:
  static constexpr char kStoredItem[] = "1_1_2";

  Ref<SkeletalUiAnimationController> handTutorial;
  std::vector<Ref<IHolder>> activeHolders;

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDestroy() override;
  Routine Begin();
  // Gives the board back as it was before the step, and goes on.
  void Finish();

  LiftedObjects lifted_;
  bool entered_ = false;
};

class WaitPanelDiscoveryTutorial : public State {
 public:
  Ref<RewardPanelController> rpc;

  Routine IEWaitReceiveDiscoveryReward();

 private:
  void OnEnable() override;

  bool entered_ = false;
};

}  // namespace mg
