#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace wr {

/// The claim of one game on one store: an exclusive lock on a lock file beside it
/// ("<store>.lock"), held from Acquire until the object goes. The operating system drops it
/// when the process ends in any way, so a crashed game never leaves its folder locked. The
/// lock file itself is left in place: removing it could let two games lock two different files.
class StoreLock {
  public:
    enum class State {
        Held,     ///< this game holds the lock
        Taken,    ///< another process holds it: this game must not write the store
        Missing,  ///< no lock file can be made (read-only folder): nothing can write the store
    };

    /// Tries once, without waiting, to lock the lock file of `store`.
    static std::unique_ptr<StoreLock> Acquire(const std::filesystem::path& store);
    ~StoreLock();

    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }
    const std::filesystem::path& file() const { return file_; }
    /// Why the lock is not held (empty while Held).
    const std::string& reason() const { return reason_; }

  private:
    StoreLock(std::filesystem::path file, int fd, State state, std::string reason);

    std::filesystem::path file_;
    int fd_ = -1;
    State state_ = State::Missing;
    std::string reason_;
};

}  // namespace wr
