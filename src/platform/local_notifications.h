// The device's notifications: channels, and reminders scheduled for a moment of the local wall clock. The
// game schedules and cancels them; the platform shows those that fall due while the game runs, since a
// desktop has no service that would show them later.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/host/host.h"
#include "engine/host/wall_clock.h"

namespace mg {

struct NotificationChannel {
  std::string id, name, description;
  bool showsBadge = true;
  bool lights = false;
  bool vibrates = true;
  std::vector<int> vibrationPattern;  // milliseconds, off and on in turn
};

struct Notification {
  int id = 0;
  std::string title, body;
  std::string group;  // the channel's id
  DateTime deliveryTime;
  std::optional<int> badgeNumber;
  std::string smallIcon, largeIcon;
  bool reschedule = false;  // whether a device that restarts keeps it
};

class LocalNotifications : public IService {
 public:
  void Initialize(std::vector<NotificationChannel> channels) { channels_ = std::move(channels); }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }

  // Replaces one that was scheduled under the same id, and gives the scheduled entry.
  Notification& Schedule(Notification notification) {
    const int id = notification.id;
    return scheduled_.insert_or_assign(id, std::move(notification)).first->second;
  }
  void Cancel(int id) { scheduled_.erase(id); }
  // Takes away from the screen what has been shown; what is scheduled stays.
  void DismissAllDisplayed() { DismissShown(); }
  const std::map<int, Notification>& Scheduled() const { return scheduled_; }

  // Once a frame: shows each that has fallen due by the wall clock, and forgets it.
  void Pump() override { DeliverDue(Host::Current().Clock().Now()); }

  Signal<const Notification&> Delivered;
  Signal<const Notification&> Expired;

 protected:
  virtual void Show(const Notification&) {}
  virtual void DismissShown() {}

 private:
  void DeliverDue(DateTime now) {
    for (auto entry = scheduled_.begin(); entry != scheduled_.end();) {
      if (entry->second.deliveryTime > now) {
        ++entry;
        continue;
      }
      const Notification due = std::move(entry->second);
      entry = scheduled_.erase(entry);
      Show(due);
      Delivered(due);
    }
  }

  std::vector<NotificationChannel> channels_;
  std::map<int, Notification> scheduled_;
};

}  // namespace mg
