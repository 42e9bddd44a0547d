/*
 * Changes the currencies, energy, purchases and named time stamps in the record. EnergyTimeStamp
 * marks where the running regeneration period began; RegenerateEnergy and CatchUpEnergy both pay
 * through CreditEnergyPeriods and then move the stamp, each in its own way. Energy is stamped in
 * Unix time but unlimited energy in GameNow time, so the two kinds of stamp must not be mixed.
 */
#include <algorithm>

#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "meta/missions/daily_missions_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

// Lets the icon of the grant fly to the top bar before the display changes.
constexpr float kInfinityEnergyDelay = 1;

}  // namespace

// A currency missing from the wallet is added with 0. Do not keep the reference across a call for
// another id, as adding an entry may move the others.
Collectible& DataController::GetCollectibleById(int id) {
  auto& wallet = gameData.collectibles;
  const auto found = std::ranges::find(wallet, id, &Collectible::id);
  return found != wallet.end() ? *found : wallet.emplace_back(id, 0);
}

void DataController::SetEnergy(int value) {
  int& energy = GetCollectibleById(currency_id::kEnergy).amount;
  // Leaving full energy starts a period now; otherwise the time spent at full would be paid out at
  // once. A spend below full keeps the running period.
  if (value < ENERGY_MAX && energy == ENERGY_MAX)
    gameData.EnergyTimeStamp = ToolHelper::ConvertToUnixTimeNow();
  energy = value;
}

void DataController::AddEnergy(int value, bool UpdateUI) {
  SetEnergy(WalletSum(Energy(), value));
  if (UpdateUI) Broadcast(Msg::OnDataChange);
  if (value < 0) {
    CountMission(mission::kSpendEnergy);
  }
}

bool DataController::RegenerateEnergy(double now) {
  if (CreditEnergyPeriods(now) == 0) return false;
  gameData.EnergyTimeStamp = now;
  Broadcast(Msg::OnDataChange);
  return true;
}

// With a cooldown of 100 and a stamp 30 seconds old, 70 remain. The result is zero or less once a
// period is over but not yet credited.
int DataController::SecondsToNextEnergy(double now) const {
  return SaturatingAdd(ENERGY_COOLDOWN, SaturatedInt(gameData.EnergyTimeStamp - now));
}

void DataController::CatchUpEnergy() {
  const int paid = CreditEnergyPeriods(ToolHelper::ConvertToUnixTimeNow());
  // Moves the stamp by the paid periods only, so a part period is kept: with a cooldown of 100, a
  // stamp 230 seconds old pays 2 points and ends up 30 seconds old.
  gameData.EnergyTimeStamp += static_cast<double>(paid) * ENERGY_COOLDOWN;
  SetEnergy(std::max(Energy(), 0));
}

int DataController::CreditEnergyPeriods(double now) {
  // A stamp ahead of the clock, as after the clock was set back, would hold regeneration up until the clock
  // caught up with it: the next period counts from now instead.
  if (gameData.EnergyTimeStamp > now) gameData.EnergyTimeStamp = now;
  const double periods = (now - gameData.EnergyTimeStamp) / ENERGY_COOLDOWN;
  const double room = static_cast<double>(ENERGY_MAX) - Energy();
  // 2.5 periods with room for 1 pay 1 point. Energy 5 above the maximum makes room -5, and the
  // outer max then pays 0 instead of taking points away.
  const int points = std::max(0, SaturatedInt(std::min(periods, room)));
  SetEnergy(Energy() + points);
  return points;
}

void DataController::ActiveInfinityEnergy(int duration) {
  if (InfinityEnergyTimeStamp() == GameData::kNone) {
    SetInfinityEnergyTimeStamp(GameNow());
    SetInfinityEnergyDuration(0);
  }
  // A further grant lengthens the running period: 600 and later 300 end 900 after the first start.
  SetInfinityEnergyDuration(SaturatingAdd(InfinityEnergyDuration(), duration));
  After(Seconds(kInfinityEnergyDelay), [this] { UpdateInfinityEnergy(); });
}

int DataController::GetInfinityEnergyRemain() const {
  return SaturatedInt(InfinityEnergyTimeStamp() - GameNow() + InfinityEnergyDuration());
}

void DataController::UpdateInfinityEnergy() {
  if (InfinityEnergyTimeStamp() == GameData::kNone) {
    IsInfinityEnergy = false;  // the record may have been replaced under a running period
    return;
  }
  IsInfinityEnergy = GameNow() <= InfinityEnergyTimeStamp() + InfinityEnergyDuration();
  if (IsInfinityEnergy) return;
  // With the stamp cleared, the next grant starts a new period instead of extending this one.
  SetInfinityEnergyTimeStamp(GameData::kNone);
  SetInfinityEnergyDuration(GameData::kNone);
  if (auto topBar = TopBarController::Instance()) topBar->ActiveUnlimitedEnergyUI(false);
}

void DataController::AddListIAP(const std::string& iD) {
  // Has to be tested before the purchase is added, or the list would never be empty here.
  if (gameData.ListIAP.empty()) FirebaseServiceController::Instance()->LogFirstIAPAdjust();
  AddListIAPDaily(iD);
  AddToCount(gameData.ListIAP, iD);
}

void DataController::AddListIAPDaily(const std::string& iD) { AddToCount(gameData.ListIAPDaily, iD); }

bool DataController::IsBuyIAPPack(const std::string& packID) const {
  return FindKey(gameData.ListIAP, packID);
}

bool DataController::IsBuyIAPDailyPack(const std::string& packID) const {
  return FindKey(gameData.ListIAPDaily, packID);
}

// The first call for a key fixes its time and saves at once, so later calls, even after a restart,
// return that moment.
double DataController::GetTimeStamp(const std::string& key) {
  if (const KeyValue* stamp = FindKey(gameData.ListTimeStamp, key)) return stamp->GetValueToDouble();
  const double now = GameNow();
  gameData.ListTimeStamp.push_back({key, NumberText(now)});
  SaveData(false);
  return now;
}

}  // namespace mg
