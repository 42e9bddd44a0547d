// The data behind the restaurant's renovation: the shipped furniture table, the skin states of every piece in
// the save, and the two ways that bring the player from a task to the restaurant to show its furniture.
// Applying a skin writes the save; nothing else here does.
#pragma once

#include <vector>

#include "core/bus/message.h"
#include "core/records/decoration_state.h"
#include "engine/data/record.h"
#include "engine/scene/node.h"

namespace mg {

struct GameTask;
struct PlayerLevelData;
class TaskDetailPanel;

// "decoration_data": one row per piece of furniture.
struct DecorationData {
  int id = 0;                   // The hundreds digit is the restaurant area.
  std::vector<int> skinPrices;  // Gold, by skin; 0 or less is free. Skin 0 is the worn look.
  std::vector<int> currencies;  // Read and not used.

  int SkinCount() const { return static_cast<int>(skinPrices.size()); }
  int Price(int skin) const { return skin >= 0 && skin < SkinCount() ? skinPrices[skin] : 0; }

  RECORD(id, skinPrices, currencies)
};

// A renovated look of the piece that is not owned yet and could be taken now, being free or within `gold`:
// what the renovate bubble's red mark stands for.
bool HasLookToTake(const DecorationState& state, const DecorationData& row, int gold);

struct DecorationCollection {
  std::vector<DecorationData> decorationsCollection;
  RECORD(decorationsCollection)
};

class DecorationDataController : public Singleton<DecorationDataController>, public IMessageHandle {
 public:
  static constexpr char FIRST_DECOR[] = "first_decor";
  static constexpr char REDECOR[] = "redecor";
  static constexpr const char* kTaskDetailAsset = "TaskDetailCanvas";

  bool waitForLoading = false;
  DecorationCollection dataDecorationCollection;
  // The input blocker shown while a task's popup is on its way, and where it goes (the active scene when
  // unset).
  Template<> blockCanvas;
  Ref<Node> blockContainer;
  // Opens the popup of a task. Its default is TaskDetailPanel::Spawn; it throws when the popup cannot be
  // made.
  std::function<TaskDetailPanel&(const GameTask&)> taskDetailTemplate;

  // Parses the table and gives the save a state for each row that has none.
  void LoadData();
  DecorationState* GetDecorationState(int furnitureId);
  // For an id that is not in the table, its first row.
  const DecorationData& GetDecorationData(int furnitureId) const;
  // Back to the states of a new piece; the caller writes the save.
  void UnlockDecoration(int furnitureId);
  // Applies the skin, tells the furniture, writes the save with an upload and tracks the choice.
  void SetDecorationSkin(int furnitureId, int skin, bool isTaskDecoration);
  // The level-up's renovation: resets the piece that the finished level names and applies its skin, which
  // writes the save. Call it once the new level and its rewards are in the record, so that all of them reach
  // the save together. Answers the piece whose skin choice should open (one of more than two skins), or 0.
  int RenovateForLevel(const PlayerLevelData& finished);
  int GetActiveRestaurant();
  // Takes the player to the restaurant, shows the task's furniture and opens the task's popup.
  void ShowTaskDetail(const GameTask& task);
  // Takes the player to the restaurant and shows the furniture of the current level.
  void FocusTask(const GameTask& task);

  void Handle(const Message& message) override;

 private:
  void OnRegistration() override;
  void Start() override;
  Routine ShowTaskDetailRoutine(const GameTask* task);
  Routine FocusTaskRoutine();
  Routine GoToRestaurant();
  void TrackChoice(int furnitureId, int skin);
};

// The furniture named by a "area_furniture[_skin]" reference: its id, and its skin or -1. Id 0 when the text
// names none.
struct FurnitureReference {
  int furnitureId = 0;
  int skin = -1;
};
FurnitureReference ParseFurnitureReference(std::string_view funitureId);

}  // namespace mg
