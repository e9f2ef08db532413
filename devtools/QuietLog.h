#pragma once

#include <spdlog/spdlog.h>

namespace wr {

/// Raises the log threshold for the lifetime of the object, and puts it back after: thousands
/// of simulations of one level would repeat each of its warnings thousands of times, and a
/// check's own line should not drown in the level's.
class QuietLog {
  public:
    explicit QuietLog(spdlog::level::level_enum atLeast) : saved_(spdlog::get_level()) {
        if (saved_ < atLeast) spdlog::set_level(atLeast);
    }
    ~QuietLog() { spdlog::set_level(saved_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

  private:
    spdlog::level::level_enum saved_;
};

}  // namespace wr
