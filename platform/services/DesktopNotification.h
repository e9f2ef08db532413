#pragma once

#include <string>

#include "platform/services/Notifier.h"

namespace wr {

/// The name the desktop shows as the notification's sender.
inline constexpr const char* kNotificationAppName = "Wobbleroot";

/// Shows `reminder` now through the desktop's notification service: a Notify call to
/// org.freedesktop.Notifications on the session bus ($DBUS_SESSION_BUS_ADDRESS, else the
/// user's bus in $XDG_RUNTIME_DIR), as the game's (the desktop entry kAppId). Blocks until the
/// service answers, at most a few seconds. False, with the reason in `error`, when there is no bus
/// or the service refuses.
bool ShowDesktopNotification(const Reminder& reminder, std::string* error = nullptr);

}  // namespace wr
