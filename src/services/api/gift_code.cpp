#include "services/api/gift_code.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/data/data_controller.h"
#include "core/records/item_id.h"
#include "core/records/number_text.h"
#include "core/rewards/pay_rewards.h"
#include "engine/base/log.h"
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

// The server has counted the code by the time it answers, so whatever can be paid is: an entry with an id
// this version lacks or an amount that is not a positive number is skipped, and an item is paid up to the
// most one gift may give of it, however its amount is spread over entries.
RewardList PayableEntries(const RewardList& items) {
  RewardList payable;
  std::map<std::string, int, std::less<>> given;
  for (const KeyValue& entry : items) {
    const std::optional<int> amount = TryParseInt(entry.Value);
    if (!amount || *amount <= 0) {
      log::Warning("A gift's \"{}\" of \"{}\" is not paid: no amount to pay", entry.Key, entry.Value);
      continue;
    }
    if (IsCurrencyWord(entry.Key)) {
      payable.push_back(entry);
      continue;
    }
    if (!Data().GetItemDataBase(entry.Key)) {
      log::Warning("A gift's \"{}\" is not paid: the item table does not have it", entry.Key);
      continue;
    }
    int& sofar = given[entry.Key];
    const int paid = std::min(*amount, kMostOfOneItem - sofar);
    if (paid < *amount) {
      log::Warning("A gift's \"{}\" is paid {} times of {}: no gift gives more than {}", entry.Key, paid,
                   *amount, kMostOfOneItem);
    }
    if (paid <= 0) continue;
    sofar += paid;
    payable.push_back({entry.Key, NumberText(paid)});
  }
  return payable;
}

}  // namespace

std::variant<Pack, std::string> ReadGiftCodeReply(std::string_view reply) {
  try {
    if (FromJson<ReplyCode>(reply).code == GiftCodeResponse::kRefused) {
      std::string reason = FromJson<GiftCodeResponse>(reply).result;
      if (!reason.empty()) return reason;
    } else if (Pack gift = FromJson<GiftCodeSuccess>(reply).result.gift; !gift.Items.empty()) {
      gift.Items = PayableEntries(gift.Items);
      if (!gift.Items.empty()) return gift;
      return Loc("txt_gift_code_unpayable");
    }
  } catch (const JsonError& error) {
    log::Warning("The answer to a gift code cannot be read: {}", error.what());
  }
  return Loc("txt_server_error");
}

std::vector<PaidReward> PayGiftCode(const Pack& gift) { return PayRewards(gift.Items, {.place = "gift"}); }

}  // namespace mg
