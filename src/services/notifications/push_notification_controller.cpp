/*
 * Schedules the game's local notifications, some at fixed times and some from the state of the
 * game. Start runs Begin, which registers the channels, waits, schedules the fixed reminders and
 * then subscribes to the end of loading. From then on Handle works out the energy, morning and
 * item notices anew whenever loading ends in the decoration scene. Ids tie the parts together: the
 * energy and item notices are cancelled by id before new ones are made.
 */
#include "services/notifications/push_notification_controller.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/prefs.h"
#include "engine/text/localization.h"
#include "platform/local_notifications.h"

namespace mg {
namespace {

constexpr double kStartDelaySeconds = 7;
constexpr int kLeastMinutesAhead = 180;
constexpr int kFullEnergy = 100;
constexpr int kSecondsPerEnergy = 120;
// Both hours are included whole: 8:00 and 22:59 pass, 7:59 and 23:00 do not.
constexpr int kEarliestHour = 8, kLatestHour = 22;
constexpr int kRechargingKind = 2;
constexpr char kFreeOfferDay[] = "Get_Free";

DateTime Now() { return Host::Current().Clock().Now(); }

DateTime TodayAt(DateTime now, int hour, int minute) {
  // Counts from midnight: 8:30 is 28800 + 1800 = 30600 seconds.
  return now.Date().AddSeconds(hour * kSecondsPerHour + minute * kSecondsPerMinute);
}

// Today at that time, or tomorrow once it has come.
DateTime NextAt(DateTime now, int hour, int minute) {
  const DateTime today = TodayAt(now, hour, minute);
  // At exactly the given time the answer is already tomorrow, so the target lies ahead of `now`.
  return now >= today ? today.AddDays(1) : today;
}

bool IsFarEnough(DateTime now, DateTime target) {
  // The cast drops the part of a minute, so 179.9 minutes count as 179 and are too few.
  return static_cast<int>((target - now) / kSecondsPerMinute) >= kLeastMinutesAhead;
}

}  // namespace

LocalNotifications& PushNotificationController::manager() const { return Service<LocalNotifications>(); }

void PushNotificationController::Start() { StartRoutine(Begin()); }

Routine PushNotificationController::Begin() {
  const std::vector<int> vibration{0, 100};
  // Comes before any scheduling, since each notification names one of these channels as its group.
  manager().Initialize({
      {ChannelId, "Default Game Channel", "Generic notifications", true, false, true, vibration},
      {NewsChannelId, "News Channel", "News feed notifications", true, false, true, vibration},
      {ReminderChannelId, "Reminder Channel", "Reminder notifications", true, false, true, vibration},
  });
  // These two handlers do nothing when called; OnApplicationQuit disconnects them.
  manager().Delivered.Connect(*this, [](const Notification&) {});
  manager().Expired.Connect(*this, [](const Notification&) {});
  manager().DismissAllDisplayed();
  co_await Seconds(kStartDelaySeconds);
  InitLocalPush();
  Subscribe(*this, {Msg::OnLoadingCompleted});
}

void PushNotificationController::OnApplicationQuit() {
  manager().Delivered.Disconnect(*this);
  manager().Expired.Disconnect(*this);
}

void PushNotificationController::SendNotification(const std::string& title, const std::string& body,
                                                  DateTime deliveryTime, std::optional<int> badgeNumber,
                                                  bool reschedule, int id, const std::string& channelId,
                                                  const std::string& smallIcon,
                                                  const std::string& largeIcon) {
  Notification& scheduled = manager().Schedule({.id = id,
                                                .title = title,
                                                .body = body,
                                                .group = channelId.empty() ? ChannelId : channelId,
                                                .deliveryTime = deliveryTime,
                                                .badgeNumber = badgeNumber,
                                                .smallIcon = smallIcon,
                                                .largeIcon = largeIcon});
  // Set on the notification that Schedule returns by reference, not among the fields passed to it.
  scheduled.reschedule = reschedule;
}

void PushNotificationController::CancelNotification(int id) { manager().Cancel(id); }

void PushNotificationController::SendIfFarEnough(int id, int hour, int minute, const char* titleKey,
                                                 const char* bodyKey) {
  const DateTime now = Now(), target = NextAt(now, hour, minute);
  // A target too near is dropped, not moved a day on. At 6:00 the 8:30 reminder is 150 minutes
  // away and is skipped; at 9:00 the next one is 23.5 hours away and is sent. The id also serves
  // as the badge number.
  if (IsFarEnough(now, target))
    SendNotification(Loc(titleKey), Loc(bodyKey), target, id, false, id, ChannelId);
}

void PushNotificationController::InitLocalPush() {
  SendIfFarEnough(kMorning, 8, 30, "PushNotificationType_Noti_Piggy_Bank_title",
                  "PushNotificationType_Noti_Piggy_Bank_des");
  // The ids here and in the loop below, 12, 20, 3, 7 and 15, must stay distinct from each other
  // and from the named ones, because cancelling goes by id.
  SendIfFarEnough(12, 11, 55, "PushNotificationType_Noti_Noon_title", "PushNotificationType_Noti_Noon_des");
  SendIfFarEnough(20, 20, 30, "PushNotificationType_Noti_Night_title", "PushNotificationType_Noti_Night_des");
  // Days are counted from midnight, so the first of these comes at 20:00 three days on, whatever
  // the hour of the launch.
  const DateTime today = Now().Date();
  for (const int days : {3, 7, 15}) {
    const std::string key = fmt::format("PushNotificationType_noti_D{}_", days);
    SendNotification(Loc(key + "title"), Loc(key + "des"),
                     today.AddDays(days).AddSeconds(20 * kSecondsPerHour), days, false, days, ChannelId);
  }
}

void PushNotificationController::Handle(const Message& message) {
  if (message.type != Msg::OnLoadingCompleted) return;
  const auto scenes = SceneController::Instance();
  if (!scenes || scenes->currentScene != scene::kDecoration) return;

  if (const int energy = Data().Energy(); energy < kFullEnergy) {
    // Cancelled before the hour is tested, so that no outdated notice remains when the new time
    // falls in the night.
    CancelNotification(kEnergyFull);
    // Each missing point takes 120 seconds: with 40 energy, 60 * 120 = 7200 seconds, so it is full
    // in two hours.
    const DateTime full = Now().AddSeconds((kFullEnergy - energy) * kSecondsPerEnergy);
    if (full.Hour() >= kEarliestHour && full.Hour() <= kLatestHour) {
      SendNotification(Loc("txt_Noti_EnergyFull_title"), Loc("txt_Noti_EnergyFull_des"), full, kEnergyFull,
                       false, kEnergyFull, ReminderChannelId);
    }
  }
  if (ShouldPushNormalMorningNotification()) PushNormalMorningNotification();
  ReSetNoti_ItemRecharged();
}

bool PushNotificationController::ShouldPushNormalMorningNotification() const {
  const DateTime now = Now(), target = TodayAt(now, 8, 30);
  // Together these leave the time up to 5:30, which is 180 minutes before the target.
  if (now >= target || !IsFarEnough(now, target)) return false;
  // The preference holds a day of the year; the default of -1 equals none, so without a stored day
  // nothing is sent.
  return Prefs::GetInt(kFreeOfferDay, -1) == target.DayOfYear();
}

void PushNotificationController::PushNormalMorningNotification() {
  // Takes today's 8:30 without a test of its own, so ShouldPushNormalMorningNotification must have
  // been asked first.
  SendNotification(Loc("PushNotificationType_Noti_Morning_title"),
                   Loc("PushNotificationType_Noti_Morning_des"), TodayAt(Now(), 8, 30), kMorning, false,
                   kMorning, ChannelId);
}

// There is one such notice for the whole board, and the first item in board order that passes the
// tests decides it.
void PushNotificationController::ReSetNoti_ItemRecharged() {
  CancelNotification(kItemReady);
  for (const auto& item : Data().GetGameData().IIDOnBoard) {
    // Passes over items without a time stamp and those that can still drop something.
    if (item->DropItemTimeStamp == 0 || item->CurrentItemCandrop != 0) continue;
    const ItemDataBase* row = Data().GetItemDataBase(item->ID);
    if (!row || row->ItemType != kRechargingKind) continue;
    // Ends the search, not just this item's turn: the old notice is cancelled and no new one is
    // made.
    if (item->DropItemTimeStamp == -1) return;
    // The wait covers a full stack from now: a MaxStack of 5 with a StackRecharge of 60 gives 300
    // seconds.
    SendNotification(Loc("txt_Noti_ItemReady_title", Loc("name_" + item->ID)), Loc("txt_Noti_ItemReady_des"),
                     Now().AddSeconds(row->MaxStack * row->StackRecharge), kItemReady, false, kItemReady,
                     NewsChannelId);
    return;
  }
}

}  // namespace mg
