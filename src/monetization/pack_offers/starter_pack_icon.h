// Decides which paid pack is offered, and when: the starter packs, the ladder of progress packs, the mini
// cell inside other panels, and the inventory and item offers. The home screen's copy also shows the pack
// button; the board's only answers calls. A scene may have none, so test Instance() first.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/bus/message.h"
#include "core/records/key_value.h"
#include "engine/scene/node.h"

namespace mg {

class Label;
struct ItemDataBase;

// The rows of "ProgressPackConfig": the level from which each may start, and its product id.
std::vector<KeyValue> ProgressPackRows();
// The item offer's price tier for an item of that cost, from the five bounds of ItemPackMilestone.
std::optional<int> ItemPackTier(int cost, const std::vector<int>& bounds);

class StarterPackIcon : public FirstSingleton<StarterPackIcon>, public IMessageHandle {
 public:
  static constexpr char SHOULD_OPEN_STARTER[] = "should_open_starter";
  static constexpr int kFirstOfferLevel = 4;

  std::array<std::string, 2> packIds{"starter_1", "starter_2"};
  std::array<int, 2> saleValues{75, 90};
  std::vector<std::string> inventoryPackIds{"inventory_1", "inventory_2", "inventory_3", "inventory_4"};
  Ref<Label> saleText;
  Ref<Label> coundownText;
  Ref<Node> StarterpackBtn;
  Ref<Node> ClockCountDown;
  std::vector<Ref<Node>> ProgressBtn;
  Ref<Node> buttonSlot;    // holds the buttons and the clock; shown while a pack is on offer
  float packLifeTime = 0;  // seconds left on the countdown
  bool isInMergePlay = false;

  bool IsStarterPackActive() const;
  bool IsPackActive() const;
  static bool IsBuyProgressPack(const std::string& pId);
  // Which of the two starter packs is due. The first ask starts the first one's clock.
  int GetActivePack() const;

  // Opens the starter or progress pack that is on offer, if there is one.
  void OnClick(std::function<void()> callbackWhenClose = {});
  void OnClickOpen() { OnClick(); }
  void OnBtnProgressPackClick(int packNo);
  // Opens the starter pack unasked, once a launch.
  void CheckOpenPanelStater();
  // Puts a cell of kMiniPackSize in the middle of `parent`; false when no offer is due.
  bool SpwanMiniPack(Node& parent);
  void SpawnInventoryPack();
  void SpawnItemPack(const ItemDataBase& idb);

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void ShowButtons();
  void SetClockStarterPack();
  void SetProgressPack();
  void StartCountdown(double seconds);
  Routine Countdown();
  Node* OpenProgressPack(int row);

  RoutineHandle countdown_;
};

}  // namespace mg
