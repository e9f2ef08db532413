#pragma once

#include <vector>

#include "platform/services/Notifier.h"

namespace wr {

/// A notifier that shows nothing and remembers what it was asked: for tests and for headless
/// games, which must never leave reminders on the desktop.
class RecordingNotifier : public Notifier {
  public:
    struct Scheduled {
        double seconds = 0;
        Reminder reminder;
        bool operator==(const Scheduled&) const = default;
    };

    /// Every Schedule since the last CancelAll, in order: what would still be shown.
    std::vector<Scheduled> pending;
    /// Every Schedule ever, in order.
    std::vector<Scheduled> scheduled;
    /// How many times CancelAll was called.
    int cancels = 0;

    void Schedule(double seconds, const Reminder& reminder) override;
    void CancelAll() override;
};

}  // namespace wr
