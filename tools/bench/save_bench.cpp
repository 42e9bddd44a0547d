// Writing a late-game save, the flush to disk included. The budget is 3 ms: the game saves during play.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/data/save_file.h"
#include "core/records/item_data_base.h"
#include "engine/host/host.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

constexpr int kStoredItems = 40;
constexpr int kFurniturePieces = 168;
constexpr double kLateStamp = 857210400.123456;

// Both boards, the inventory and the queue full, every task done and every item discovered.
GameData LateGame() {
  GameData data;
  const auto items = ParseShippedTable<std::vector<ItemDataBase>>("Item_Data");
  size_t next = 0;
  const auto fill = [&](ItemList& list, int count) {
    for (int cell = 0; cell < count; ++cell) {
      const ItemDataBase& row = items[next++ % items.size()];
      IngameItemData& item = *list.emplace_back(NewItem(row.ID, Point(cell)));
      item.DropItemPoint = row.DropItemPoint;
      item.DropItemTimeStamp = kLateStamp;
    }
  };
  fill(data.IIDOnBoard, Point::kCellCount);
  fill(data.IIDOnBoard1, Point::kCellCount);
  fill(data.IIDInInventory, kStoredItems);
  fill(data.ListItemInQueue, kStoredItems);

  for (const GameTask& task : ParseShippedTable<std::vector<GameTask>>("task_data")) {
    data.DoneTasks.push_back(task.TaskID);
  }
  for (const ItemDataBase& row : items) {
    data.ListDiscoveryID.push_back(row.ID);
    AddToCount(data.CurrentUnlockItemLevel, std::to_string(row.ItemTypeID));
  }
  for (int id = 0; id < kFurniturePieces; ++id) data.decorationStates.push_back({id, {0, 0, 0, 1}});
  return data;
}

void WriteLateGameSave(benchmark::State& state) {
  // Beside the program, since the system's temporary folder may be memory and make the flush free.
  const std::string folder = AssetPath(fmt::format("../bench-data-{}", getpid()));
  {
    const Host host({.dataFolder = folder});
    const GameData data = LateGame();
    for (auto _ : state) {
      if (!kSaveFile.Write(data)) state.SkipWithError("the save was not written");
    }
    state.counters["bytes"] = static_cast<double>(kSaveFile.ReadRaw().size());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(WriteLateGameSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace mg
