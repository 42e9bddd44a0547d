#include "services/api/gift_code.h"
#include "core/records/item_id.h"

#include <algorithm>
#include <map>

#include "core/data/data_controller.h"
#include "core/rewards/pay_rewards.h"
#include "engine/text/localization.h"

namespace mg {
namespace {

// Items are paid one by one, and most of them join the queue in the save.
constexpr int kMostOfOneItem = 1000;

// The kind of `result` depends on this.
struct ReplyCode {
  int code = 0;
  RECORD(code)
};

// The gift is weighed whole, so that a key repeated over several entries pays no more than one entry may.
bool CanPay(const RewardList& items) {
  std::map<std::string, long long, std::less<>> totals;
  for (const KeyValue& entry : items) {
    const int amount = TryParseInt(entry.Value).value_or(0);
    if (amount <= 0) return false;
    totals[entry.Key] += amount;
  }
  return std::ranges::all_of(totals, [](const auto& total) {
    const auto& [key, amount] = total;
    if (IsCurrencyWord(key)) return true;
    return amount <= kMostOfOneItem && Data().GetItemDataBase(key);
  });
}

}  // namespace

std::variant<Pack, std::string> ReadGiftCodeReply(std::string_view reply) {
  try {
    if (FromJson<ReplyCode>(reply).code == GiftCodeResponse::kRefused) {
      std::string reason = FromJson<GiftCodeResponse>(reply).result;
      if (!reason.empty()) return reason;
    } else if (Pack gift = FromJson<GiftCodeSuccess>(reply).result.gift; !gift.Items.empty()) {
      if (CanPay(gift.Items)) return gift;
      return Loc("txt_gift_code_unpayable");
    }
  } catch (const JsonError& error) {
    log::Warning("The answer to a gift code cannot be read: {}", error.what());
  }
  return Loc("txt_server_error");
}

std::vector<PaidReward> PayGiftCode(const Pack& gift) { return PayRewards(gift.Items, {.place = "gift"}); }

}  // namespace mg
