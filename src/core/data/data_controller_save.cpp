#include <algorithm>
#include <optional>

#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/data/game_tables.h"
#include "core/data/save_file.h"
#include "core/helpers/tool_helper.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/data/record_fingerprint.h"
#include "engine/host/host.h"
#include "engine/host/prefs.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/missions/daily_missions_controller.h"
#include "meta/orders/daily_tasks_manager.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/player_classify_controller.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

constexpr int kWelcomeGems = 10;
constexpr int kWelcomeGold = 10;
// The save of a new game that the driver's bot has played to level 91, by touch (tools/prepare).
constexpr char kPreparedSave[] = "data.dat";

// The highest level that was ever saved; a save below it counts as damaged. So that a kill at any moment
// condemns no good save, it goes down before a save is written and up only afterwards.
constexpr char kKeptLevel[] = "CURRENT_PLAYER_LEVEL";

// The preferences are outside input: a level that the game never reaches, beyond the story's end, is not
// kept.
int KeptLevel() {
  const int kept = Prefs::GetInt(kKeptLevel, 1);
  if (kept >= 1 && kept <= GameData::kLastLevel) return kept;
  log::Warning("The highest level kept is {}, which the game does not have; none is kept", kept);
  return 1;
}

void StoreKeptLevel(int level) {
  Prefs::SetInt(kKeptLevel, level);
  Prefs::Save();
}

std::optional<GameData> ReadBackUp() {
  if (!kBackUpFile.Exists()) return std::nullopt;
  try {
    const std::string raw = kBackUpFile.ReadRaw();
    GameData backUp = SaveFile::Decode(raw);
    if (!backUp.IIDOnBoard.empty() && backUp.Level > 0) {
      FirebaseServiceController::Instance()->LogUsingBackUpData(raw);
      return backUp;
    }
    log::Warning("The backup holds no game");
  } catch (const JsonError& error) {
    log::Warning("The backup cannot be read: {}", error.what());
  }
  kBackUpFile.SetAside();
  return std::nullopt;
}

void ResetDailyMissions() {
  if (auto missions = DailyMissionsController::Instance()) missions->ReSetDailyMissions();
}

}  // namespace

void DataController::SetGameData(GameData data) {
  gameData = std::move(data);
  hasRecord_ = true;
  written_.reset();
}

void DataController::SaveData(bool postData) {
  shouldPostData = postData;
  WriteSave();
}

void DataController::SaveChanges(bool postData) {
  shouldPostData = postData;
  WriteSave(/*unlessOnDisk=*/true);
}

void DataController::WriteSave(bool unlessOnDisk) {
  if (!hasRecord_) return;
  // A save dated after midnight tells the next load that the day's reset has run, so it runs first. Else a
  // game killed soon after a midnight that it had not yet noticed would skip the reset for the whole day.
  if (GlobalTimer* clock = GlobalTimer::Instance()) clock->CheckMidnight();
  SettleRecord();
  // A kill then finds on disk what a write now would have left there.
  if (unlessOnDisk && IsOnDisk()) return;
  gameData.SaveTime = ToolHelper::ConvertToUnixTimeNow();
  written_.reset();
  if (!kSaveFile.Write(gameData)) return;
  written_ = FingerprintOf(gameData);
  if (KeptLevel() < gameData.Level) StoreKeptLevel(gameData.Level);
}

// Of SaveTime, a load reads only the date.
bool DataController::IsOnDisk() const {
  return written_ == FingerprintOf(gameData) &&
         ToolHelper::ConvertFromUnixTime(gameData.SaveTime).Date() == Host::Current().Clock().Now().Date();
}

const GameData& DataController::SettleRecord() {
  beforeSave();
  if (const GlobalTimer* clock = GlobalTimer::Instance()) {
    gameData.GameClockID = clock->ClockID();
    gameData.GameClockLag = clock->Lag();
  }
  return gameData;
}

void DataController::SaveAsFreshStart() {
  StoreKeptLevel(std::min(KeptLevel(), gameData.Level));
  // Uploaded, this record would replace a cloud copy that nobody compared it with.
  FirebaseServiceController::ForgetComparedAccount();
  SaveData(false);
}

void DataController::LoadData(bool loadSceneDeco) {
  PrepareGameData();
  LoadLocalData();
  if (auto decor = DecorationDataController::Instance()) decor->LoadData();
  if (auto classes = PlayerClassifyController::Instance()) classes->LoadData();
  if (auto ads = AdsController::Instance()) ads->LoadAdsData();
  CurrentBoard = IsDoneTutorial(kSecondBoardTutorial) ? 1 : 0;
  if (loadSceneDeco) {
    if (auto scenes = SceneController::Instance()) scenes->LoadScene("Decoration", false, true);
  }
}

void DataController::PrepareGameData() {
  tables_->Prepare();
  DailyTasksManager::Instance()->PrepareGameData();
}

void DataController::LoadLocalData() {
  std::optional<GameData> saved = ReadSave();
  if (saved && CheckDataValid(*saved) && TryPutInPlace(std::move(*saved), kSaveFile)) {
    // Only a record that came through the whole load may stand in for a damaged save later.
    log::Info("data is Valid");
    GameData backUp = gameData;
    backUp.SaveTime = ToolHelper::ConvertToUnixTimeNow();
    kBackUpFile.Write(backUp);
    if (KeptLevel() < gameData.Level) StoreKeptLevel(gameData.Level);
  } else {
    ResetGameDataFromBackUp();
  }
  if (gameData.IIDOnBoard1.empty()) gameData.IIDOnBoard1 = GameTables::FirstBoard(1);
  log::Info("Done LoadLocalData");
  isInitData = true;
}

std::optional<GameData> DataController::ReadSave() {
  if (!kSaveFile.Exists()) return std::nullopt;
  const std::string raw = kSaveFile.ReadRaw();
  try {
    return SaveFile::Decode(raw);
  } catch (const JsonError& error) {
    log::Warning("System.Exception :{}", error.what());
    FirebaseServiceController::Instance()->LogErrorDeserializeData(raw, error.what());
    kSaveFile.SetAside();
    return std::nullopt;
  }
}

bool DataController::CheckDataValid(const GameData& saved) {
  const bool hasItems = !saved.IIDOnBoard.empty();
  if (!hasItems) FirebaseServiceController::Instance()->LogErrorBoard();
  if (saved.Level == 0) FirebaseServiceController::Instance()->LogEvent("LevelEqual0");
  if (hasItems && saved.Level >= std::max(1, KeptLevel())) return true;
  log::Warning("data is invalid");
  kSaveFile.SetAside();
  return false;
}

bool DataController::TryPutInPlace(GameData record, const SaveFile& from) {
  try {
    PutInPlace(std::move(record));
    return true;
  } catch (const std::exception& error) {
    log::Error("The game in {} cannot be resumed: {}", from.Name(), error.what());
    from.SetAside();
    return false;
  }
}

void DataController::PutInPlace(GameData record) {
  SetGameData(std::move(record));
  // Another clock may have stood still more or less than this one. This one's own lag has counted every line
  // since the record was written, where the record's has not.
  const GlobalTimer& clock = *GlobalTimer::Instance();
  if (gameData.GameClockLag != GameData::kNone && gameData.GameClockID != clock.ClockID()) {
    MoveGameClockStamps(gameData, GlobalTimer::BoundLag(gameData.GameClockLag) - clock.Lag());
  }
  gameData.GameClockID = clock.ClockID();
  gameData.GameClockLag = clock.Lag();
  BringStampsBack(gameData, ToolHelper::ConvertToUnixTimeNow(), GameNow());
  CurrentBoard = IsDoneTutorial(kSecondBoardTutorial) ? 1 : 0;
  CatchUpEnergy();
  ReSetListGameCurrentTasks();
  ReCheckGameTask();
  DailyTasksManager& orders = *DailyTasksManager::Instance();
  orders.SetUpListItemTaskRequiredType();
  // By the record's own time: the day on which its daily orders, missions and purchases were counted.
  if (ToolHelper::IsPassNextDay(gameData.SaveTime)) {
    StartNewDay();
    return;
  }
  if (gameData.ListCurrentDailyTasks.empty()) {
    orders.ResetDailyTask();
  } else {
    orders.CheckDailyTaskTimeOut();
  }
  if (gameData.ListDailyMission.empty()) ResetDailyMissions();
}

void DataController::ResetGameDataFromBackUp() {
  std::optional<GameData> backUp = ReadBackUp();
  if (!backUp || !TryPutInPlace(std::move(*backUp), kBackUpFile)) {
    ResetData();
    return;
  }
  SaveAsFreshStart();
}

void DataController::ResetData() {
  const PlayerLevelData* firstLevel = GetPlayerLevelData(1);
  if (!firstLevel) throw std::runtime_error("the level table has no level 1");

  GameData game(GameTables::FirstCurrencies());
  game.IIDOnBoard = GameTables::FirstBoard(0);
  game.IIDOnBoard1 = GameTables::FirstBoard(1);
  game.CurrentTasks = firstLevel->TaskRequire;
  game.ListInitItemIDs = GameTables::FirstDrops();
  SetGameData(std::move(game));

  ReSetListGameCurrentTasks();
  AddGem(kWelcomeGems);
  AddGold(kWelcomeGold);
  DailyTasksManager::Instance()->ResetDailyTask();
  ResetDailyMissions();
  SaveAsFreshStart();
}

void DataController::AdoptRecord(GameData record) {
  PutInPlace(std::move(record));
  if (auto decor = DecorationDataController::Instance()) decor->LoadData();
  // The kept level follows the record, so that the next launch does not take it for a damaged one. The
  // comparison that chose the record marks its account afterwards.
  SaveAsFreshStart();
}

void DataController::OnResetLevel91() {
  log::Info("{}", AssetPath(kPreparedSave));
  try {
    GameData prepared = SaveFile::Decode(ReadAsset(kPreparedSave).value_or(""));
    if (prepared.IIDOnBoard.empty() || prepared.Level <= 0) throw JsonError("it holds no game");
    PutInPlace(std::move(prepared));
  } catch (const JsonError& error) {
    log::Error("Failed to load file: {}", error.what());
    return;
  }
  log::Info("Use remote");
  SaveAsFreshStart();
  if (auto scenes = SceneController::Instance()) scenes->ForceLoadScene("Reset", true, false);
}

}  // namespace mg
