// The whole load of a save, as a launch does it (the input is the JSON of data.dat, before scrambling), and
// then a minute of play on it by touch: merges, generator taps, the storage in and out, a serve, the queue,
// energy bought with gems and the task list. Whatever the file, the game that loads has a level, a board
// with at most one item a cell and no currency below zero, and nothing played on it logs an error or puts
// two items on one cell.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/game_play_controller.h"
#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/helpers/utils.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/settings.h"
#include "tools/drive/driver.h"
#include "tools/fuzz/fuzz_host.h"
#include "tools/fuzz/number_extremes.h"

namespace mg {
namespace {

constexpr double kMinute = 60;
constexpr double kSettle = 0.5;
constexpr int kMostMerges = 4;
constexpr int kTapsPerGenerator = 3;
constexpr int kItemTypeGenerator = 2;
// What closes a popup or a tutorial's step without spending anything.
constexpr const char* kDismissals[] = {"Close", "Skip", "TapHere", "Ok", "Continue", "Claim"};

// Emptied at each input; removed when the run ends.
struct PlayFolder {
  std::string path;

  PlayFolder() {
    path = (std::filesystem::temp_directory_path() / "marigold-fuzz-play-XXXXXX").string();
    if (!mkdtemp(path.data())) fuzz::Fail("cannot make a data folder");
  }
  ~PlayFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  void Empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(entry);
  }
};

bool HasLoaded(const char* scene) {
  const auto scenes = SceneController::Instance();
  return scenes && scenes->currentScene == scene && !scenes->isLoading;
}

std::string CellName(Point point) { return std::to_string(point.X) + "_" + std::to_string(point.Y); }

void CheckRecord(const GameData& game) {
  if (game.Level < 1) fuzz::Fail("a game below level 1");
  if (game.IIDOnBoard.empty()) fuzz::Fail("a game with nothing on its board");
  fuzz::CheckWalletAndBoards(game);
}

// A player's touches, each of which may find nothing to touch: a tutorial or a popup may cover the board.
class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver) {}

  bool Tap(std::string_view name) {
    if (!driver_.CanTap(name)) return false;
    driver_.Tap(name);
    driver_.Wait(kSettle);
    return true;
  }
  void Drag(std::string_view from, std::string_view to) {
    if (!driver_.CanTap(from) || !driver_.CanTap(to)) return;
    driver_.Drag(from, to);
    driver_.Wait(kSettle);
  }
  void Dismiss() {
    for (int round = 0; round < 4; ++round) {
      for (const char* name : kDismissals) Tap(name);
    }
  }

  // A free item onto its like, which may be in a cobweb.
  void MergePairs() {
    Dismiss();
    int merges = 0;
    const ItemList items = Board();
    for (size_t i = 0; i < items.size() && merges < kMostMerges; ++i) {
      if (!items[i]->CanMove() || !items[i]->CanMerge()) continue;
      for (size_t j = 0; j < items.size(); ++j) {
        if (j == i || items[i]->ID != items[j]->ID || !items[j]->CanMerge()) continue;
        Drag(CellName(items[i]->Point), CellName(items[j]->Point));
        ++merges;
        break;
      }
    }
  }
  void TapGenerators() {
    Dismiss();
    for (const ItemPtr& item : Board()) {
      const ItemDataBase* row = Data().GetItemDataBase(item->ID);
      if (!row || row->ItemType != kItemTypeGenerator) continue;
      for (int tap = 0; tap < kTapsPerGenerator; ++tap) Tap(CellName(item->Point));
    }
  }
  void StoreAndTakeOut() {
    Dismiss();
    for (const ItemPtr& item : Board()) {
      if (!item->CanMove()) continue;
      Drag(CellName(item->Point), "Storage");
      break;
    }
    if (Tap("Storage")) {
      Tap("Stored");
      Tap("Close");
    }
  }

 private:
  static ItemList Board() { return Data().GetGameData().Board(Data().CurrentBoard); }

  Driver& driver_;
};

void PlayAMinute(Driver& driver) {
  Player player(driver);
  player.Dismiss();
  if (player.Tap("Tasks")) {
    player.Tap("Finish");
    player.Dismiss();
  }
  player.Tap("Play");
  if (!driver.WaitUntil([] { return HasLoaded(scene::kMerge) && GamePlayController::Instance(); }, 10))
    return;
  driver.Wait(1);
  player.Dismiss();
  player.MergePairs();
  player.TapGenerators();
  player.StoreAndTakeOut();
  player.Tap("Serve");
  player.Tap("Queue");
  player.Dismiss();
  if (player.Tap("Energy")) player.Tap("BuyWithGems");
  player.Dismiss();
  driver.Wait(kMinute / 2);
  player.MergePairs();
  if (player.Tap("Home")) driver.WaitUntil([] { return HasLoaded(scene::kDecoration); }, 10);
  player.Dismiss();
  if (player.Tap("Tasks")) player.Dismiss();
}

}  // namespace
}  // namespace mg

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return mg::fuzz::ChangeANumber(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mg;
  static const bool quiet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    log::SetPrintedLevel(log::Level::Error);
    return true;
  }();
  (void)quiet;
  static const PlayFolder folder;
  folder.Empty();

  HostOptions options;
  options.dataFolder = folder.path;
  options.flushWrites = false;
  options.seed = 1;
  options.now = DateTime(2027, 3, 1, 10);
  {
    // The key comes from the settings, which only a running host has read.
    const Host keys(options);
    Host::Current().Data().Write(kSaveFile.Name(), Utils::XOROperator(std::string(fuzz::Bytes(data, size)),
                                                                      Settings::GetString("save.key")));
  }
  Driver driver(options);
  if (!driver.WaitUntil([] { return Data().isInitData && HasLoaded(scene::kDecoration); }, 20)) {
    fuzz::Fail("the game does not load");
  }
  CheckRecord(Data().GetGameData());
  PlayAMinute(driver);
  CheckRecord(Data().GetGameData());
  if (const std::vector<std::string> errors = driver.Errors(); !errors.empty()) fuzz::Fail(errors.front());
  return 0;
}
