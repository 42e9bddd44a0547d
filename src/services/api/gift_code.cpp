#include "services/api/gift_code.h"

#include <algorithm>

#include "core/data/data_controller.h"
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

bool CanPay(const KeyValue& entry) {
  const int amount = TryParseInt(entry.Value).value_or(0);
  if (amount <= 0) return false;
  const std::string& key = entry.Key;
  if (key == reward_key::kCoin || key == reward_key::kGem || key == reward_key::kEnergy) return true;
  return amount <= kMostOfOneItem && Data().GetItemDataBase(key);
}

}  // namespace

std::variant<Pack, std::string> ReadGiftCodeReply(std::string_view reply) {
  try {
    if (FromJson<ReplyCode>(reply).code == GiftCodeResponse::kRefused) {
      std::string reason = FromJson<GiftCodeResponse>(reply).result;
      if (!reason.empty()) return reason;
    } else if (Pack gift = FromJson<GiftCodeSuccess>(reply).result.gift; !gift.Items.empty()) {
      if (std::ranges::all_of(gift.Items, CanPay)) return gift;
      return Loc("txt_gift_code_unpayable");
    }
  } catch (const JsonError& error) {
    log::Warning("The answer to a gift code cannot be read: {}", error.what());
  }
  return Loc("txt_server_error");
}

}  // namespace mg
