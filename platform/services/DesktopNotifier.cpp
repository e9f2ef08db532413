/*
 * Delivers reminders in one of two ways: as transient systemd user timers that start the game's
 * executable with the reminder as arguments, or from held_, which Advance checks against the
 * clock. Schedule and CancelAll post their commands to worker_, so the caller does not wait for a
 * process. A timer that is refused comes back through refused_, guarded by refusedMutex_;
 * TakeRefusals moves it to held_ and switches later reminders there too. Held reminders appear
 * only while Advance is being called.
 */
#include "platform/services/DesktopNotifier.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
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
    // argv needs writable characters that stay in place, so the strings are copied and the copy is
    // not changed once its pointers are taken.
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

/// Whether `program` names an executable file: as it is when it holds a "/", else in a folder
/// of PATH, as posix_spawnp looks for it.
bool CanStart(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/bin:/usr/bin";
    size_t start = 0;
    // The "<=" keeps a trailing ':' meaningful: for "/bin:" start becomes 5, equal to the size,
    // and the last, empty entry is still searched.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        // An empty entry in PATH stands for the current folder, so it is tried as "./program".
        const std::string folder = folders.substr(start, end - start);
        const std::string file = (folder.empty() ? std::string(".") : folder) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

/// A delay as systemd reads it: whole seconds, or milliseconds when there is a fraction.
std::string TimeSpan(double seconds) {
    // Negative delays count as zero and the rest is rounded to a millisecond: 90 gives "90s", 1.5
    // gives "1500ms".
    const long long milliseconds = std::llround(std::max(seconds, 0.0) * 1000);
    if (milliseconds % 1000 == 0) return std::to_string(milliseconds / 1000) + "s";
    return std::to_string(milliseconds) + "ms";
}

}  // namespace

DesktopNotifier::DesktopNotifier(const Clock& clock, DesktopNotifierOptions options)
    : clock_(clock), options_(std::move(options)) {
    if (options_.executable.empty()) options_.executable = ThisExecutable();
    // Settled before anything is posted: without the program, Schedule holds reminders from the
    // start and no timer command is run.
    if (!CanStart(options_.systemdRun)) {
        spdlog::debug("no {} here: reminders are held in the game", options_.systemdRun);
        usesTimers_ = false;
        workerRefused_ = true;
    }
    if (!options_.show)
        options_.show = [](const Reminder& reminder) {
            std::string error;
            const bool shown = ShowDesktopNotification(reminder, &error);
            if (!shown) spdlog::warn("reminder '{}' not shown: {}", reminder.title, error);
            return shown;
        };
}

DesktopNotifier::~DesktopNotifier() {
    // What was asked for before quitting still reaches the service manager.
    worker_.Finish();
    // Comes after Finish so that refusals from the last commands are counted too.
    TakeRefusals();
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
    // What follows "--" is the command the timer runs, so reminder arguments that start with a
    // dash are not taken as options of systemd-run.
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

// The pattern goes by the prefix and not by process id, so timers left by earlier runs of the game
// are stopped too.
std::vector<std::string> DesktopNotifier::CancelCommand() const {
    return {options_.systemctl, "--user", "--quiet", "stop", std::string(kUnitPrefix) + "*.timer"};
}

// Turns a bare icon name into an absolute path, which still holds for a process started in another
// folder. The first match wins, .svg before .png within a folder; a name found nowhere is returned
// unchanged.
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
    // The due time is fixed now, so time spent in the worker does not delay a refused reminder:
    // asked for at 100 s with a delay of 60, it is due at 160 whenever the refusal arrives.
    Held held{clock_.RealSeconds() + seconds, reminder};
    held.reminder.icon = IconFor(reminder.icon);
    if (!usesTimers_) {
        held_.push_back(std::move(held));
        return;
    }
    // The process id keeps names apart between games running at once, the counter within one game.
    const std::string unit =
        kUnitPrefix + std::to_string(getpid()) + "-" + std::to_string(++units_);
    // The task carries the cancel count of this moment, not of the moment it runs, so TakeRefusals
    // can tell whether a CancelAll came in between.
    worker_.Post([this, command = TimerCommand(unit, seconds, reminder), held = std::move(held),
                  cancels = cancels_]() mutable { StartTimer(command, std::move(held), cancels); });
}

void DesktopNotifier::StartTimer(const std::vector<std::string>& command, Held held,
                                 uint64_t cancels) {
    if (!workerRefused_) {
        const int code = RunAndWait(command);
        if (code == 0) {
            workerStarted_ = true;
            return;
        }
        // One failure is enough: tasks that run after this one go straight to refused_ without
        // starting another process.
        workerRefused_ = true;
        spdlog::debug("systemd-run --user answered {}: reminders are held in the game", code);
    }
    // Locked only after the command has ended, so TakeRefusals does not wait on a running process.
    std::lock_guard lock(refusedMutex_);
    refused_.push_back({std::move(held), cancels});
}

void DesktopNotifier::CancelAll() {
    held_.clear();
    // Refusals still on their way back belong to reminders this cancels.
    ++cancels_;
    if (!usesTimers_ && units_ == 0) return;  // no manager, and no timer asked of it
    worker_.Post([this] { StopTimers(); });
}

void DesktopNotifier::StopTimers() {
    // Once the manager has refused a timer, it is asked again only for those it took before.
    if (workerRefused_ && !workerStarted_) return;
    const int code = RunAndWait(CancelCommand());
    // Cleared only on success, so after a failed stop a later CancelAll tries again even if timers
    // have been refused since.
    if (code == 0) {
        workerStarted_ = false;
    } else {
        spdlog::debug("systemctl --user stop answered {}", code);
    }
}

void DesktopNotifier::TakeRefusals() {
    std::vector<Refused> refused;
    {
        // The list is swapped out so that the lock is held only briefly.
        std::lock_guard lock(refusedMutex_);
        refused.swap(refused_);
    }
    for (Refused& r : refused) {
        // A refusal ends the use of timers even when its own reminder is dropped. One posted at
        // count 0 and followed by a CancelAll meets count 1 here, so it is not held.
        usesTimers_ = false;
        if (r.cancels == cancels_) held_.push_back(std::move(r.held));
    }
}

// Refusals that have already come back are taken even when the limit runs out first.
bool DesktopNotifier::WaitIdle(std::chrono::milliseconds limit) {
    const bool idle = worker_.WaitIdle(limit);
    TakeRefusals();
    return idle;
}

void DesktopNotifier::Advance(double /*gameDelta*/, double /*realDelta*/) {
    TakeRefusals();
    if (held_.empty()) return;
    const double now = clock_.RealSeconds();
    // Due reminders leave held_ before the first is shown, so a show callback that schedules or
    // cancels cannot upset the loop over held_. Each is tried once, whatever show returns.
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
