/*
 * Tracks which tasks are current, done or ready to finish, and what they mean for the level. A
 * current task is held twice: its ID in gameData.CurrentTasks, which is saved, and a pointer to
 * its table row in ListGameCurrentTasks, which is rebuilt from those IDs. MakeCurrent adds to both
 * and OnFinishTask removes from both. A record newly put in place goes through
 * ReSetListGameCurrentTasks and then ReCheckGameTask, which adds the level's tasks that are
 * neither done nor current.
 */
#include <algorithm>

#include "board/game_play_controller.h"
#include "core/data/data_controller.h"
#include "core/data/game_tables.h"
#include "core/helpers/lists.h"
#include "engine/base/log.h"
#include "engine/host/prefs.h"
#include "meta/orders/daily_tasks_manager.h"
#include "services/firebase/firebase_service_controller.h"

namespace mg {
namespace {

constexpr float kMarkItemsDelay = 0.1f;

}  // namespace

// The daily tasks go with the old level. If the list is still empty at a load on the same day,
// PutInPlace has it filled again.
void DataController::SetLevel(int value) {
  gameData.Level = value;
  gameData.ListCurrentDailyTasks.clear();
}

const GameTask* DataController::GetGameTaskData(const std::string& GameTaskID) const {
  return tables_->ListGameTasks.Find(GameTaskID);
}

// Null also for a task that the table has but that is not current.
const GameTask* DataController::GetCurrentTaskData(const std::string& GameTaskID) const {
  const auto found = std::ranges::find(ListGameCurrentTasks, GameTaskID, &GameTask::TaskID);
  return found == ListGameCurrentTasks.end() ? nullptr : *found;
}

// Changes the saved half only; MakeCurrent adds the matching pointer.
void DataController::AddGameDataCurrentTask(const std::string& TaskID) {
  gameData.CurrentTasks.push_back(TaskID);
}

bool DataController::IsDoneTask(const std::string& TaskID) const {
  return Contains(gameData.DoneTasks, TaskID);
}

void DataController::ReSetListGameCurrentTasks() {
  ListGameCurrentTasks.clear();
  // The IDs are moved out first because MakeCurrent appends each one to CurrentTasks again.
  // Walking the list itself would grow it during the loop and double its entries.
  for (const std::string& id : std::exchange(gameData.CurrentTasks, {})) {
    // A repair of the record, as after a change of the remote task table, and no fault of the game.
    if (!GetGameTaskData(id)) {
      log::Warning("Dropping the task {}, which the task table does not have", id);
      continue;
    }
    MakeCurrent(id);
  }
  Prefs::Save();
  CheckCanDropBubble();
}

void DataController::ReCheckGameTask() {
  if (const PlayerLevelData* level = GetPlayerLevelData(Level())) {
    for (const std::string& id : level->TaskRequire) {
      if (!IsDoneTask(id) && !Contains(gameData.CurrentTasks, id)) MakeCurrent(id);
    }
  }
  CheckCanDropBubble();
  DailyTasksManager::Instance()->CheckNewDailyUnlock();
  // The board is looked up when the delay ends, not now, as it may have come or gone by then.
  After(RealSeconds(kMarkItemsDelay), [] {
    if (auto board = GamePlayController::Instance()) board->CheckItemOnBoardTask();
  });
}

void DataController::MakeCurrent(const std::string& taskId) {
  const GameTask* task = GetGameTaskData(taskId);
  if (!task) {
    log::Error("Dropping the task {}, which the task table does not have", taskId);
    return;
  }
  AddGameDataCurrentTask(taskId);
  ListGameCurrentTasks.push_back(task);
  FirebaseServiceController::Instance()->LogEventTaskStart(taskId);
}

bool DataController::IsCompleteTask(const std::string& ID) {
  const GameTask* task = GetCurrentTaskData(ID);
  if (!task || IsDoneTask(ID) || !IsUnlocked(*task)) return false;
  if (task->CompleteCondition.empty()) return true;

  const auto isOwned = [this](const KeyValue& need) { return CountItem(need.Key) >= need.GetValueToInt(); };
  // Needs for the same item are summed first: entries of 1 and 2 call for 3 items, where testing
  // each alone would pass with 2.
  if (!std::ranges::all_of(SumByKey(task->CompleteCondition), isOwned)) {
    RemoveCheckFADoneTasks(ID);
    return false;
  }
  AddOnce(gameData.CheckFADoneTasks, ID);
  return true;
}

bool DataController::IsUnlocked(const GameTask& task) const {
  // A requirement with a key other than these two counts as met.
  const auto isMet = [this](const KeyValue& requirement) {
    if (requirement.Key == GameTask::kRequiresTask) return IsDoneTask(requirement.Value);
    return requirement.Key != GameTask::kRequiresLevel || Level() >= requirement.GetValueToInt();
  };
  return !task.HasUnlockRequirements() || std::ranges::all_of(task.UnlockRequirements, isMet);
}

void DataController::RemoveCheckFADoneTasks(const std::string& TaskID) {
  RemoveFirst(gameData.CheckFADoneTasks, TaskID);
}

void DataController::OnFinishTask(const GameTask& gameTask) {
  const std::string& id = gameTask.TaskID;
  RemoveFirst(ListGameCurrentTasks, GetCurrentTaskData(id));
  RemoveFirst(gameData.CurrentTasks, id);
  // Must come before ReCheckGameTask. The ID has just left CurrentTasks, so if it were not yet
  // among the done tasks, a task of this level would be made current again.
  gameData.DoneTasks.push_back(id);
  ReCheckGameTask();
  RemoveCheckFADoneTasks(id);
  DailyTasksManager::Instance()->SetUpListItemTaskRequiredType();
}

// Locked tasks count too, since IsUnlocked is not asked.
bool DataController::TaskConditionContainItem(const std::string& itemID) const {
  return std::ranges::any_of(ListGameCurrentTasks,
                             [&](const GameTask* task) { return task->AsksFor(itemID); });
}

// 3 of 4 required tasks done give 0.75. A level that requires none counts as complete, which also
// avoids dividing by zero.
float DataController::GetTaskLevelProgress() {
  const PlayerLevelData* level = GetPlayerLevelData(Level());
  if (!level) return 0;
  if (level->TaskRequire.empty()) return 1;
  const auto done =
      std::ranges::count_if(level->TaskRequire, [this](const auto& id) { return IsDoneTask(id); });
  return static_cast<float>(done) / static_cast<float>(level->TaskRequire.size());
}

// Experience alone decides here, not the tasks; a level without a table row cannot be left.
bool DataController::CanLevelUp() {
  const PlayerLevelData* level = GetPlayerLevelData(Level());
  return level && EXP() >= level->Exp;
}

const PlayerLevelData* DataController::GetPlayerLevelData(int Level) {
  return tables_->PlayerLevelDatas().Find(Level);
}

const MilestonesData* DataController::GetCurrentMilestonesData() const {
  return tables_->MilestonesDatas.Find(gameData.Day);
}

bool DataController::IsDoneTutorial(const std::string& TutID) const {
  return Contains(gameData.Tutorials, TutID);
}

void DataController::AddDoneTutorial(const std::string& tutID) {
  if (AddOnce(gameData.Tutorials, tutID)) SaveData(false);
}

}  // namespace mg
