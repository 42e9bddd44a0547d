// The save record: all that the game remembers about the player. Fields are written in the order in which
// they stand here, and one that a save lacks keeps its default.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/decoration_state.h"
#include "core/records/ingame_item_data.h"
#include "core/records/table_rows.h"

namespace mg {

struct Collectible {
  int id = 0;  // see currency_id
  int amount = 0;

  RECORD(id, amount)
};

// "collectible_data": the currencies of a new game.
struct Collectibles {
  std::vector<Collectible> collectibles;

  RECORD(collectibles)
};

// A daily order that the player holds: its task id and its start time. Its card shares it with the save.
using HeldOrder = std::shared_ptr<KeyValue>;

struct GameData {
  static constexpr int MAX_ENERGY = 100;
  // In the stamps and durations that default to it: nothing is running.
  static constexpr int kNone = -1;
  // Inventory slots: those that gems buy, one price each in "Buy_Slot", and far more than packs grant.
  static constexpr int kMostOwnSlots = 32;
  static constexpr int kMostGrantedSlots = 1000;
  // The player's level after the last level with tasks: the story's end.
  static constexpr int kLastLevel = 169;
  // A full hand of daily orders, one of each group.
  static constexpr int kMostDailyOrders = 12;

  ItemList IIDOnBoard;
  ItemList IIDOnBoard1;
  ItemList IIDInInventory;
  ItemList IIDInInventory1;
  std::vector<InitItemIDs> ListInitItemIDs;
  std::vector<InitItemIDs> ListInitItemIDs1;
  ItemList ListItemInQueue;
  std::vector<std::string> CurrentTasks;
  std::vector<std::string> DoneTasks;
  std::vector<std::string> CheckFADoneTasks;     // current tasks last found completable
  std::vector<KeyValue> CurrentUnlockItemLevel;  // merge chain, highest level reached
  std::vector<std::string> Tutorials;
  std::vector<DecorationState> decorationStates;
  std::vector<Collectible> collectibles;
  std::vector<std::string> ListDiscoveryID;
  std::vector<HeldOrder> ListCurrentDailyTasks;
  std::vector<KeyValue> ListDailyMission;
  std::vector<KeyValue> ListTimeStamp;
  double EnergyTimeStamp;  // start of the running regeneration period
  int Level = 1;
  int Day = 1;  // the current milestone
  int InventorySlot = 3;
  int InventorySlotBought = 0;
  int InventorySlotBoughtNewActive = 0;
  double SaveTime = 0;
  std::string userID;
  std::string CurrentUnlockChest;  // instance id of the chest being unlocked
  int PlayerTier = 0;
  double AdsSpeedUpTimeStamp = 0;
  float user_iap_value = 0;
  int BuyEnergyByGem = 0;  // today's count
  int DailyMissionMilstone = 0;
  double InfinityEnergyTimeStamp = kNone;
  int InfinityEnergyDuration = kNone;
  int CurrentProgressPack = kNone;
  double ProgressPackTimeStamp = kNone;
  std::vector<KeyValue> ListIAP;  // product id, purchases
  std::vector<KeyValue> ListIAPDaily;
  int AdsFullCount = 0;
  // How many times the next level-up pays: 2 from the doubling video until the level-up has paid.
  int x2Rewards = 1;
  // The game clock that made the record's game-clock stamps, and its lag behind the wall clock when the
  // record was written, by which they read as the wall clock's. None in the saves of older versions, whose
  // stamps are this device's.
  std::string GameClockID;
  double GameClockLag = kNone;

  GameData();
  explicit GameData(std::vector<Collectible> currencies);

  ItemList& Board(int index) { return index == 0 ? IIDOnBoard : IIDOnBoard1; }
  void ResetListDailyMission() { ListDailyMission.clear(); }

  RECORD(IIDOnBoard, IIDOnBoard1, IIDInInventory, IIDInInventory1, ListInitItemIDs, ListInitItemIDs1,
         ListItemInQueue, CurrentTasks, DoneTasks, CheckFADoneTasks, CurrentUnlockItemLevel, Tutorials,
         decorationStates, collectibles, ListDiscoveryID, ListCurrentDailyTasks, ListDailyMission,
         ListTimeStamp, EnergyTimeStamp, Level, Day, InventorySlot, InventorySlotBought,
         InventorySlotBoughtNewActive, SaveTime, userID, CurrentUnlockChest, PlayerTier, AdsSpeedUpTimeStamp,
         user_iap_value, BuyEnergyByGem, DailyMissionMilstone, InfinityEnergyTimeStamp,
         InfinityEnergyDuration, CurrentProgressPack, ProgressPackTimeStamp, ListIAP, ListIAPDaily,
         AdsFullCount, x2Rewards, GameClockID, GameClockLag)
};

// The record as plain JSON text, as the save files and the cloud copy hold it.
std::string GameDataToJson(const GameData& data);
// Throws when the text is not a save, or one beyond the story's end. Mends what a damaged save may hold:
// null items are dropped, an item whose cell is taken or off the board joins the queue, a negative currency
// amount reads as 0, an entry whose number does not read is dropped, and every other number and list is held
// to what the game can make (game_data_bounds.h).
GameData GameDataFromJson(std::string_view text);
// After the clock was set back, the record's stamps lie in the future, and each timer that counts from one
// would run until the clock caught up with it, a year if need be. This moves each to the now of the clock
// that made it, so that every timer runs at most its own length.
void BringStampsBack(GameData& data, double wallNow, double gameNow);
// Moves every stamp that the game clock made by `seconds`, as for a record made by a clock that lagged the
// wall clock by `seconds` more than this one does. A stamp of none stays so.
void MoveGameClockStamps(GameData& data, double seconds);

}  // namespace mg
