// The save record as the loader reads it (the JSON under the scrambling). A record that reads must write
// out and read back to the same text, or a save would drift from launch to launch.
#include "core/records/game_data.h"
#include "tools/fuzz/fuzz_host.h"
#include "tools/fuzz/value_change.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return mg::fuzz::ChangeOneValue(data, size, maxSize, seed, 0, mg::fuzz::Change::NumberToExtreme);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mg;
  fuzz::TheHost();
  std::string written;
  try {
    written = GameDataToJson(GameDataFromJson(fuzz::Bytes(data, size)));
  } catch (const JsonError&) {
    return 0;
  }
  try {
    if (GameDataToJson(GameDataFromJson(written)) != written) fuzz::Fail("the save changes when read back");
  } catch (const JsonError& error) {
    fuzz::Fail(error.what());
  }
  return 0;
}
