// The whole load of a save, as a launch does it: the record read from data.dat (the input is its JSON, before
// scrambling), checked, caught up with the clock and mended. Whatever the file, the game that loads has a
// level, a board with at most one item a cell, and no currency below zero.
#include <vector>

#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/helpers/utils.h"
#include "engine/host/settings.h"
#include "tools/fuzz/fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mg;
  fuzz::BootCore();
  DataFolder& folder = Host::Current().Data();
  for (const std::string& name : folder.List()) {
    if (name.starts_with("data")) folder.Remove(name);
  }
  folder.Write(kSaveFile.Name(),
               Utils::XOROperator(std::string(fuzz::Bytes(data, size)), Settings::GetString("save.key")));
  Data().LoadLocalData();
  const GameData& game = Data().GetGameData();
  if (game.Level < 1) fuzz::Fail("a game below level 1");
  if (game.IIDOnBoard.empty()) fuzz::Fail("a game with nothing on its board");
  for (const Collectible& currency : game.collectibles) {
    if (currency.amount < 0) fuzz::Fail("a currency below zero");
  }
  for (const ItemList* board : {&game.IIDOnBoard, &game.IIDOnBoard1}) {
    std::vector<bool> taken(Point::kCellCount);
    for (const ItemPtr& item : *board) {
      if (!item->Point.IsOnGrid() || taken[item->Point.ToArrayIndex()]) fuzz::Fail("an item with no cell");
      taken[item->Point.ToArrayIndex()] = true;
    }
  }
  return 0;
}
