#pragma once

#include <chrono>
#include <string>

namespace wr {

/// How a timer shows the time left: minutes and seconds ("MM:SS", whole hours dropped), or
/// hours, minutes and seconds ("HH:MM:SS", whole days dropped).
enum class CountdownForm { MinutesSeconds, HoursMinutesSeconds };

/// `left` as two-digit components joined by ":"; the largest one shown is only its remainder
/// (90 minutes left read "30:00" as MinutesSeconds). Zero or less reads all zeros.
std::string CountdownText(std::chrono::seconds left, CountdownForm form);

}  // namespace wr
