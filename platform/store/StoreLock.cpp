#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wr {

StoreLock::StoreLock(std::filesystem::path file, int fd, State state, std::string reason)
    : file_(std::move(file)), fd_(fd), state_(state), reason_(std::move(reason)) {}

std::unique_ptr<StoreLock> StoreLock::Acquire(const std::filesystem::path& store) {
    std::filesystem::path file = store;
    file += ".lock";
    // O_NOFOLLOW: a link planted in the folder must not make the game create files elsewhere.
    // Read-only is enough for flock, and lets a lock file made by another user serve as well.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const std::string reason =
            std::string("the lock file cannot be made: ") + std::strerror(errno);
        return std::unique_ptr<StoreLock>(
            new StoreLock(std::move(file), -1, State::Missing, reason));
    }
    int code = 0;
    do {
        code = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (code != 0 && errno == EINTR);
    if (code == 0)
        return std::unique_ptr<StoreLock>(new StoreLock(std::move(file), fd, State::Held, ""));
    const bool taken = errno == EWOULDBLOCK;
    const std::string reason =
        taken ? "another game is using this progress"
              : std::string("the lock file cannot be locked: ") + std::strerror(errno);
    ::close(fd);
    return std::unique_ptr<StoreLock>(
        new StoreLock(std::move(file), -1, taken ? State::Taken : State::Missing, reason));
}

StoreLock::~StoreLock() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace wr
