/*
 * Keeps the save's furniture states in step with the shipped table, changes them, and leads the
 * player from a task to its furniture. LoadData comes first, since the lookups need its rows and
 * states. A skin is applied through SetDecorationSkin, which changes the state, then tells
 * listeners, saves and tracks. Both task routes wait in GoToRestaurant and then broadcast the
 * piece to show; the popup route also waits on waitForLoading, which Handle clears when loading is
 * reported complete.
 */
#include "meta/decoration/decoration_data_controller.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/records/number_text.h"
#include "core/records/table_rows.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "meta/tasks/task_detail_panel.h"
#include "services/api/api_controller.h"
#include "services/firebase/parse_table.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr double kCheckSeconds = 0.1;
constexpr double kPopupDelaySeconds = 0.5;

bool InRestaurant() { return ActiveScene().name == scene::kDecoration; }

// Swallows every touch until it goes.
Node& BuildInputBlocker(Node& parent) {
  Node& blocker = parent.AddChild("InputBlocker").Fill().SetSorting(layer::kPopup);
  blocker.hittable = true;
  return blocker;
}

}  // namespace

// "1_101_2" gives piece 101 with skin 2, and "1_101" gives piece 101 with skin -1. The leading
// area number is dropped here; GetActiveRestaurant reads it.
FurnitureReference ParseFurnitureReference(std::string_view funitureId) {
  const std::vector<int> parts = SplitNumbers(funitureId);
  if (parts.size() < 2) return {};
  return {parts[1], parts.size() > 2 ? parts[2] : -1};
}

void DecorationDataController::OnRegistration() {
  blockCanvas = BuildInputBlocker;
  taskDetailTemplate = TaskDetailPanel::Spawn;
}

void DecorationDataController::Start() {
  After(NextFrame(), [this] { Subscribe(*this, {Msg::OnLoadingCompleted}); });
}

void DecorationDataController::Handle(const Message&) { waitForLoading = false; }

void DecorationDataController::LoadData() {
  dataDecorationCollection = ParseShippedTable<DecorationCollection>("decoration_data");
  std::vector<DecorationState>& states = Data().GetGameData().decorationStates;
  // Only ids new to the save are added, so a piece the player already has keeps its states even if
  // its prices changed.
  for (const DecorationData& row : dataDecorationCollection.decorationsCollection) {
    if (!GetDecorationState(row.id)) states.emplace_back(row.id, row.skinPrices);
  }
}

// The pointer leads into the save's vector, which LoadData may grow and so move; look it up again
// rather than keep it. Null for an unknown id.
DecorationState* DecorationDataController::GetDecorationState(int furnitureId) {
  for (DecorationState& state : Data().GetGameData().decorationStates) {
    if (state.id == furnitureId) return &state;
  }
  return nullptr;
}

// An empty table has no first row to fall back on, and at() then throws.
const DecorationData& DecorationDataController::GetDecorationData(int furnitureId) const {
  const auto& rows = dataDecorationCollection.decorationsCollection;
  const auto found = std::ranges::find(rows, furnitureId, &DecorationData::id);
  return found == rows.end() ? rows.at(0) : *found;
}

void DecorationDataController::UnlockDecoration(int furnitureId) {
  DecorationState* state = GetDecorationState(furnitureId);
  if (!state) return;
  const DecorationData& row = GetDecorationData(furnitureId);
  // With prices 0, 200 and 300, skin 0 becomes owned and skins 1 and 2 locked, even if they were
  // owned before. A skin beyond the price list has price 0 and so becomes owned.
  for (int skin = 0; skin < std::ssize(state->skins); ++skin)
    state->skins[skin] = row.Price(skin) > 0 ? DecorationState::kLocked : DecorationState::kOwned;
}

void DecorationDataController::SetDecorationSkin(int furnitureId, int skin, bool isTaskDecoration) {
  DecorationState* state = GetDecorationState(furnitureId);
  if (!state) return;
  state->SetSkin(skin);
  // Sent after the state has changed, so a listener that looks the piece up finds the new skin.
  Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{furnitureId, skin, true, isTaskDecoration});
  Data().SaveData(true);
  TrackChoice(furnitureId, skin);
}

// The first choice for a piece is sent as "complete", and each other skin once as "reselect". For
// piece 101, skin 2 sends "1_101_2" as complete, then skin 1 sends a reselect, and going back to
// skin 2 sends nothing, as its key already holds 2.
void DecorationDataController::TrackChoice(int furnitureId, int skin) {
  const std::string firstKey = fmt::format("{}{}", FIRST_DECOR, furnitureId);
  const std::string againKey = fmt::format("{}{}{}", REDECOR, furnitureId, skin);
  std::string value = "complete";
  if (Prefs::HasKey(firstKey)) {
    if (Prefs::GetInt(againKey, -1) == skin) return;
    value = "reselect";
  } else {
    Prefs::SetString(firstKey, "");
  }
  // Noted whether or not there is an API to tell, so a choice made without one is not sent later.
  Prefs::SetInt(againKey, skin);
  if (auto api = APIController::Instance())
    api->TrackFirstChoice(FirstChoiceTracking(fmt::format("1_{}_{}", furnitureId, skin), value));
}

int DecorationDataController::RenovateForLevel(const PlayerLevelData& finished) {
  const FurnitureReference reference = ParseFurnitureReference(finished.FunitureID);
  if (!reference.furnitureId) return 0;
  // Must come before the skin is applied, or it would lock the priced skin just given. When the
  // reference names no skin, this reset stays in memory and is not saved here.
  UnlockDecoration(reference.furnitureId);
  if (reference.skin < 0) return 0;
  SetDecorationSkin(reference.furnitureId, reference.skin, false);
  const DecorationState* state = GetDecorationState(reference.furnitureId);
  return state && state->skins.size() > 2 ? reference.furnitureId : 0;
}

int DecorationDataController::GetActiveRestaurant() {
  const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
  const std::vector<int> parts = level ? SplitNumbers(level->FunitureID) : std::vector<int>{};
  // Areas count from 1 in the data and from 0 here: "3_301" gives 2. No level, no numbers or an
  // area below 1 gives 0.
  return parts.empty() ? 0 : std::max(parts[0] - 1, 0);
}

// The routine keeps a pointer to the task over many frames, so the task must live until its popup
// has been opened.
void DecorationDataController::ShowTaskDetail(const GameTask& task) {
  StartRoutine(ShowTaskDetailRoutine(&task));
}

void DecorationDataController::FocusTask(const GameTask&) { StartRoutine(FocusTaskRoutine()); }

Routine DecorationDataController::GoToRestaurant() {
  if (InRestaurant()) co_return;
  SceneController::Instance()->LoadScene(scene::kDecoration, true, true);
  while (!InRestaurant()) co_await RealSeconds(kCheckSeconds);
}

Routine DecorationDataController::ShowTaskDetailRoutine(const GameTask* task) {
  waitForLoading = false;
  if (!InRestaurant()) {
    // Raised before the scene change starts: the message may arrive while the scene loads, and
    // raising the flag afterwards would leave the wait below without an end.
    waitForLoading = true;
    co_await GoToRestaurant();
  }
  if (const FurnitureReference furniture = ParseFurnitureReference(task->FunitureID); furniture.furnitureId)
    Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{furniture.furnitureId});

  const Ref<Node> blocker =
      &NodeOf(Instantiate(blockCanvas, blockContainer ? *blockContainer : ActiveScene()));
  // With no loading left to wait for, the half second gives the furniture its moment before the
  // popup covers it. That also holds when the message came during GoToRestaurant.
  if (!waitForLoading) co_await RealSeconds(kPopupDelaySeconds);
  while (waitForLoading) co_await RealSeconds(kCheckSeconds);
  // Whatever becomes of the popup, the blocker must not stay and freeze the screen.
  try {
    taskDetailTemplate(*task);
  } catch (const std::exception& error) {
    log::Error("The popup of task {} cannot be opened: {}", task->TaskID, error.what());
  }
  if (blocker) blocker->Destroy();
}

Routine DecorationDataController::FocusTaskRoutine() {
  co_await GoToRestaurant();
  // Read after the scene change, so it is the level current on arrival that counts.
  const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
  if (!level) co_return;
  if (const FurnitureReference furniture = ParseFurnitureReference(level->FunitureID); furniture.furnitureId)
    Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{furniture.furnitureId});
}

// With skins 1 and 2 locked at 200 and 300, 250 gold answers true through skin 1, and 100 gold
// answers false. A locked look that is free counts whatever the gold.
bool HasLookToTake(const DecorationState& state, const DecorationData& row, int gold) {
  // Look 0 is the worn one, which nobody buys.
  for (int skin = 1; skin < std::ssize(state.skins); ++skin) {
    const int price = row.Price(skin);
    if (state.skins[skin] == DecorationState::kLocked && (price <= 0 || price <= gold)) return true;
  }
  return false;
}

}  // namespace mg
