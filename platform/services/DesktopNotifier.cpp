#include "platform/services/DesktopNotifier.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <spdlog/spdlog.h>

#include "platform/services/DesktopNotification.h"
#include "platform/services/NotifyArguments.h"

extern char** environ;

namespace wr {

namespace {

/// Runs `command` (program first) with stdin, stdout and stderr on /dev/null and waits for it.
/// Its exit code; -1 when it cannot start or does not exit normally.
int RunAndWait(const std::vector<std::string>& command) {
    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        spdlog::debug("{} did not start: {}", command[0], std::strerror(rc));
        return -1;
    }
    int status = 0;
    pid_t done = 0;
    do {
        done = waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

/// A delay as systemd reads it: whole seconds, or milliseconds when there is a fraction.
std::string TimeSpan(double seconds) {
    const long long milliseconds = std::llround(std::max(seconds, 0.0) * 1000);
    if (milliseconds % 1000 == 0) return std::to_string(milliseconds / 1000) + "s";
    return std::to_string(milliseconds) + "ms";
}

}  // namespace

DesktopNotifier::DesktopNotifier(const Clock& clock, DesktopNotifierOptions options)
    : clock_(clock), options_(std::move(options)) {
    if (options_.executable.empty()) options_.executable = ThisExecutable();
    if (!options_.show)
        options_.show = [](const Reminder& reminder) {
            std::string error;
            const bool shown = ShowDesktopNotification(reminder, &error);
            if (!shown) spdlog::warn("reminder '{}' not shown: {}", reminder.title, error);
            return shown;
        };
}

DesktopNotifier::~DesktopNotifier() {
    if (!held_.empty())
        spdlog::info("{} reminder(s) dropped at exit: no user service manager keeps them",
                     held_.size());
}

std::string DesktopNotifier::ThisExecutable() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

std::vector<std::string> DesktopNotifier::TimerCommand(const std::string& unit, double seconds,
                                                       const Reminder& reminder) const {
    std::vector<std::string> command = {
        options_.systemdRun, "--user", "--quiet", "--collect", "--unit=" + unit,
        "--description=Wobbleroot reminder", "--on-active=" + TimeSpan(seconds),
        // To the second rather than the default minute; an elapsed timer goes at once.
        "--timer-property=AccuracySec=1s", "--timer-property=RemainAfterElapse=no", "--",
        options_.executable};
    Reminder shown = reminder;
    shown.icon = IconFor(reminder.icon);
    for (std::string& argument : NotifyArguments::For(shown)) command.push_back(argument);
    return command;
}

std::vector<std::string> DesktopNotifier::CancelCommand() const {
    return {options_.systemctl, "--user", "--quiet", "stop", std::string(kUnitPrefix) + "*.timer"};
}

std::string DesktopNotifier::IconFor(const std::string& icon) const {
    if (icon.empty() || icon.find('/') != std::string::npos) return icon;
    for (const std::filesystem::path& dir : options_.iconDirs) {
        for (const char* extension : {".svg", ".png"}) {
            std::error_code error;
            const std::filesystem::path file = dir / (icon + extension);
            if (std::filesystem::is_regular_file(file, error))
                return std::filesystem::absolute(file, error).lexically_normal().string();
        }
    }
    return icon;
}

void DesktopNotifier::Schedule(double seconds, const Reminder& reminder) {
    if (usesTimers_) {
        const std::string unit =
            kUnitPrefix + std::to_string(getpid()) + "-" + std::to_string(++units_);
        const int code = RunAndWait(TimerCommand(unit, seconds, reminder));
        if (code == 0) {
            timersStarted_ = true;
            return;
        }
        usesTimers_ = false;
        spdlog::debug("systemd-run --user answered {}: reminders are held in the game", code);
    }
    Reminder shown = reminder;
    shown.icon = IconFor(reminder.icon);
    held_.push_back({clock_.RealSeconds() + seconds, std::move(shown)});
}

void DesktopNotifier::CancelAll() {
    held_.clear();
    // Once the manager has refused a timer, it is asked again only for those it took before.
    if (!usesTimers_ && !timersStarted_) return;
    const int code = RunAndWait(CancelCommand());
    if (code == 0) {
        timersStarted_ = false;
    } else {
        spdlog::debug("systemctl --user stop answered {}", code);
    }
}

void DesktopNotifier::Advance(double /*gameDelta*/, double /*realDelta*/) {
    if (held_.empty()) return;
    const double now = clock_.RealSeconds();
    std::vector<Held> due;
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Held& reminder : due) options_.show(reminder.reminder);
}

}  // namespace wr
