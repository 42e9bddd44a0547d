// The preferences file as a new game finds it: any content loads or is set aside, and what loads is kept.
#include "engine/host/prefs.h"
#include "tools/fuzz/fuzz_host.h"

namespace {

constexpr std::string_view kFile = "prefs.json";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mg;
  DataFolder& folder = fuzz::TheHost().Data();
  if (!folder.Write(kFile, fuzz::Bytes(data, size))) fuzz::Fail("cannot write the file");
  {
    Prefs prefs(folder);
  }
  const bool setAside = !folder.Exists(kFile);
  if (setAside == !folder.Exists(std::string(kFile) + ".damaged"))
    fuzz::Fail("the file is both kept and set aside");
  if (!setAside && folder.Read(kFile) != std::string(fuzz::Bytes(data, size)))
    fuzz::Fail("an unchanged file was rewritten");
  folder.Remove(std::string(kFile) + ".damaged");
  return 0;
}
