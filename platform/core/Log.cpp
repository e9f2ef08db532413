/*
 * Builds a coloured stderr logger and makes it spdlog's default; a second call would throw, as the
 * name is taken.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace wr {

void InitLog(bool verbose) {
    auto logger = spdlog::stderr_color_mt("wobbleroot");
    spdlog::set_default_logger(logger);
    spdlog::set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

}  // namespace wr
