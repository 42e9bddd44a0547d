// A gift code's reward, from the server's reply to its payment into the save, as the gift code popup has it
// paid. The input is the reply. Whatever it says, a gift pays no currency below zero, takes nothing away (a
// huge amount saturates the wallet rather than wrapping it), and queues no more of one item than a gift may.
#include <map>

#include "core/data/data_controller.h"
#include "services/api/gift_code.h"
#include "tools/fuzz/fuzz_host.h"

namespace {

using namespace mg;

// What one gift may queue at most of each item.
constexpr long long kMostOfOneItem = 1000;
constexpr int kStartingAmount = 500;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BootCore();
  DataController& wallet = Data();
  wallet.SetGold(kStartingAmount);
  wallet.SetGem(kStartingAmount);
  wallet.SetEnergy(kStartingAmount);
  wallet.GetGameData().ListItemInQueue.clear();

  const auto outcome = ReadGiftCodeReply(fuzz::Bytes(data, size));
  const Pack* gift = std::get_if<Pack>(&outcome);
  if (!gift) {
    if (std::get<std::string>(outcome).empty()) fuzz::Fail("a refusal with no message");
    return 0;
  }
  std::map<std::string, long long> queued;
  for (const PaidReward& paid : PayGiftCode(*gift)) {
    if (paid.amount < 0) fuzz::Fail("a gift takes something away");
    if (paid.kind == PaidReward::Kind::QueuedItem && ++queued[paid.key] > kMostOfOneItem)
      fuzz::Fail("a gift queues too many of one item");
  }
  for (const int amount : {wallet.Gold(), wallet.Gem(), wallet.Energy()}) {
    if (amount < kStartingAmount) fuzz::Fail("a gift leaves less than there was");
  }
  return 0;
}
