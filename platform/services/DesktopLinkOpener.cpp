/*
 * Starts one helper process per link and keeps its pid in children_ until waitpid has collected
 * it. Launch adds pids; Advance and the destructor collect the ended ones without blocking, while
 * WaitForLaunched blocks for all of them. A pid must be erased once collected, because the system
 * may give the number to another process.
 */
#include "platform/services/DesktopLinkOpener.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <spdlog/spdlog.h>

extern char** environ;

namespace wr {

DesktopLinkOpener::DesktopLinkOpener(std::string program) : program_(std::move(program)) {}

DesktopLinkOpener::~DesktopLinkOpener() {
    // Openers still running are left to finish on their own; their exit is collected by init
    // once this process is gone.
    Reap(false);
}

bool DesktopLinkOpener::Launch(const std::string& browserAddress) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string argument = browserAddress;
    char* argv[] = {program_.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so strerror gets rc and not errno.
    const int rc = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        spdlog::error("cannot open link {}: {} failed to start: {}", browserAddress, program_,
                      std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DesktopLinkOpener::Advance(double /*gameDelta*/, double /*realDelta*/) {
    if (!children_.empty()) Reap(false);
}

void DesktopLinkOpener::WaitForLaunched() {
    Reap(true);
}

void DesktopLinkOpener::Reap(bool wait) {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        pid_t done = 0;
        do {
            done = waitpid(*it, &status, wait ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        // Zero comes only with WNOHANG and means still running, so the pid is kept for a later
        // pass.
        if (done == 0) {
            ++it;
            continue;
        }
        if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            spdlog::warn("{} ended with status {}", program_, WEXITSTATUS(status));
        // A waitpid error also ends here, so a pid that cannot be waited for is not retried every
        // frame.
        it = children_.erase(it);
    }
}

}  // namespace wr
