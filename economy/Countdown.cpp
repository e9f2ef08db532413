/*
 * Formats a time left as clock digits: 3725 seconds are 62 whole minutes, so 2 past the hour, and
 * 5 seconds, giving "02:05" or "01:02:05".
 */
#include "economy/Countdown.h"

#include <cstdio>

namespace wr {

std::string CountdownText(std::chrono::seconds left, CountdownForm form) {
    const long long total = left.count() > 0 ? left.count() : 0;
    const long long seconds = total % 60;
    const long long minutes = total / 60 % 60;
    char text[16];
    if (form == CountdownForm::MinutesSeconds) {
        std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, minutes,
                      seconds);
    }
    return text;
}

}  // namespace wr
