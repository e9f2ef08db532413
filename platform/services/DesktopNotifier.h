#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/services/Notifier.h"
#include "platform/services/SerialWorker.h"

namespace wr {

struct DesktopNotifierOptions {
    /// Looked up on PATH unless they hold a "/".
    std::string systemdRun = "systemd-run";
    std::string systemctl = "systemctl";
    /// The game's own executable, which each timer starts in its notify mode (NotifyArguments).
    std::string executable;
    /// Where an icon given by name is looked for, as NAME.svg or NAME.png, before the name goes
    /// to the desktop's icon theme as it is.
    std::vector<std::filesystem::path> iconDirs;
    /// Shows a reminder at once, for the reminders held in the process;
    /// ShowDesktopNotification when empty.
    std::function<bool(const Reminder&)> show;
};

/// Reminders on a Linux desktop, shown by its notification service even after the game has
/// quit: each one is a transient timer of the user's service manager (systemd-run --user) that
/// starts the game's own executable in its notify mode at its time. The units are named
/// kUnitPrefix + the process id + a count, so CancelAll finds them all, also those of an
/// earlier run, by their prefix. Programs are started directly with argument vectors, never
/// through a shell, on a worker thread of the notifier's own, one after another in the order
/// they were asked for (a cancel before the schedule that follows it); no frame waits for them.
///
/// Where no user service manager answers (a container, a session without systemd), the first
/// refused timer turns the notifier to holding the reminders in the process: they are shown by
/// the process itself at their time (Advance, on `clock`'s real seconds) while it runs, and
/// the ones still held when it ends are dropped, with one log line. A refusal reaches the main
/// thread in a later Advance (a reminder it holds keeps the time it was asked for); a
/// systemd-run that is not there at all is known at once. Schedule, CancelAll, Advance and
/// WaitIdle run on the main thread; destruction first lets the programs still queued run.
class DesktopNotifier : public Notifier {
  public:
    static constexpr const char* kUnitPrefix = "wobbleroot-reminder-";

    /// `clock` outlives the notifier.
    explicit DesktopNotifier(const Clock& clock, DesktopNotifierOptions options = {});
    ~DesktopNotifier() override;

    void Schedule(double seconds, const Reminder& reminder) override;
    void CancelAll() override;
    /// Takes the refusals the worker has handed back, then shows the held reminders whose
    /// time has come.
    void Advance(double gameDelta, double realDelta) override;
    /// Waits until every program asked for has run, at most `limit` (real time), and takes
    /// the refusals; true when nothing is left to run. For tests.
    bool WaitIdle(std::chrono::milliseconds limit);

    /// The systemd-run command (program first) of one reminder in the unit `unit`.
    std::vector<std::string> TimerCommand(const std::string& unit, double seconds,
                                          const Reminder& reminder) const;
    /// The systemctl command (program first) that stops every reminder's timer.
    std::vector<std::string> CancelCommand() const;
    /// `icon` as the desktop is given it: the first NAME.svg or NAME.png of the icon folders
    /// for a bare name, else `icon` itself.
    std::string IconFor(const std::string& icon) const;

    /// Reminders held in the process, waiting for their time.
    size_t held() const { return held_.size(); }
    /// False once a timer's refusal has reached the main thread, or from the start without a
    /// systemd-run program: reminders are held in the process from then on.
    bool usesTimers() const { return usesTimers_; }

    /// The running executable (/proc/self/exe), "" when it cannot be read.
    static std::string ThisExecutable();

  private:
    struct Held {
        double due = 0;  ///< clock_.RealSeconds() at which it shows
        Reminder reminder;
    };
    /// A timer the service manager refused, handed back to be held in the process.
    struct Refused {
        Held held;
        uint64_t cancels = 0;  ///< cancels_ when it was asked for
    };

    /// The worker's part of Schedule: starts the timer, or hands the reminder back.
    void StartTimer(const std::vector<std::string>& command, Held held, uint64_t cancels);
    /// The worker's part of CancelAll.
    void StopTimers();
    /// Holds the refused reminders not cancelled since they were asked for.
    void TakeRefusals();

    const Clock& clock_;
    DesktopNotifierOptions options_;
    std::vector<Held> held_;
    bool usesTimers_ = true;
    int units_ = 0;         ///< timers asked for by this process, for their names
    uint64_t cancels_ = 0;  ///< CancelAll calls so far

    /// The worker's own view, set up by the constructor and then touched only by its tasks: a
    /// timer was refused; timers were started since the last stop that succeeded.
    bool workerRefused_ = false;
    bool workerStarted_ = false;

    std::mutex refusedMutex_;
    std::vector<Refused> refused_;  ///< guarded by refusedMutex_
    SerialWorker worker_;           ///< last member: finished first
};

}  // namespace wr
