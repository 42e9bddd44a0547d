/*
 * Shows notifications through libnotify and keeps a reference to each one shown, so that
 * DismissShown can close it later. If libnotify cannot start, Show does nothing, so the list stays
 * empty.
 */
#include "platform/desktop/desktop_notifications.h"

#include <libnotify/notify.h>

#include "engine/base/log.h"

namespace mg {

DesktopNotifications::DesktopNotifications() : ready_(notify_init("Marigold")) {
  if (!ready_) log::Warning("Desktop notifications are not available");
}

DesktopNotifications::~DesktopNotifications() {
  // The references are released before libnotify is shut down; the notifications themselves are
  // not closed.
  for (NotifyNotification* notification : shown_) g_object_unref(notification);
  if (ready_) notify_uninit();
}

void DesktopNotifications::Show(const Notification& notification) {
  if (!ready_) return;
  NotifyNotification* shown =
      notify_notification_new(notification.title.c_str(), notification.body.c_str(), nullptr);
  GError* error = nullptr;
  if (!notify_notification_show(shown, &error)) {
    log::Warning("A notification could not be shown: {}", error ? error->message : "no reason given");
    if (error) g_error_free(error);
    // It never joins the list, so its reference is released here.
    g_object_unref(shown);
    return;
  }
  shown_.push_back(shown);
}

void DesktopNotifications::DismissShown() {
  for (NotifyNotification* notification : shown_) {
    notify_notification_close(notification, nullptr);
    g_object_unref(notification);
  }
  shown_.clear();
}

}  // namespace mg
