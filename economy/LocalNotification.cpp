/*
 * Keeps the system's reminders in step with the app's state: they are dropped at creation and at
 * each pause or resume, and a pause then schedules the list afresh. SetNotification picks literal
 * or localised texts and passes each entry to ScheduleNotification, which adds the icon.
 * Scheduling and cancelling both look up the Notifier anew and only log without one.
 */
#include "economy/LocalNotification.h"

#include <spdlog/spdlog.h>

#include "i18n/LocalisationManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/Notifier.h"

namespace wr {

thread_local LocalNotification* LocalNotification::instance = nullptr;

namespace {

Notifier* TheNotifier(Runtime& runtime) {
    Notifier* notifier = runtime.GetSystem<Notifier>();
    if (!notifier) spdlog::debug("LocalNotification: no notifier; reminders are not kept");
    return notifier;
}

}  // namespace

// A time of 3 in days gives 259200; seconds, and a value outside the enum, pass through unscaled.
double TimerEntry::DelaySeconds() const {
    switch (unit) {
        case Unit::Hour:
            return time * 3600.0;
        case Unit::Day:
            return time * 86400.0;
        case Unit::Week:
            return time * 604800.0;
        case Unit::Second:
            break;
    }
    return time;
}

LocalNotification::LocalNotification() : icon(kAppId) {}

void LocalNotification::Awake() {
    instance = this;
    CancelAllNotification();
}

void LocalNotification::OnDestroy() {
    // A later object takes over `instance` in Awake, so an older one destroyed after that must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void LocalNotification::OnApplicationPause(bool paused) {
    // Comes before scheduling, so that two pauses in a row do not leave the list scheduled twice.
    CancelAllNotification();
    if (paused) SetNotification();
}

void LocalNotification::SetNotification() {
    for (const TimerEntry& entry : notifications) {
        if (useLocalisation) {
            ScheduleNotification(entry.DelaySeconds(),
                                 LocalisationManager::GetValue(entry.title_ID_localised),
                                 LocalisationManager::GetValue(entry.descriptions_ID_localised));
        } else {
            ScheduleNotification(entry.DelaySeconds(), entry.title, entry.descriptions);
        }
    }
}

void LocalNotification::ScheduleNotification(double seconds, const std::string& title,
                                             const std::string& description) {
    if (Notifier* notifier = TheNotifier(runtime()))
        notifier->Schedule(seconds, {title, description, icon});
}

void LocalNotification::CancelAllNotification() {
    if (Notifier* notifier = TheNotifier(runtime())) notifier->CancelAll();
}

}  // namespace wr
