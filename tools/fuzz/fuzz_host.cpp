/*
 * Sets up the one host, and on request the game's core, that fuzz targets share, and holds the
 * checks they make on a save. RunFolder, TheHost and BootCore each build their part on first use
 * and hand back the same one afterwards, each calling the one it depends on. State therefore
 * carries over from one input to the next, and a target must reset what it relies on.
 */
#include "tools/fuzz/fuzz_host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/core_services.h"
#include "core/data/data_controller.h"
#include "core/records/game_data.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "platform/sandbox/sandbox_analytics.h"
#include "platform/sandbox/sandbox_attribution.h"
#include "platform/sandbox/sandbox_remote_config.h"

namespace mg::fuzz {

namespace {

// Made before the host, it outlives it.
struct TemporaryFolder {
  std::string path;
  ~TemporaryFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of a destructor. The path
    // is empty if no folder was ever asked for.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& RunFolder() {
  static TemporaryFolder folder;
  if (folder.path.empty()) {
    folder.path = (std::filesystem::temp_directory_path() / "marigold-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, so the path is final only after
    // this call.
    if (!mkdtemp(folder.path.data())) Fail("cannot make a data folder");
  }
  return folder.path;
}

Host& TheHost() {
  static std::optional<Host> host;
  if (!host) {
    log::SetPrintedLevel(log::Level::Error);
    HostOptions options;
    options.dataFolder = RunFolder();
    options.flushWrites = false;
    // A fixed seed gives each run the same starting point for the host's random numbers.
    options.seed = 1;
    host.emplace(options);
  }
  return *host;
}

void BootCore() {
  static std::optional<Stage> stage;
  if (stage) return;
  Host& host = TheHost();
  host.Provide<RemoteConfig>(std::make_unique<SandboxRemoteConfig>());
  host.Provide<Analytics>(std::make_unique<SandboxAnalytics>());
  host.Provide<Attribution>(std::make_unique<SandboxAttribution>());
  stage.emplace();
  AddCoreServices(stage->Persistent());
  stage->Settle();
  // Loading may take several frames. The loop stops at the first one that finds the data ready and
  // gives up after ten.
  for (int frame = 0; frame < 10 && !Data().isInitData; ++frame) stage->Step(0);
  if (!Data().isInitData) Fail("the game's data does not load");
}

std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void Fail(std::string_view what) {
  // A string_view need not end in a null character, hence the explicit length.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
  // Aborting runs no static destructors, so the folder from RunFolder stays on disk after a
  // failure.
  std::abort();
}

void CheckWalletAndBoards(const GameData& game) {
  for (const Collectible& currency : game.collectibles) {
    if (currency.amount < 0) Fail("a currency below zero");
  }
  for (const ItemList* board : {&game.IIDOnBoard, &game.IIDOnBoard1}) {
    std::vector<bool> taken(Point::kCellCount);
    for (const ItemPtr& item : *board) {
      // IsOnGrid must be asked first, as it guards the index into `taken`. An item off the grid
      // fails with the same message.
      if (!item->Point.IsOnGrid() || taken[item->Point.ToArrayIndex()]) Fail("two items on one cell");
      taken[item->Point.ToArrayIndex()] = true;
    }
  }
}

void CheckPlayable(const GameData& game) {
  if (game.Level < 1) Fail("a game below level 1");
  // Only the first board must hold something; IIDOnBoard1 may be empty.
  if (game.IIDOnBoard.empty()) Fail("a game with nothing on its board");
  CheckWalletAndBoards(game);
}

}  // namespace mg::fuzz
