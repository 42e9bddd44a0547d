// Schedules the game's reminders: daily and return reminders at launch, and, whenever the restaurant has
// loaded, the moments when the energy is full and when the first recharging generator is ready again, and a
// morning reminder after the free daily offer.
#pragma once

#include <optional>
#include <string>

#include "core/bus/message.h"
#include "engine/host/wall_clock.h"
#include "engine/scene/component.h"

namespace mg {

class LocalNotifications;

class PushNotificationController : public Singleton<PushNotificationController>, public IMessageHandle {
 public:
  static constexpr char ChannelId[] = "game_channel0";
  static constexpr char ReminderChannelId[] = "reminder_channel1";
  static constexpr char NewsChannelId[] = "news_channel2";

  static constexpr int kEnergyFull = 1;
  static constexpr int kMorning = 8;  // shared by the piggy-bank reminder
  static constexpr int kItemReady = 9;

  void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                        std::optional<int> badgeNumber, bool reschedule, int id, const std::string& channelId,
                        const std::string& smallIcon = "icon_small",
                        const std::string& largeIcon = "icon_big");
  void CancelNotification(int id);

  void InitLocalPush();
  void Handle(const Message& message) override;
  bool ShouldPushNormalMorningNotification() const;
  void PushNormalMorningNotification();
  void ReSetNoti_ItemRecharged();

 private:
  void Start() override;
  void OnApplicationQuit() override;
  Routine Begin();
  LocalNotifications& manager() const;
  // A reminder of this id at the next hour and minute, when that is at least three hours away.
  void SendIfFarEnough(int id, int hour, int minute, const char* titleKey, const char* bodyKey);
};

}  // namespace mg
