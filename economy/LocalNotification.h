#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

/// The unit of a reminder's delay.
enum class Unit : int32_t { Hour = 0, Day = 1, Week = 2, Second = 3 };

/// One reminder of LocalNotification's list, set with the scene.
struct TimerEntry {
    /// The delay after the game went to the background, in `unit`s.
    int32_t time = 0;
    Unit unit = Unit::Second;
    /// Title and text when LocalNotification::useLocalisation is false.
    std::string title;
    std::string descriptions;
    /// Localisation ids of the title and text when it is true.
    std::string title_ID_localised;
    std::string descriptions_ID_localised;

    /// `time` in seconds.
    double DelaySeconds() const;
};

/// Keeps the player's reminders scheduled with the system while the game is in the background
/// (the platform's Notifier): from each pause of the app to the next resume the whole list is
/// scheduled, counted from the moment of the pause, and coming back cancels it. The quit dialog
/// schedules it too, just before the game quits. At creation the game counts as come back: what
/// an earlier run left scheduled is cancelled.
///
/// Without a Notifier in the runtime nothing is scheduled. One object of the main scene, for
/// the whole run. Main thread only.
class LocalNotification : public Component {
  public:
    /// The last LocalNotification created in this thread's game.
    static thread_local LocalNotification* instance;

    /// Titles and texts from the localisation table (the *_ID_localised ids) instead of the
    /// literal ones.
    bool useLocalisation = false;
    std::vector<TimerEntry> notifications;
    /// Not read.
    std::string textEnergy;
    /// The icon every reminder shows: the game's own, by its name on the desktop.
    std::string icon;

    LocalNotification();

    void Awake() override;
    void OnDestroy() override;
    /// Cancels every reminder; on a pause, then schedules the list.
    void OnApplicationPause(bool paused) override;

    /// Schedules every entry of `notifications`, in order.
    void SetNotification();
    /// One reminder `seconds` seconds from now, with the game's icon.
    void ScheduleNotification(double seconds, const std::string& title,
                              const std::string& description);
    /// Cancels every reminder of the game.
    void CancelAllNotification();
};

}  // namespace wr
