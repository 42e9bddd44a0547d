#include "tools/prepare/prepared_save.h"

#include <unistd.h>

#include <filesystem>

#include "core/data/save_file.h"
#include "engine/host/data_folder.h"
#include "tools/drive/bot.h"
#include "tools/drive/driver.h"

namespace mg {
namespace {

constexpr uint64_t kSeed = 91;
// A morning, so that the first sitting of whoever loads it is a long one.
const DateTime kStart(2027, 3, 1, 9);

}  // namespace

std::string PlayPreparedSave(int level) {
  std::string folder = (std::filesystem::temp_directory_path() / "marigold-prepare-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
  std::optional<std::string> save;
  try {
    {
      // Quitting, as closing the window does, writes the save.
      Driver driver(HostOptions{.dataFolder = folder, .flushWrites = false, .seed = kSeed, .now = kStart});
      Bot(driver).Play(level);
    }
    save = ReadFile(folder + "/" + std::string(kSaveFile.Name()));
  } catch (...) {
    std::filesystem::remove_all(folder);
    throw;
  }
  std::filesystem::remove_all(folder);
  if (!save) throw std::runtime_error("the game wrote no save");
  return *save;
}

}  // namespace mg
