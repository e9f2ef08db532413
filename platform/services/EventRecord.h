#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wr {

/// One analytics event: its name, when it happened and its parameters (text only, never a
/// secret).
struct EventRecord {
    uint64_t timeUnixNano = 0;
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;

    /// One line of the event log: {"time": "2026-12-25T07:05:00.123Z", "event": NAME,
    /// "attributes": {...}}, without the newline.
    std::string ToJsonLine() const;
};

}  // namespace wr
