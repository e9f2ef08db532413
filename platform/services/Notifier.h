#pragma once

#include <string>

#include "platform/core/Runtime.h"

namespace wr {

/// The game's id on the desktop: the name of its launcher entry and of its icon.
inline constexpr const char* kAppId = "com.tessoringames.wobbleroot";

/// One reminder as the player sees it.
struct Reminder {
    std::string title;
    std::string text;
    /// The app's icon: a name from the desktop's icon theme or an absolute file.
    std::string icon;

    bool operator==(const Reminder&) const = default;
};

/// Schedules the game's reminders with the system, to be shown after a delay also when the game
/// is in the background or has quit, and cancels them.
///
/// A runtime system: the game finds it with `runtime.GetSystem<Notifier>()`. Main thread only.
class Notifier : public RuntimeSystem {
  public:
    /// Shows `reminder` `seconds` seconds from now (wall-clock seconds, not game time).
    virtual void Schedule(double seconds, const Reminder& reminder) = 0;
    /// Cancels every reminder of this game that has not been shown yet, also those an earlier
    /// run of the game scheduled.
    virtual void CancelAll() = 0;
};

}  // namespace wr
