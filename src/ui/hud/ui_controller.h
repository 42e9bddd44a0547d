// The registry of the current scene's HUD: its side menus, the board's panels and the places that reward
// items fly to. It also grants the rewards of orders and milestones, each with its flight.
#pragma once

#include <functional>
#include <string>

#include "core/records/ingame_item_data.h"
#include "core/records/key_value.h"
#include "engine/scene/node.h"

namespace mg {

class Animator;
class InfoDetailController;
class InventoryPanelController;
struct GameTask;

class UIController : public Singleton<UIController> {
 public:
  // However large a reward, so many icons of it fly.
  static constexpr int kMostFlights = 10;

  // A scene sets those of its groups that slide away: see AddSideMenuAnimator in hud_view.h.
  Ref<Animator> AniRight, AniBotRight, AniBotLeft, AniTopRight, AniLeft;
  // The board sets these.
  Ref<mg::InventoryPanelController> InventoryPanelController;
  Ref<mg::InfoDetailController> InfoDetailController;
  Ref<Node> tfInQueue;
  Ref<Node> GridObject;
  // The restaurant sets this.
  Ref<Node> goBtnPlay;
  std::string getCoinAudio, getGemAudio, getEnergyAudio;

  // Side menus. One that the scene does not have is skipped.
  void SetUpUI() { ShowAllMainMenuUI(); }
  void ShowAllMainMenuUI(bool /*unused*/ = true);
  void HideAllMainMenuUI(bool /*unused*/ = true);
  void ShowLeft() { Slide(AniLeft, "LeftOn"); }
  void HideLeft() { Slide(AniLeft, "LeftOff"); }
  void ShowRight() { Slide(AniRight, "RightOn"); }
  void HideRight() { Slide(AniRight, "RightOff"); }
  void ShowBottomLeft() { Slide(AniBotLeft, "BottomLeftOn"); }
  void HideBottomLeft() { Slide(AniBotLeft, "BottomLeftOff"); }
  void ShowBottomRight() { Slide(AniBotRight, "BottomRightOn"); }
  void HideBottomRight() { Slide(AniBotRight, "BottomRightOff"); }
  void ShowTopRight() { Slide(AniTopRight, "TopLeftOn"); }
  void HideTopRight() { Slide(AniTopRight, "TopLeftOff"); }
  // The top bar always stays as it is.
  void ShowTopMenu() {}
  void HideTopMenu() {}
  void SetUpShopButton() {}

  // Panels and popups.
  void ShowLisItemByItemTypeID(const std::string& itemId);
  // Null shows the bar's introduction.
  void OnShowInfo(ItemPtr item);
  void ShowBuyEnergy();
  void ShowDiscoveryReward(const std::string& itemId, int level);

  // Grants (ui_controller_rewards.cpp). None writes the save. `ajustSpawnPos` scatters the start.
  void SpawnTaskReward(const GameTask& gameTask, const Node* tf);
  // One unit of the reward. A currency word pays one, and an energy, coin or gem item what it is worth; each
  // flies to its counter. Any other item joins the queue. An id that the item table lacks is skipped.
  void SpawnReward(const std::string& itemId, const Node& spawnPosition, bool ajustSpawnPos);
  // `times` the reward's amount, in units as above, with no more than kMostFlights icons in the air.
  void SpawnReward(const KeyValue& reward, int times, const Node& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardExp(const Node& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardCoin(int value, const Node& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardGem(int value, const Node& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardEnergy(int value, const Node& spawnPosition, bool ajustSpawnPos);
  // Queues the item, whatever it is.
  void SpawnItemReward(const std::string& itemId, const Node& spawnPosition, bool ajustSpawnPos);
  // Null when the scene has no such place.
  Node* GetFlyAnimationTarget(int chain) const;

 private:
  void Start() override { SetUpUI(); }
  static void Slide(Animator* menu, std::string_view state);
};

}  // namespace mg
