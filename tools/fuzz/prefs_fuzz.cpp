// The preferences file as a launch finds it, beside the save of a player well into the story. Any content
// loads or is set aside, and what loads is kept. The game then loads on it and is played for a minute by
// touch, with a visit to the shop, as the save's target plays. Whatever the file, the player's save loads
// unless the file keeps a higher level that the game has; what is played logs no error, takes nothing from
// the wallet that it does not charge, and leaves no currency below zero and no two items on one cell.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/prefs.h"
#include "tools/drive/driver.h"
#include "tools/fuzz/fuzz_host.h"
#include "tools/fuzz/minute_of_play.h"
#include "tools/fuzz/value_change.h"

namespace mg {
namespace {

constexpr std::string_view kFile = "prefs.json";
// The save of a new game that the driver's bot has played well into the story, shipped for the developers.
constexpr std::string_view kPlayedSave = "data.dat";
constexpr char kKeptLevel[] = "CURRENT_PLAYER_LEVEL";
constexpr std::string_view kNoAppOpenAd = "App open ad is not ready yet.";

HostOptions Options() {
  return {.dataFolder = fuzz::RunFolder(), .flushWrites = false, .seed = 1, .now = DateTime(2027, 3, 1, 10)};
}

// Writes the save and the file into an empty data folder; answers the save's level.
int Prepare(std::string_view prefs) {
  std::filesystem::remove_all(fuzz::RunFolder());
  std::filesystem::create_directories(fuzz::RunFolder());
  Host writer(Options());
  const std::optional<std::string> save = ReadAsset(kPlayedSave);
  if (!save || !writer.Data().Write(kSaveFile.Name(), *save)) fuzz::Fail("cannot write the save");
  if (!writer.Data().Write(kFile, prefs)) fuzz::Fail("cannot write the file");
  return SaveFile::Decode(*save).Level;
}

// Answers the level that the file keeps as the highest one saved, when it loads.
int CheckRead(std::string_view prefs) {
  const Host reader(Options());
  DataFolder& folder = Host::Current().Data();
  const bool setAside = !folder.Exists(kFile);
  if (setAside == !folder.Exists(std::string(kFile) + ".damaged"))
    fuzz::Fail("the file is both kept and set aside");
  if (!setAside && folder.Read(kFile) != std::string(prefs)) fuzz::Fail("an unchanged file was rewritten");
  return Prefs::GetInt(kKeptLevel, 1);
}

}  // namespace
}  // namespace mg

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return mg::fuzz::ChangeOneValue(data, size, maxSize, seed, 0);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace mg;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Unloading the OpenGL drivers leaks, which would be taken for a leak of the game's.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  log::SetPrintedLevel(log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mg;
  const std::string_view prefs = fuzz::Bytes(data, size);
  const int savedLevel = Prepare(prefs);
  const int keptLevel = CheckRead(prefs);

  Driver driver(Options());
  if (!driver.WaitUntil([] { return Data().isInitData && fuzz::HasLoaded(scene::kDecoration); }, 20)) {
    fuzz::Fail("the game does not load");
  }
  // A save below the highest level saved counts as an older one, which gives way to the backup or a new
  // game; the game reaches the story's end and no further.
  const bool mayGiveWay = keptLevel > savedLevel && keptLevel <= GameData::kLastLevel;
  if (Data().Level() != savedLevel && !mayGiveWay) fuzz::Fail("the player's save gave way");
  fuzz::CheckPlayable(Data().GetGameData());
  fuzz::PlayAMinute(driver);
  fuzz::VisitShop(driver);
  fuzz::CheckPlayable(Data().GetGameData());
  // A player who has paid is shown no app-open ad, which the game reports as an error of its own.
  std::vector<std::string> errors = driver.Errors();
  std::erase_if(errors, [](const std::string& line) { return line.ends_with(kNoAppOpenAd); });
  if (!errors.empty()) fuzz::Fail(errors.front());
  return 0;
}
