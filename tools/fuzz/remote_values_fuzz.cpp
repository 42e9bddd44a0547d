// The remote configuration's plain values, the ones that are not tables: the seconds between interstitials,
// the gift code switch and the list of test devices. The first byte picks the key; the rest is its text, as
// the service hands it over. Whatever the text, the game reads a usable value.
#include <memory>

#include "platform/remote_config.h"
#include "services/firebase/firebase_service_controller.h"
#include "tools/fuzz/fuzz_host.h"

namespace {

using namespace mg;

// Answers every key with the text under test.
class OneValue : public RemoteConfig {
 public:
  std::string key;
  std::string text;

  void CheckDependencies(std::function<void(Dependencies)>) override {}
  void Fetch(std::function<void(FetchResult)>) override {}
  void Activate(std::function<void()>) override {}
  std::string GetText(std::string_view asked) const override { return asked == key ? text : std::string(); }
};

OneValue& Values() {
  static OneValue& values = []() -> OneValue& {
    fuzz::BootCore();
    return fuzz::TheHost().Provide<RemoteConfig>(std::make_unique<OneValue>());
  }();
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  OneValue& values = Values();
  const FirebaseServiceController& remote = *FirebaseServiceController::Instance();
  values.text = std::string(fuzz::Bytes(data + 1, size - 1));
  switch (data[0] % 3) {
    case 0: {
      values.key = "Time_Show_Ads";
      if (remote.GetNumberMaxShowAds() <= 0) fuzz::Fail("interstitials with no time between them");
      break;
    }
    case 1:
      values.key = "EnableGiftCodeIOS";
      if (remote.GetEnableGiftCodeIOS() != (values.text == "1")) fuzz::Fail("the switch reads otherwise");
      break;
    default:
      values.key = "test_ids";
      remote.GetPlayTestIds();
      remote.IsTestDevice();
      break;
  }
  return 0;
}
