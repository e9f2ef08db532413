/*
 * Builds CLI11 validators that run on an option's raw text: an empty string accepts it, anything
 * else is the refusal the user reads. The checks leave the text as it is, and bounds are copied
 * into the lambdas because these run after the builder has returned.
 */
#include "devtools/OptionChecks.h"

#include <charconv>
#include <cmath>

#include <spdlog/fmt/fmt.h>

namespace wr {

CLI::Validator OptionChecks::Number(double low, double high, bool aboveLow) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double value = 0;
            // With high at kUnbounded, inf <= high holds, so isfinite is what refuses a typed
            // "inf".
            const bool inRange = CLI::detail::lexical_cast(text, value) && std::isfinite(value) &&
                                 (aboveLow ? value > low : value >= low) && value <= high;
            if (inRange) return {};
            return fmt::format("{} is not a finite number {} {}{}", text,
                               aboveLow ? "above" : "from", low,
                               std::isinf(high) ? "" : fmt::format(" and at most {}", high));
        },
        "NUMBER");
}

CLI::Validator OptionChecks::Count(unsigned long long low, unsigned long long high,
                                   const std::string& meaning) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            unsigned long long value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            const bool digits = !text.empty() && text.front() >= '0' && text.front() <= '9';
            // stop == end refuses trailing text: "12x" and "1.5" both begin with a number, but
            // parsing stops early.
            if (digits && error == std::errc() && stop == end && value >= low && value <= high)
                return {};
            // With bounds 1 and 100, "101" is refused as not "from 1 to 100", but "0" as not "from
            // 1". A number too large for unsigned long long counts as past high too.
            const bool past = digits && (error == std::errc::result_out_of_range ||
                                         (error == std::errc() && stop == end && value > high));
            return fmt::format("{} is not a whole number from {}{}{}", text, low,
                               past ? fmt::format(" to {}", high) : "",
                               meaning.empty() ? "" : " (" + meaning + ")");
        },
        "COUNT");
}

CLI::Validator OptionChecks::Path() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return text.empty() ? "an empty name is not a file or folder" : std::string();
        },
        "PATH");
}

}  // namespace wr
