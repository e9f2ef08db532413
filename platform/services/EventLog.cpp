/*
 * Appends lines to a size-limited set of log files. Append opens the file on first use, and when a
 * line would not fit it rotates the set and opens a fresh file. size_ tracks the current file's
 * bytes, so no write has to ask the file system.
 */
#include "platform/services/EventLog.h"

#include <cstdlib>
#include <system_error>

#include <spdlog/spdlog.h>

namespace wr {

EventLog::EventLog(std::filesystem::path dir, size_t maxBytes)
    : dir_(std::move(dir)), maxBytes_(maxBytes) {}

std::filesystem::path EventLog::DefaultDir() {
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "wobbleroot";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "state" / "wobbleroot";
    return std::filesystem::current_path() / "wobbleroot-state";
}

std::filesystem::path EventLog::File(int age) const {
    return dir_ /
           (age == 0 ? std::string("events.jsonl") : "events." + std::to_string(age) + ".jsonl");
}

bool EventLog::Open() {
    if (out_.is_open()) return true;
    if (failed_ || dir_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // A file left by an earlier run counts towards the limit; a missing one sets `ec` and counts
    // as 0.
    const auto size = std::filesystem::file_size(File(0), ec);
    size_ = ec ? 0 : static_cast<size_t>(size);
    out_.open(File(0), std::ios::binary | std::ios::app);
    if (!out_) {
        spdlog::error("event log {}: cannot be written; events stay unlogged", File(0).string());
        failed_ = true;
    }
    return !failed_;
}

void EventLog::Rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::remove(File(kFilesKept - 1), ec);
    // Oldest first, so each name is free before the next file moves into it: 1 becomes 2, then 0
    // becomes 1.
    for (int age = kFilesKept - 2; age >= 0; --age)
        std::filesystem::rename(File(age), File(age + 1), ec);
    size_ = 0;
}

void EventLog::Append(const std::string& line) {
    if (!Open()) return;
    // An empty file takes a line of any length, since rotating would gain nothing. With a limit of
    // 100 and 90 bytes written, 9 characters plus the newline still fit and 10 rotate.
    if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
        Rotate();
        if (!Open()) return;
    }
    out_ << line << '\n';
    out_.flush();
    size_ += line.size() + 1;
}

}  // namespace wr
