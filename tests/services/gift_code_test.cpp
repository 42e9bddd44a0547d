// How the game reads the server's answer to a gift code: the gift, or the words to show instead.
#include "services/api/gift_code.h"
#include "core/rewards/reward_values.h"
#include "engine/text/localization.h"
#include "services/api/tracking.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

using GiftCodeTest = CoreTest;

std::string Gift(std::string_view items) {
  return fmt::format(R"({{"code": 0, "result": {{"gift": {{"Items": [{}]}}, "message": "Enjoy"}}}})", items);
}

// The server has counted the code once it answers, so a gift is paid as far as it can be.
TEST_F(GiftCodeTest, AGiftKeepsWhatCanBePaidAndIsRefusedOnlyWhenNothingCan) {
  Launch();
  const std::string unpayable = Loc("txt_gift_code_unpayable");
  const std::string serverError = Loc("txt_server_error");
  const std::pair<std::string, std::string> refused[] = {
      {R"({"code": 1, "result": "This code has already been used."})", "This code has already been used."},
      {R"({"code": 1, "result": ""})", serverError},
      {Gift(""), serverError},
      {Gift(R"({"Key": "999_9_9", "Value": "1"}, {"Key": "206_4_2", "Value": "0"})"), unpayable},
      {Gift(R"({"Key": "Gem", "Value": "-20"}, {"Key": "Coin", "Value": "many"})"), unpayable},
      {"<html>busy</html>", serverError},
      {R"({"code": 0, "result": "no gift here"})", serverError},
  };
  for (const auto& [reply, shown] : refused) {
    SCOPED_TRACE(reply);
    const auto outcome = ReadGiftCodeReply(reply);
    ASSERT_TRUE(std::holds_alternative<std::string>(outcome));
    EXPECT_EQ(std::get<std::string>(outcome), shown);
  }

  const std::pair<std::string, RewardList> kept[] = {
      {R"({"Key": "Coin", "Value": "200"}, {"Key": "Gem", "Value": "20"}, {"Key": "999_9_9", "Value": "1"})",
       {{"Coin", "200"}, {"Gem", "20"}}},
      {R"({"Key": "206_4_2", "Value": "0"}, {"Key": "Gem", "Value": "-20"}, {"Key": "Coin", "Value": "many"},)"
       R"({"Key": "Energy", "Value": "5"})",
       {{"Energy", "5"}}},
      {R"({"Key": "Gem", "Value": "50"}, {"Key": "209_4_1", "Value": "1001"})",
       {{"Gem", "50"}, {"209_4_1", "1000"}}},
      // The most of one item holds for the whole gift, however its amounts are spread over entries.
      {R"({"Key": "209_4_1", "Value": "600"}, {"Key": "204_4_3", "Value": "2"}, {"Key": "209_4_1", "Value": "600"},)"
       R"({"Key": "209_4_1", "Value": "1"})",
       {{"209_4_1", "600"}, {"204_4_3", "2"}, {"209_4_1", "400"}}},
  };
  for (const auto& [items, payable] : kept) {
    SCOPED_TRACE(items);
    const auto outcome = ReadGiftCodeReply(Gift(items));
    ASSERT_TRUE(std::holds_alternative<Pack>(outcome));
    EXPECT_EQ(std::get<Pack>(outcome).Items, payable);
  }
}

TEST_F(GiftCodeTest, AGiftPaysItsCurrenciesAndQueuesItsItems) {
  Launch();
  const int gems = Data().Gem();
  const int gold = Data().Gold();
  const auto outcome = ReadGiftCodeReply(Gift(
      R"({"Key": "Gem", "Value": "100000"}, {"Key": "204_4_3", "Value": "2"}, {"Key": "209_4_1", "Value": "3"})"));
  ASSERT_TRUE(std::holds_alternative<Pack>(outcome));
  PayGiftCode(std::get<Pack>(outcome));
  EXPECT_EQ(Data().Gem(), gems + 100000);
  EXPECT_EQ(Data().Gold(), gold + 2 * RewardValues::GoldItem.AtLevel(3));
  EXPECT_EQ(std::ranges::count(Save().ListItemInQueue, "209_4_1", &IngameItemData::ID), 3);
}

// The gift-code server takes the platform as a number, the tracking log as text; only purchases that went
// through name their price.
TEST_F(GiftCodeTest, TheRecordsNameThePlatformAsEachServerReadsIt) {
  Launch();
  for (const auto& [step, numstr] :
       {std::pair{"iapstart", "0"}, std::pair{"iapfailed", "0"}, std::pair{"iapsuccess", "4.99"}}) {
    EXPECT_EQ(InAppTracking("pack_1", step, "0", "4.99").numstr, numstr) << step;
  }
  Kill();
  for (const auto& [platform, os] :
       {std::pair{"Android", 1}, std::pair{"android", 1}, std::pair{"Linux", 2}}) {
    SCOPED_TRACE(platform);
    options.device.platform = platform;
    Launch();
    EXPECT_EQ(nlohmann::json::parse(ToJson(GiftCodeRequest{"", "d", PlatformNumber(), "CODE"}))["os"], os);
    const auto tracked = nlohmann::json::parse(ToJson(TaskTracking("ta_1_1_1", "tastart")));
    EXPECT_EQ(tracked["os"], std::to_string(os));
    EXPECT_EQ(tracked["facebookId"], "null");
    Kill();
  }
}

}  // namespace
}  // namespace mg
