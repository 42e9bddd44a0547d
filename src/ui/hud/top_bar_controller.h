// The bar across the top of both scenes: the level with its progress, energy with its countdown, coins and
// gems. Rewards are paid first and then flown into its counters; Instance() is null in a scene without one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bus/message.h"
#include "engine/scene/node.h"

namespace mg {

class CounterLabel;
class Image;
class Label;

// Regions of the shop, for OnClickOpenShop.
namespace shop_region {
inline constexpr char kItems[] = "ItemsShop";
inline constexpr char kGems[] = "GemsShop";
inline constexpr char kCoins[] = "CoinShop";
}  // namespace shop_region

class TopBarController : public Singleton<TopBarController>, public IMessageHandle {
 public:
  Ref<Node> goStarterPackIcon;
  Ref<Node> goEnergyNormal, goUnlimitedEnergy;
  Ref<Label> levelText;
  Ref<CounterLabel> goldText, rubyText, energyText;
  Ref<Label> energyCountDownText, unlimitedEnergyCountDownText;  // each on a pill of its own
  Ref<Node> tfGold, tfRuby, tfEnergy, tfUnlimitEnergy;
  Ref<Image> TaskLevelProgress;
  Ref<Node> effCanLevelUp;
  Template<> The_end;
  std::string sfxCollectExperience, sfxLvUpAvailable, getCoinAudio, getGemAudio, getEnergyAudio;
  // A scene adds the buttons that a player of level 1 is not to see yet.
  std::vector<Ref<Node>> StartTutorial;
  Ref<Node> tutorial_Btn_Play;
  // The board's: once a new player's level has all its tasks done, it points at the level-up.
  Template<> levelUpTutorialTemplate;

  void UpdateStatus();
  void UpdateTextEnergyCountTime(bool active, std::string text);
  void ActiveUnlimitedEnergyUI(bool active);

  void OnClickEnergyBtn();
  void OnClickCashExchange();
  void OnClickLevelBtn();
  void OnClickOpenShop(const std::string& focusRegion);

  // Flights, between points of the stage. Those without a destination sound and fly to this bar.
  void SpawnEarnGoldEffect(Vec2 spawnPos, int amount);
  void SpawnEarnGoldEffect(Vec2 spawnPos, Vec2 desPos, int amount);
  void SpawnEarnRubyEffect(Vec2 spawnPos, int amount);
  void SpawnEarnRubyEffect(Vec2 spawnPos, Vec2 desPos, int amount);
  void SpawnEarnEnergyEffect(Vec2 spawnPos, int amount);
  void SpawnEarnEnergyEffect(Vec2 spawnPos, Vec2 desPos, int amount);
  void SpawnEarnUnlimitEnergyEffect(Vec2 spawnPos);
  void SpawnEarnUnlimitEnergyEffect(Vec2 spawnPos, Vec2 desPos);

  void Handle(const Message& message) override;

 private:
  void Start() override;
  void Update() override;
  void CheckEnergy();
  void ShowEnergyCountdown(double now);
  void CheckLevelUpTutorial();
  void FlyProps(const char* sprite, Vec2 from, Vec2 to, int amount, const std::string& sound, Node& icon);

  double timeStamp = 0;
};

}  // namespace mg
