// Owns the player's save and the game's tables, and holds every operation on player data. Operations change
// the record in memory; unless one says otherwise, its caller writes the save after its own action.
// Lookups answer null or 0 when nothing matches, and the rows they return are good for the whole run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/clock/timer.h"
#include "core/records/game_data.h"
#include "core/records/item_data_base.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace mg {

class GameTables;
class SaveFile;

class DataController : public Singleton<DataController>, public ITimer {
 public:
  static constexpr int ENERGY_COOLDOWN = 120;
  static constexpr int ENERGY_MAX = GameData::MAX_ENERGY;
  // The tutorial step that moves the player to the second board.
  static constexpr char kSecondBoardTutorial[] = "901_10_1_3";

  DataController();
  ~DataController() override;

  // The state of this run; none of it is saved.
  bool isInitData = false;  // the load has finished
  int CurrentBoard = 0;
  bool FirstCheckOpen = true;
  bool CanDropBubble = false;
  bool IsInfinityEnergy = false;
  double itemPackTimeStamp = 0;
  double inventoryPackTimeStamp = 0;
  std::vector<const GameTask*> ListGameCurrentTasks;  // the rows of GameData::CurrentTasks
  // Has an action that is spread over several frames finish, so that no save holds half of it.
  Signal<> beforeSave;

  // The save and its load (data_controller_save.cpp).
  GameData& GetGameData() { return gameData; }  // always the same object, whatever replaces its content
  void SetGameData(GameData data);
  // `postData` asks for an upload, and false withdraws a request that is still waiting.
  void SaveData(bool postData = false);
  // The same, but writes only when the file does not hold this record already, dated today. The clock's
  // saves, which come whether or not anything happened.
  void SaveChanges(bool postData = false);
  // The record as it leaves the game, for the save file or the cloud: every action spread over several
  // frames finished, and the lag by which its game-clock stamps read as the wall clock's.
  const GameData& SettleRecord();
  void LoadData(bool loadSceneDeco);
  void PrepareGameData();
  void LoadLocalData();
  // Whether a save that was read may be played; one that may not is set aside.
  bool CheckDataValid(const GameData& saved);
  void ResetGameDataFromBackUp();
  void ResetData();
  // Makes a whole record the player's as the load does, whichever road it comes by: stamps in the future are
  // brought back, time away pays its energy, its tasks become current, the board to play is the one its
  // tutorials have opened, and its own SaveTime tells whether a new day has begun. Writes nothing.
  void PutInPlace(GameData record);
  // Takes a record from elsewhere, such as the cloud, in place of the player's, and writes it.
  void AdoptRecord(GameData record);
  // The developer's jump to the prepared save.
  void OnResetLevel91();
  void CheckRetention();
  // The daily reset: orders, missions and the day's purchase counts.
  void StartNewDay();

  // Currencies, energy and purchases (data_controller_wallet.cpp). Additions saturate, at 0 and above.
  Collectible& GetCollectibleById(int id);
  int Gold() { return GetCollectibleById(currency_id::kGold).amount; }
  int Gem() { return GetCollectibleById(currency_id::kGems).amount; }
  int EXP() { return GetCollectibleById(currency_id::kExperience).amount; }
  int Energy() { return GetCollectibleById(currency_id::kEnergy).amount; }
  void SetGold(int value) { GetCollectibleById(currency_id::kGold).amount = value; }
  void SetGem(int value) { GetCollectibleById(currency_id::kGems).amount = value; }
  void SetEXP(int value) { GetCollectibleById(currency_id::kExperience).amount = value; }
  void SetEnergy(int value);
  // What an addition leaves in the wallet: never below 0, and at most the largest int.
  static int WalletSum(int amount, int change) { return std::max(0, SaturatingAdd(amount, change)); }
  void AddGold(int value) { SetGold(WalletSum(Gold(), value)); }
  void AddGem(int value) { SetGem(WalletSum(Gem(), value)); }
  void AddEXP(int value) { SetEXP(WalletSum(EXP(), value)); }
  void AddEnergy(int value, bool UpdateUI);
  // The regeneration rule, for the board's clock and the top bar alike. True when it added energy.
  bool RegenerateEnergy(double now);
  int SecondsToNextEnergy(double now) const;

  double InfinityEnergyTimeStamp() const { return gameData.InfinityEnergyTimeStamp; }
  int InfinityEnergyDuration() const { return gameData.InfinityEnergyDuration; }
  void SetInfinityEnergyTimeStamp(double value) { gameData.InfinityEnergyTimeStamp = value; }
  void SetInfinityEnergyDuration(int value) { gameData.InfinityEnergyDuration = value; }
  void ActiveInfinityEnergy(int duration);
  int GetInfinityEnergyRemain() const;

  void AddListIAP(const std::string& iD);
  void AddListIAPDaily(const std::string& iD);
  bool IsBuyIAPPack(const std::string& packID) const;
  bool IsBuyIAPDailyPack(const std::string& packID) const;
  // The time at which `key` was first asked for. The first ask writes the save.
  double GetTimeStamp(const std::string& key);

  // Tasks, levels and tutorials (data_controller_tasks.cpp).
  int Level() const { return gameData.Level; }
  // Also drops the held daily orders.
  void SetLevel(int value);
  const GameTask* GetGameTaskData(const std::string& GameTaskID) const;
  const GameTask* GetCurrentTaskData(const std::string& GameTaskID) const;
  void AddGameDataCurrentTask(const std::string& TaskID);
  bool IsDoneTask(const std::string& TaskID) const;
  void ReSetListGameCurrentTasks();
  // Makes every open task of the level current and tops the daily orders up.
  void ReCheckGameTask();
  bool IsCompleteTask(const std::string& ID);
  void RemoveCheckFADoneTasks(const std::string& TaskID);
  // Moves the task to the done list. Pays nothing.
  void OnFinishTask(const GameTask& gameTask);
  bool TaskConditionContainItem(const std::string& itemID) const;
  float GetTaskLevelProgress();
  bool CanLevelUp();
  const PlayerLevelData* GetPlayerLevelData(int Level);
  const MilestonesData* GetCurrentMilestonesData() const;
  bool IsDoneTutorial(const std::string& TutID) const;
  // Writes the save when the step is new.
  void AddDoneTutorial(const std::string& tutID);

  // Items, the inventory and the queue (data_controller_items.cpp).
  const ItemDataBase* GetItemDataBase(const std::string& ID);
  const KeyValueMaxLevel* GetInfoMaxLevel(int ID);
  const ItemType8Config* GetType8Config(const std::string& itemID);
  int GetCurrentUnlockItemLevel(int ID) const;
  void CheckGetReward(const std::string& ItemID, int Level);
  const DiscoveryReward* GetDiscoveryReward(int Level) const;

  void RemoveIngameItemData(ItemPtr iid);
  // Free items on both boards: bubbles, cobwebs and cartons do not count.
  int CountItem(const std::string& ItemID) const;
  ItemList GetAllItemsByItemID(const std::vector<std::string>& ItemIDs) const;
  ItemPtr GetRandomIngameItemData(const std::string& ID) const;

  bool CanPutItemInInventory() const;
  void AddItemInventory(ItemPtr iid);
  void RemoveItemInventory(ItemPtr iid);
  int GetItemValue(const IngameItemData& iid);

  int CountItemInQueue() const;
  void AddItemInQueue(ItemPtr iid, bool autoInit);
  void RemoveItemInQueue(ItemPtr iid);

  void SetCurrentUnlockChest(const std::string& InstanceID);
  void CheckCurrentUnlockChest(const std::string& InstanceID);

  const mg::DoubleBubbleConfig& DoubleBubbleConfig() const;
  void CheckCanDropBubble();
  void AddListBubbleID(const std::string& ID);
  void RemoveListBubbleID(const std::string& ID);
  bool IsContainInListBubbleID(const std::string& ID) const;
  std::vector<int> GetListLinkedItemTypeID(int ItemTypeID) const;

  // Whole tables, for those who walk them (core/data/game_tables.h).
  GameTables& Tables() { return *tables_; }

  void OnTick() override;

 private:
  void OnRegistration() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void WriteSave(bool unlessOnDisk = false);
  // The file holds the record as it is now, dated today.
  bool IsOnDisk() const;
  void SaveOnLeaving();
  // For a record that may be of a lower level than the one it replaces, and that was not compared with the
  // cloud's copy: the comparison must be made again before anything is uploaded.
  void SaveAsFreshStart();
  // Null when there is no save or it cannot be read, which is then set aside.
  std::optional<GameData> ReadSave();
  // False, with the file set aside, when the record cannot be put in place.
  bool TryPutInPlace(GameData record, const SaveFile& from);
  void CatchUpEnergy();
  // One point for each whole period since the stamp, up to the cap. Answers the points added.
  int CreditEnergyPeriods(double now);
  void PassOnUploadRequest();
  void UpdateInfinityEnergy();
  bool IsUnlocked(const GameTask& task) const;
  void MakeCurrent(const std::string& taskId);

  GameData gameData;
  std::vector<std::string> listBubbleID;
  bool shouldPostData = false;
  double postDataTimeStamp = 0;
  bool hasRecord_ = false;           // until then there is nothing that may overwrite the save
  std::optional<uint64_t> written_;  // the fingerprint of the record as the last write left it on disk
  std::unique_ptr<GameTables> tables_;
};

// Short for the DataController in use.
inline DataController& Data() { return *DataController::Instance(); }

}  // namespace mg
