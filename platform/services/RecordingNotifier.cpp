/*
 * Adds each reminder to both lists; CancelAll empties only `pending`, so `scheduled` keeps the
 * full history.
 */
#include "platform/services/RecordingNotifier.h"

namespace wr {

void RecordingNotifier::Schedule(double seconds, const Reminder& reminder) {
    pending.push_back({seconds, reminder});
    scheduled.push_back({seconds, reminder});
}

void RecordingNotifier::CancelAll() {
    pending.clear();
    ++cancels;
}

}  // namespace wr
