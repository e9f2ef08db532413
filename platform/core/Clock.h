#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace wr {

/// Where the game reads time. The real implementation follows the machine; tests and headless
/// runs use VirtualClock and move it by hand (a headless game starts its wall clock at the
/// machine's now).
class Clock {
  public:
    virtual ~Clock() = default;
    /// Monotonic seconds since an arbitrary start; never goes back.
    virtual double RealSeconds() const = 0;
    /// The wall-clock "now" (shown and stored as local date-time).
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemClock final : public Clock {
  public:
    double RealSeconds() const override;
    std::chrono::system_clock::time_point Now() const override;
};

/// A clock that only moves when told to. "Now" moves with it.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(std::chrono::system_clock::time_point start = DefaultStart());

    double RealSeconds() const override { return seconds_; }
    std::chrono::system_clock::time_point Now() const override;

    void Advance(double seconds) { seconds_ += seconds; }
    /// Jumps the wall clock without moving the monotonic one (a device clock change).
    void SetNow(std::chrono::system_clock::time_point now);

    /// A fixed date, so headless runs are the same on every machine.
    static std::chrono::system_clock::time_point DefaultStart();

  private:
    double seconds_ = 0;
    std::chrono::system_clock::time_point start_;
};

/// "YYYY-MM-DD HH:MM:SS" in the local time zone.
std::string FormatLocalDateTime(std::chrono::system_clock::time_point t);
/// Parses FormatLocalDateTime's text; false on anything else.
bool ParseLocalDateTime(const std::string& text, std::chrono::system_clock::time_point& out);

/// `t` to the second as ISO 8601 local time with its UTC offset, "2026-12-25T10:00:00+01:00":
/// it names one instant whatever the time zone or locale it is read back in.
std::string FormatIsoDateTime(std::chrono::system_clock::time_point t);
/// The instant of an ISO 8601 date-time with seconds and a UTC offset ("+01:00", "-05:30" or
/// "Z"), as FormatIsoDateTime writes it; nullopt for any other text or an impossible date.
std::optional<std::chrono::sys_seconds> ParseIsoDateTime(std::string_view text);

}  // namespace wr
