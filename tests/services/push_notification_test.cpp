// The game's reminders, as the device's notification service is asked to show them.
#include <map>

#include "core/data/data_controller.h"
#include "core/records/ingame_item_data.h"
#include "engine/host/prefs.h"
#include "engine/text/localization.h"
#include "platform/local_notifications.h"
#include "services/notifications/push_notification_controller.h"
#include "tests/support/game_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;

// Drives the game at chosen clock times and compares the reminders pending in the device's
// notification service with the expected ones. The clock is set in options before the game starts,
// because the launch reminders are scheduled from it. Tests then play through the interface or
// call the controller directly, and read the results back through Scheduled and When. Both look at
// the service's live state, so a cancelled or delivered reminder no longer appears.
class PushNotificationTest : public GameTest {
 protected:
  // Starts a new game at that time of 2027-03-01 and waits for the launch reminders.
  void StartAt(int hour, int minute) {
    options.now = DateTime(2027, 3, 1, hour, minute);
    Start();
    PassOpeningStory();
    WaitFor("Play");
    RunFor(8);
  }

  const std::map<int, Notification>& Scheduled() { return Service<LocalNotifications>().Scheduled(); }
  // An absent id gives nullopt rather than an error, so one comparison can check either a time or
  // that nothing is pending.
  std::optional<DateTime> When(int id) {
    const auto found = Scheduled().find(id);
    return found == Scheduled().end() ? std::nullopt : std::optional(found->second.deliveryTime);
  }
  PushNotificationController& Push() { return *PushNotificationController::Instance(); }
};

// A time of day that has been reached moves to tomorrow, and one still ahead today but under three
// hours off is dropped, not moved. For the 11:55 reminder, a start at 11:54 leaves one minute and
// gives none, while a start at 11:55 gives tomorrow's. The reminders 3, 7 and 15 days ahead come
// at 20:00 whatever the starting hour.
TEST_F(PushNotificationTest, LaunchRemindersComeOnlyWhenTheyAreThreeHoursAway) {
  const struct {
    int hour, minute;
    std::optional<DateTime> piggyBank, noon, night;
  } cases[] = {
      {21, 0, DateTime(2027, 3, 2, 8, 30), DateTime(2027, 3, 2, 11, 55), DateTime(2027, 3, 2, 20, 30)},
      {6, 0, std::nullopt, DateTime(2027, 3, 1, 11, 55), DateTime(2027, 3, 1, 20, 30)},
      {11, 54, DateTime(2027, 3, 2, 8, 30), std::nullopt, DateTime(2027, 3, 1, 20, 30)},
      {11, 55, DateTime(2027, 3, 2, 8, 30), DateTime(2027, 3, 2, 11, 55), DateTime(2027, 3, 1, 20, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}:{:02}", c.hour, c.minute));
    StartAt(c.hour, c.minute);
    EXPECT_EQ(When(8), c.piggyBank);
    EXPECT_EQ(When(12), c.noon);
    EXPECT_EQ(When(20), c.night);
    EXPECT_EQ(When(3), DateTime(2027, 3, 4, 20, 0));
    EXPECT_EQ(When(7), DateTime(2027, 3, 8, 20, 0));
    EXPECT_EQ(When(15), DateTime(2027, 3, 16, 20, 0));
    EXPECT_EQ(Scheduled().at(3).group, PushNotificationController::ChannelId);
    Stop();
  }
}

TEST_F(PushNotificationTest, TheEnergyReminderFollowsTheRestaurantNotTheBoard) {
  StartAt(14, 0);
  EXPECT_THAT(Scheduled(), Not(Contains(Key(PushNotificationController::kEnergyFull))));
  Data().AddDoneTutorial("3_1_3");  // the first board's tutorial would hold the player up here
  Tap("Play");
  WaitFor("Home");
  Data().SetEnergy(40);
  RunFor(1);
  EXPECT_THAT(Scheduled(), Not(Contains(Key(PushNotificationController::kEnergyFull))))
      << "loading the board touches no reminder";
  Tap("Home");
  WaitFor("Play");
  RunFor(1);
  // This refers into the service's own map, so it must be read before the later steps remove the
  // entry.
  const Notification& full = Scheduled().at(PushNotificationController::kEnergyFull);
  // 60 * 120 is 7200 seconds, so the reminder is due two hours ahead, give or take 2 seconds.
  EXPECT_NEAR(full.deliveryTime - Host::Current().Clock().Now(), 60 * 120, 2);
  EXPECT_EQ(full.group, PushNotificationController::ReminderChannelId);
  EXPECT_EQ(full.body, "Let's bake! 🥐🥐🥐");

  // Late at night the energy would be full after 22:00, so none is sent and the old one stays cancelled.
  Away(7 * kSecondsPerHour);
  // Planting a reminder under the same id makes the last check meaningful: it can be gone only if
  // handling the message cancelled it.
  Push().SendNotification("earlier", "", Host::Current().Clock().Now().AddDays(1), 1, false,
                          PushNotificationController::kEnergyFull, "");
  // It is now about 21:00, and filling up from 0 takes longer than the two hours needed from 40,
  // so the energy is full well past 22:00.
  Data().SetEnergy(0);
  Push().Handle({Msg::OnLoadingCompleted});
  EXPECT_FALSE(When(PushNotificationController::kEnergyFull));
}

TEST_F(PushNotificationTest, TheMorningReminderFollowsTheFreeOfferOfTheSameDay) {
  const struct {
    int hour, minute;
    int offerDay;
    // The first two cases lie a minute either side of 5:30. At 5:00 the hour would allow the
    // reminder, so the refusal comes from yesterday's offer day, 59.
    bool sent;
  } cases[] = {{5, 29, 60, true}, {5, 31, 60, false}, {5, 0, 59, false}};  // 2027-03-01 is day 60
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}:{:02} after the offer of day {}", c.hour, c.minute, c.offerDay));
    options.now = DateTime(2027, 3, 1, c.hour, c.minute);
    Start();
    PassOpeningStory();
    WaitFor("Play");
    Prefs::SetInt("Get_Free", c.offerDay);
    EXPECT_EQ(Push().ShouldPushNormalMorningNotification(), c.sent);
    Stop();
  }
}

TEST_F(PushNotificationTest, TheFirstRechargingGeneratorOnTheBoardSaysWhenItIsReady) {
  StartAt(10, 0);
  auto& board = Data().GetGameData().IIDOnBoard;
  const auto recharging = [](double stamp) {
    auto item = std::make_shared<IngameItemData>();
    item->ID = "1_2_4";  // two stacks of 120 s
    item->CurrentItemCandrop = 0;
    item->DropItemTimeStamp = stamp;
    return item;
  };
  // The search takes the first match, so the test's item goes in front of whatever the new game
  // has on its board.
  board.insert(board.begin(), recharging(1000));
  Push().ReSetNoti_ItemRecharged();
  const Notification& ready = Scheduled().at(PushNotificationController::kItemReady);
  EXPECT_THAT(ready.title, testing::EndsWith(" is ready!"));
  EXPECT_NEAR(ready.deliveryTime - Host::Current().Clock().Now(), 240, 1);

  // The earlier generator is still on the board behind this one. No reminder afterwards shows that
  // the search does not go on to it, and that the one already scheduled is cancelled.
  board.insert(board.begin(), recharging(-1));
  Push().ReSetNoti_ItemRecharged();
  EXPECT_FALSE(When(PushNotificationController::kItemReady)) << "a stamp of -1 ends the search";
}

TEST_F(PushNotificationTest, EveryReminderSpeaksThePlayersLanguage) {
  StartAt(10, 0);
  for (const char* language : {"de", "es"}) {
    Localization::SetLanguage(language);
    auto item = std::make_shared<IngameItemData>();
    item->ID = "1_2_4";
    item->DropItemTimeStamp = 1000;
    Data().GetGameData().IIDOnBoard.insert(Data().GetGameData().IIDOnBoard.begin(), item);
    Push().ReSetNoti_ItemRecharged();
    Data().SetEnergy(40);
    Push().Handle({Msg::OnLoadingCompleted});
    for (const int id : {PushNotificationController::kItemReady, PushNotificationController::kEnergyFull}) {
      const Notification& shown = Scheduled().at(id);
      for (const std::string& text : {shown.title, shown.body}) {
        // Fragments of the English texts reveal a line left untranslated; a missing reminder fails
        // earlier, at the lookup by id.
        for (const char* english : {"is ready", "Ready to go", "Let's bake", "energy"})
          EXPECT_THAT(text, Not(testing::HasSubstr(english))) << language << " " << id;
      }
    }
    EXPECT_THAT(Scheduled().at(PushNotificationController::kItemReady).title,
                testing::HasSubstr(Loc("name_1_2_4")));
  }
  // The language is set through a static call, so it is put back for whatever runs next.
  Localization::SetLanguage("en");
}

TEST_F(PushNotificationTest, AReminderThatFallsDueWhileTheGameRunsIsShownAndForgotten) {
  StartAt(10, 0);
  ASSERT_TRUE(When(20));
  int delivered = 0;
  Service<LocalNotifications>().Delivered.Connect(Push(), [&](const Notification& shown) {
    if (shown.id == 20) ++delivered;
  });
  // Eleven hours from 10:00 passes 20:30, when reminder 20 is due.
  Away(11 * kSecondsPerHour);
  RunFor(0.1);
  EXPECT_EQ(delivered, 1);
  EXPECT_FALSE(When(20));
}

}  // namespace
}  // namespace mg
