// The whole load of a save, as a launch does it (the input is the JSON of data.dat, before scrambling), and
// then a minute of play on it by touch: merges, generator taps, the storage in and out, a serve, the queue,
// energy bought with gems and the task list. Whatever the file, the game that loads has a level, a board
// with at most one item a cell and no currency below zero, and nothing played on it logs an error or puts
// two items on one cell.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/helpers/utils.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/settings.h"
#include "tools/drive/driver.h"
#include "tools/fuzz/fuzz_host.h"
#include "tools/fuzz/minute_of_play.h"
#include "tools/fuzz/value_change.h"

namespace mg {
namespace {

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

}  // namespace
}  // namespace mg

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return mg::fuzz::ChangeOneValue(data, size, maxSize, seed, 0, mg::fuzz::Change::NumberToExtreme);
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
  if (!driver.WaitUntil([] { return Data().isInitData && fuzz::HasLoaded(scene::kDecoration); }, 20)) {
    fuzz::Fail("the game does not load");
  }
  fuzz::CheckPlayable(Data().GetGameData());
  fuzz::PlayAMinute(driver);
  fuzz::CheckPlayable(Data().GetGameData());
  if (const std::vector<std::string> errors = driver.Errors(); !errors.empty()) fuzz::Fail(errors.front());
  return 0;
}
