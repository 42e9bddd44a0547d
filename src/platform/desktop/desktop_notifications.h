// Shows the game's reminders as desktop notifications, while the game runs.
#pragma once

#include <vector>

#include "platform/local_notifications.h"

struct _NotifyNotification;

namespace mg {

class DesktopNotifications final : public LocalNotifications {
 public:
  DesktopNotifications();
  ~DesktopNotifications() override;

 private:
  void Show(const Notification& notification) override;
  void DismissShown() override;

  bool ready_ = false;
  std::vector<_NotifyNotification*> shown_;
};

}  // namespace mg
