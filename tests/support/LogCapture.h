#pragma once

#include <spdlog/logger.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace wr::testing {

/// Routes the default spdlog logger into memory for its lifetime, so a test can count the lines
/// the code under test logged at each level.
class LogCapture {
  public:
    LogCapture() : previous(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(stream);
        sink->set_pattern("%l|%v");
        auto logger = std::make_shared<spdlog::logger>("capture", sink);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The messages logged at `level` ("warning", "error", "info", ...), in order.
    std::vector<std::string> Lines(std::string_view level) const {
        std::vector<std::string> lines;
        std::istringstream all(stream.str());
        const std::string prefix = std::string(level) + "|";
        for (std::string line; std::getline(all, line);) {
            if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }
    std::string All() const { return stream.str(); }

  private:
    std::ostringstream stream;
    std::shared_ptr<spdlog::logger> previous;
};

}  // namespace wr::testing
