/*
 * Stores a timer's start as text through two accessor functions and mends it on loading, so that
 * callers get either no start or one not later than `now`.
 */
#include "economy/SavedStart.h"

#include <spdlog/spdlog.h>

#include "platform/core/Clock.h"

namespace wr {

std::optional<WallTime> SavedStart::Load(WallTime now) const {
    const std::string text = read_();
    if (text.empty()) return std::nullopt;
    const std::optional<WallTime> start = ParseIsoDateTime(text);
    if (!start) {
        spdlog::warn("saved start \"{}\" = '{}' is not an ISO 8601 date-time: no timer running",
                     key_, text);
        Clear();
        return std::nullopt;
    }
    // A saved 12:00 with the clock at 11:00 becomes 11:00; the rewrite keeps a later load from
    // moving the start again.
    if (*start > now) {
        Save(now);
        return now;
    }
    return start;
}

void SavedStart::Save(WallTime start) const {
    write_(FormatIsoDateTime(start));
}

void SavedStart::Clear() const {
    write_("");
}

WallTime SavedStart::Now(const Clock& clock) {
    return std::chrono::floor<std::chrono::seconds>(clock.Now());
}

}  // namespace wr
