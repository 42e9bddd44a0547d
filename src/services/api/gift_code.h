// What the game asks the server about a gift code, and how it reads the answer.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/records/pack.h"
#include "core/rewards/pay_rewards.h"

namespace mg {

struct GiftCodeRequest {
  std::string appId;
  std::string deviceId;
  int os = 0;
  std::string code;

  RECORD(appId, deviceId, os, code)
};

// A reply whose code is kRefused.
struct GiftCodeResponse {
  static constexpr int kRefused = 1;

  int code = 0;
  std::string result;  // the server's reason

  RECORD(code, result)
};

struct GiftCodeData {
  Pack gift;
  std::string message;

  RECORD(gift, message)
};

// A reply with any other code.
struct GiftCodeSuccess {
  int code = 0;
  GiftCodeData result;

  RECORD(code, result)
};

// The gift, or the message to show. The gift holds only what can be paid: entries that cannot be are left
// out with a warning, and an item given more often than one gift may give it is cut down to that. A gift
// with nothing left is refused.
std::variant<Pack, std::string> ReadGiftCodeReply(std::string_view reply);
// Pays a gift that the reply gave into the save: coin, gem and energy items pay what their level is worth,
// any other item waits in the queue for room on the board. Writing the save and the popup are the caller's.
std::vector<PaidReward> PayGiftCode(const Pack& gift);

}  // namespace mg
