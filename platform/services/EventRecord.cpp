/*
 * Turns one event into a single line of JSON with a UTC time stamp cut, not rounded, to
 * milliseconds.
 */
#include "platform/services/EventRecord.h"

#include <chrono>
#include <ctime>

#include <spdlog/fmt/fmt.h>

#include "platform/core/FieldCodec.h"

namespace wr {

std::string EventRecord::ToJsonLine() const {
    const std::time_t seconds = static_cast<std::time_t>(timeUnixNano / 1'000'000'000);
    // 1'500'000'000 ns gives second 1 and 500 ms.
    const unsigned millis = static_cast<unsigned>(timeUnixNano / 1'000'000 % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    Json line = Json::object();
    line["time"] = fmt::format("{}.{:03}Z", stamp, millis);
    line["event"] = name;
    Json attrs = Json::object();
    // A repeated key keeps its last value.
    for (const auto& [key, value] : attributes) attrs[key] = value;
    line["attributes"] = std::move(attrs);
    // Bytes that are not UTF-8 are replaced; by default dump would throw on them.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wr
