/*
 * Sends one notification over the user's D-Bus session with sd-bus and waits for the answer. It
 * opens the bus, builds the Notify message, makes the call and then releases everything on one
 * shared path. A failure in building skips the call, and only a successful reply makes the result
 * true.
 */
#include "platform/services/DesktopNotification.h"

#include <cstdint>
#include <cstring>

#include <systemd/sd-bus.h>

namespace wr {

namespace {

constexpr uint64_t kReplyTimeoutMicroseconds = 5'000'000;
/// The service's own choice of how long the notification stays.
constexpr int32_t kDefaultExpiry = -1;
/// "normal" on the urgency scale of freedesktop notifications, 0 to 2.
constexpr uint8_t kUrgencyNormal = 1;

// sd-bus reports errors as negative errno values, so the sign is turned before strerror.
bool Fail(std::string* error, const std::string& what, int code) {
    if (error) *error = what + ": " + std::strerror(code < 0 ? -code : code);
    return false;
}

}  // namespace

bool ShowDesktopNotification(const Reminder& reminder, std::string* error) {
    sd_bus* bus = nullptr;
    int rc = sd_bus_open_user(&bus);
    if (rc < 0) return Fail(error, "no session bus", rc);

    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error failure = SD_BUS_ERROR_NULL;
    // In the append below, the signature drives the variable arguments: 0 is the length of the
    // empty actions array and 2 the number of hints, each a key, a type and a value. Signature and
    // arguments must change together.
    rc = sd_bus_message_new_method_call(bus, &call, "org.freedesktop.Notifications",
                                        "/org/freedesktop/Notifications",
                                        "org.freedesktop.Notifications", "Notify");
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout.
    if (rc >= 0)
        rc = sd_bus_message_append(call, "susssasa{sv}i", kNotificationAppName, uint32_t{0},
                                   reminder.icon.c_str(), reminder.title.c_str(),
                                   reminder.text.c_str(), 0, 2, "desktop-entry", "s", kAppId,
                                   "urgency", "y", kUrgencyNormal, kDefaultExpiry);
    bool shown = false;
    if (rc < 0) {
        Fail(error, "cannot build the Notify call", rc);
    } else if (sd_bus_call(bus, call, kReplyTimeoutMicroseconds, &failure, &reply) < 0) {
        if (error)
            *error = std::string("the notification service did not take it: ") +
                     (failure.message ? failure.message
                      : failure.name  ? failure.name
                                      : "?");
    } else {
        shown = true;
    }
    // The unref calls accept null, so this path also serves when the message or the reply was not
    // created.
    sd_bus_error_free(&failure);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
    sd_bus_flush_close_unref(bus);
    return shown;
}

}  // namespace wr
