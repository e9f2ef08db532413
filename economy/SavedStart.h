#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace wr {

class Clock;

/// A wall-clock instant of the economy's timers, to the second.
using WallTime = std::chrono::sys_seconds;

/// The start of a timer that has never been set: earlier than any saved one, and far enough
/// from the clock's range that adding a period to it or taking it from now cannot overflow.
inline constexpr WallTime kEarliestStart{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

/// The saved start of one of the economy's timers: a string of the saved progress holding the
/// start as ISO 8601 with its UTC offset (FormatIsoDateTime), "" while the timer is not running.
/// Read and written through the two Progress accessors it is given.
class SavedStart {
  public:
    using Reader = std::string (*)();
    using Writer = void (*)(const std::string&);

    /// `key` names the saved value in the log.
    SavedStart(const char* key, Reader read, Writer write)
        : key_(key), read_(read), write_(write) {}

    /// The saved start; nullopt when none is saved. A value that does not parse counts as none:
    /// logged once and cleared. A start later than `now` (the clock was set back, or wrong and
    /// then fixed) counts as `now`, and is saved so, rather than holding the timer for as long
    /// as the clock was off.
    std::optional<WallTime> Load(WallTime now) const;
    void Save(WallTime start) const;
    /// "": no timer running.
    void Clear() const;

    /// The clock's wall-clock now, to the second.
    static WallTime Now(const Clock& clock);

  private:
    const char* key_;
    Reader read_;
    Writer write_;
};

}  // namespace wr
