/*
 * Supplies time from the system or from a virtual clock, and converts time points to and from
 * text. The virtual clock's date is a start point plus its own elapsed seconds, so setting the
 * date moves the start point and leaves the seconds alone. The plain format is read and written in
 * local time; the ISO format carries its offset from UTC, so its text names the same instant in
 * any time zone.
 */
#include "platform/core/Clock.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace wr {

double SystemClock::RealSeconds() const {
    using namespace std::chrono;
    // Fixed on the first call and shared by every SystemClock, so the count starts near 0. The
    // steady clock isn't moved by changes to the system date.
    static const auto origin = steady_clock::now();
    return duration<double>(steady_clock::now() - origin).count();
}

std::chrono::system_clock::time_point SystemClock::Now() const {
    return std::chrono::system_clock::now();
}

VirtualClock::VirtualClock(std::chrono::system_clock::time_point start) : start_(start) {}

std::chrono::system_clock::time_point VirtualClock::Now() const {
    return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(seconds_));
}

void VirtualClock::SetNow(std::chrono::system_clock::time_point now) {
    // Takes off the seconds already run, so that Now() gives `now` straight away: with 90 s
    // elapsed, setting 12:00:00 puts the start at 11:58:30.
    start_ = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(seconds_));
}

std::chrono::system_clock::time_point VirtualClock::DefaultStart() {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    // Lets mktime work out whether daylight saving applies on that date; the result is noon in the
    // local time zone.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

std::string FormatLocalDateTime(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    std::ostringstream out;
    out << std::put_time(&tm, "%Y-%m-%d %H:%M:%S");
    return out.str();
}

bool ParseLocalDateTime(const std::string& text, std::chrono::system_clock::time_point& out) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    // Text left over after the seconds is refused too. On failure `out` keeps its old value.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return false;
    tm.tm_isdst = -1;
    const std::time_t tt = std::mktime(&tm);
    if (tt == -1) return false;
    out = std::chrono::system_clock::from_time_t(tt);
    return true;
}

std::string FormatIsoDateTime(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    const long offset = tm.tm_gmtoff;
    // The size of the offset is split without its sign, which is printed once in front: -12600 s
    // gives 210 minutes, so -03:30.
    const int minutes = static_cast<int>((offset < 0 ? -offset : offset) / 60 % (24 * 60));
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

namespace {

/// Reads exactly `digits` decimal digits at `at` of `text` and moves past them.
bool ReadDigits(std::string_view text, size_t& at, size_t digits, int& out) {
    // On failure `at` stays where it was.
    if (at + digits > text.size()) return false;
    for (size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // The result needs no check: the characters are known to be digits, and the callers ask for at
    // most four, which fit an int.
    std::from_chars(text.data() + at, text.data() + at + digits, out);
    at += digits;
    return true;
}

bool ReadChar(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

std::optional<std::chrono::sys_seconds> ParseIsoDateTime(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    size_t at = 0;
    if (!ReadDigits(text, at, 4, y) || !ReadChar(text, at, '-') || !ReadDigits(text, at, 2, mo) ||
        !ReadChar(text, at, '-') || !ReadDigits(text, at, 2, d) || !ReadChar(text, at, 'T') ||
        !ReadDigits(text, at, 2, h) || !ReadChar(text, at, ':') || !ReadDigits(text, at, 2, mi) ||
        !ReadChar(text, at, ':') || !ReadDigits(text, at, 2, s))
        return std::nullopt;
    int offsetMinutes = 0;
    // Without a Z there must be a signed hh:mm offset, so a time with no zone is refused.
    if (!ReadChar(text, at, 'Z')) {
        if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
        const int sign = text[at++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!ReadDigits(text, at, 2, oh) || !ReadChar(text, at, ':') ||
            !ReadDigits(text, at, 2, om) || oh > 23 || om > 59)
            return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    }
    if (at != text.size()) return std::nullopt;
    const year_month_day date{year{y}, month(static_cast<unsigned>(mo)),
                              day(static_cast<unsigned>(d))};
    // ok() refuses dates the calendar doesn't have, such as 30 February. A leap second written as
    // 60 is refused as well.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // The offset is subtracted to reach UTC: 12:00:00+02:00 is 10:00:00, and 12:00:00-03:30 is
    // 15:30:00.
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s} - minutes{offsetMinutes};
}

}  // namespace wr
