#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace wr {

/// The local event log: one JSON object a line in `dir`/events.jsonl, rotated when a line
/// would take it past `maxBytes` (the older files are events.1.jsonl and events.2.jsonl, so
/// three files are kept and the oldest goes). Each line is flushed as it is written.
///
/// An empty `dir` logs nothing. A folder that cannot be made or a file that cannot be written is
/// logged once; the log then writes nothing. Main thread only.
class EventLog {
  public:
    static constexpr size_t kMaxBytes = 1024 * 1024;
    static constexpr int kFilesKept = 3;

    explicit EventLog(std::filesystem::path dir, size_t maxBytes = kMaxBytes);

    /// Appends `line` (no newline in it) and a newline.
    void Append(const std::string& line);
    /// The file now written to.
    std::filesystem::path current() const { return File(0); }

    /// $XDG_STATE_HOME/wobbleroot, else ~/.local/state/wobbleroot.
    static std::filesystem::path DefaultDir();

  private:
    std::filesystem::path File(int age) const;
    void Rotate();
    bool Open();

    std::filesystem::path dir_;
    size_t maxBytes_;
    std::ofstream out_;
    size_t size_ = 0;
    bool failed_ = false;
};

}  // namespace wr
