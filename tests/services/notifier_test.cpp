// The desktop's reminders: the notify mode's arguments, the timers of the user's service
// manager (through stand-ins for systemd-run and systemctl) and the reminders held in the
// process where no manager answers, on a virtual clock.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/NotifyArguments.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

/// Everything a shell, the service manager or an option parser would act on.
const std::string kTrap = "Junior's \"best\" day;\n$(touch pwned) `id` $HOME ${USER} %h 100% \\ -x";

// Texts of zero to three bytes leave each possible remainder modulo three, so each length of
// unpadded tail is tried: "a" takes two letters, "ab" three and "abc" four.
TEST(NotifyArguments, EveryByteComesBackAndOnlyTheUrlSafeLettersAreWritten) {
    std::string allBytes;
    // The counter is an int because a char could not reach 256 to end the loop. The string starts
    // with a zero byte, so a codec that stops at a terminator fails here.
    for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
    for (const std::string& text :
         {std::string(), std::string("a"), std::string("ab"), std::string("abc"), kTrap,
          std::string("能量已满 · Énergie"), allBytes}) {
        SCOPED_TRACE(text.size());
        const std::string encoded = NotifyArguments::Encode(text);
        EXPECT_EQ(encoded.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        EXPECT_EQ(NotifyArguments::Decode(encoded), text);
    }
    // The bytes 48 69 3F split into the six-bit values 18, 6, 36 and 63, written S, G, k and _.
    // The last byte, 3E, gives P and g, and no padding follows.
    EXPECT_EQ(NotifyArguments::Encode("Hi?>"), "SGk_Pg");
}

TEST(NotifyArguments, TextThatNoEncoderWritesIsRefused) {
    // In turn: padding, a lone letter holding only six bits, the two letters of the ordinary
    // base64 alphabet that the URL one replaces, leftover bits that are not zero, and a space.
    // "SGl" has 18 bits for two bytes, and its last two bits are 01 where "SGk" has 00.
    for (const char* bad : {"SGk=", "S", "SGk+", "SGk/", "SGl", "a b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(NotifyArguments::Decode(bad));
    }
}

TEST(NotifyArguments, TheModeThenOneOptionPerValueAndNoIconOptionWithoutAnIcon) {
    EXPECT_EQ(
        NotifyArguments::For({"Hi", "there", "icon"}),
        (std::vector<std::string>{"notify", "--title=SGk", "--text=dGhlcmU", "--icon=aWNvbg"}));
    // An empty text keeps its option with nothing after the equals sign, while an empty icon drops
    // the option altogether.
    EXPECT_EQ(NotifyArguments::For({"Hi", "", ""}),
              (std::vector<std::string>{"notify", "--title=SGk", "--text="}));
}

/// A folder with stand-ins for systemd-run and systemctl that write their arguments, one per
/// line after their count, to a file of their own name (appending a block per run), and
/// exit with the code in the file NAME.exit (0 without one). While the file NAME.hold is
/// there (30 s at most) a stand-in waits before it does anything; each writes its name to
/// the file "calls" when it goes on.
class FakeServiceManager : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("wr-notifier-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would add old runs to the files,
        // which the scripts only append to.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const char* name : {"systemd-run", "systemctl"}) {
            const std::filesystem::path program = dir / name;
            std::ofstream script(program);
            // The script changes into the folder first because its file names are relative. The
            // hold lasts at most 3000 sleeps of 0.01 s, which is the 30 s. The exit file is read
            // last, so a refused run still leaves its name and arguments behind.
            script << "#!/bin/sh\n"
                   << "cd '" << dir.string() << "'\n"
                   << "n=0; while [ -f " << name << ".hold ] && [ $n -lt 3000 ]; do sleep 0.01; "
                   << "n=$((n+1)); done\n"
                   << "printf '%s\\n' " << name << " >> calls\n"
                   << "printf '%s\\n' \"$#\" >> " << name << ".args\n"
                   << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> " << name << ".args; done\n"
                   << "[ -f " << name << ".exit ] && exit $(cat " << name << ".exit)\n"
                   << "exit 0\n";
            // Closing writes out the buffered text and gives up the write handle; Linux refuses to
            // execute a file that is still open for writing.
            script.close();
            chmod(program.c_str(), 0755);
        }
        // These options are only prepared here. Each test builds its own notifier, so it can still
        // change a path or add icon folders before doing so.
        options.systemdRun = (dir / "systemd-run").string();
        options.systemctl = (dir / "systemctl").string();
        options.executable = "/opt/wobbleroot/bin/wobbleroot";
        // The callback keeps a pointer to the fixture, which outlives the notifiers because they
        // are locals of the test bodies.
        options.show = [this](const Reminder& reminder) {
            shown.push_back(reminder);
            return true;
        };
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The temporary stream closes at the end of the statement, so the code is on disk before the
    // call returns. It applies to runs that reach their end from then on, also in the middle of a
    // test.
    void Refuse(const char* program) { std::ofstream(dir / (std::string(program) + ".exit")) << 1; }
    // Only the file's existence counts, so it is created empty.
    void Hold(const char* program) { std::ofstream(dir / (std::string(program) + ".hold")); }
    void Release(const char* program) {
        std::filesystem::remove(dir / (std::string(program) + ".hold"));
    }
    /// The programs that went on, in order.
    std::vector<std::string> Calls() const {
        // Before the first program goes on there is no such file; the stream then fails at once
        // and the result is empty.
        std::ifstream in(dir / "calls");
        std::vector<std::string> calls;
        for (std::string line; std::getline(in, line);) calls.push_back(line);
        return calls;
    }
    /// Lets the notifier's programs run to their end.
    static void Settle(DesktopNotifier& notifier) {
        ASSERT_TRUE(notifier.WaitIdle(std::chrono::seconds(60)));
    }

    /// The argument vectors `program` was started with, in order.
    std::vector<std::vector<std::string>> Runs(const char* program) const {
        std::ifstream in(dir / (std::string(program) + ".args"));
        std::vector<std::vector<std::string>> runs;
        for (std::string line; std::getline(in, line);) {
            // The notifier's arguments hold no newline (the texts go in base64url).
            std::vector<std::string> run;
            const int count = std::stoi(line);
            std::string argument;
            // The size is tested before the read, so a complete block does not swallow the count
            // line of the next one. An empty argument is an empty line and is kept as an element.
            while (static_cast<int>(run.size()) < count && std::getline(in, argument))
                run.push_back(argument);
            runs.push_back(run);
        }
        return runs;
    }

    std::filesystem::path dir;
    DesktopNotifierOptions options;
    std::vector<Reminder> shown;
    // The notifier takes its time from this clock, so a test moves the clock and then calls the
    // notifier's Advance.
    VirtualClock clock;
};

TEST_F(FakeServiceManager, EachReminderIsATransientTimerThatRunsTheNotifyMode) {
    DesktopNotifier notifier(clock, options);
    const Reminder reminder{"Energy is full", "Junior is ready", "/icons/wobbleroot.svg"};
    // The number after the process id counts the reminders of one notifier, starting at 1.
    const std::string unit = "wobbleroot-reminder-" + std::to_string(getpid()) + "-1";
    const std::vector<std::string> expected = {options.systemdRun,
                                               "--user",
                                               "--quiet",
                                               "--collect",
                                               "--unit=" + unit,
                                               "--description=Wobbleroot reminder",
                                               "--on-active=259200s",
                                               "--timer-property=AccuracySec=1s",
                                               "--timer-property=RemainAfterElapse=no",
                                               "--",
                                               "/opt/wobbleroot/bin/wobbleroot",
                                               "notify",
                                               "--title=" + NotifyArguments::Encode(reminder.title),
                                               "--text=" + NotifyArguments::Encode(reminder.text),
                                               "--icon=" + NotifyArguments::Encode(reminder.icon)};
    EXPECT_EQ(notifier.TimerCommand(unit, 259200, reminder), expected);
    // Whole seconds are written in s, while 1.5 becomes 1500ms. Index 6 counts the program itself
    // as element 0.
    EXPECT_EQ(notifier.TimerCommand(unit, 1.5, reminder)[6], "--on-active=1500ms");

    notifier.Schedule(259200, reminder);
    notifier.Schedule(90, reminder);
    Settle(notifier);
    const auto runs = Runs("systemd-run");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], std::vector<std::string>(expected.begin() + 1, expected.end()));
    EXPECT_EQ(runs[1][3], "--unit=wobbleroot-reminder-" + std::to_string(getpid()) + "-2");
    EXPECT_TRUE(notifier.usesTimers());
    EXPECT_EQ(notifier.held(), 0u);
}

TEST_F(FakeServiceManager, TextsReachTheTimerUnchangedAsOneArgumentEach) {
    DesktopNotifier notifier(clock, options);
    notifier.Schedule(60, {kTrap, kTrap, ""});
    Settle(notifier);
    const auto runs = Runs("systemd-run");
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<std::string>& run = runs[0];
    // The full command has 15 elements; without the program and the icon 13 remain, with the title
    // at index 11 and the text at 12.
    ASSERT_EQ(run.size(), 13u) << "no --icon without an icon";
    EXPECT_EQ(NotifyArguments::Decode(run[11].substr(std::string("--title=").size())), kTrap);
    EXPECT_EQ(NotifyArguments::Decode(run[12].substr(std::string("--text=").size())), kTrap);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST_F(FakeServiceManager, CancelStopsEveryReminderTimerByItsPrefix) {
    DesktopNotifier notifier(clock, options);
    notifier.CancelAll();
    Settle(notifier);
    // The cancel runs although this notifier has scheduled nothing, and its pattern carries no
    // process id, so timers set by an earlier run of the game match too.
    EXPECT_EQ(Runs("systemctl"),
              (std::vector<std::vector<std::string>>{
                  {"--user", "--quiet", "stop", "wobbleroot-reminder-*.timer"}}));
}

TEST_F(FakeServiceManager, AnIconNameBecomesTheFirstIconFileOfTheFolders) {
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    std::ofstream(dir / "b" / "game.png") << "png";
    std::ofstream(dir / "b" / "game.svg") << "svg";
    // The first folder exists but is empty, so the search has to go on to the second. That one is
    // spelled with a detour through "..", which must be gone from the resulting path.
    options.iconDirs = {dir / "a", dir / "b" / ".." / "b"};
    DesktopNotifier notifier(clock, options);
    // Both files carry the name, and the svg wins over the png.
    EXPECT_EQ(notifier.IconFor("game"), (dir / "b" / "game.svg").string());
    EXPECT_EQ(notifier.IconFor("other"), "other") << "left to the icon theme";
    EXPECT_EQ(notifier.IconFor("/usr/share/x.png"), "/usr/share/x.png");
    notifier.Schedule(1, {"t", "x", "game"});
    Settle(notifier);
    ASSERT_EQ(Runs("systemd-run").size(), 1u);
    // Schedule resolves the icon name itself, so the timer receives the file's full path in
    // encoded form.
    EXPECT_EQ(Runs("systemd-run")[0].back(),
              "--icon=" + NotifyArguments::Encode((dir / "b" / "game.svg").string()));
}

/// Where the manager refuses, reminders wait in the process and show at their time.
TEST_F(FakeServiceManager, WithoutAManagerRemindersShowFromTheProcessAtTheirTime) {
    Refuse("systemd-run");
    DesktopNotifier notifier(clock, options);
    // Moving the clock first makes sure due times count from the call to Schedule: 90 s then means
    // 1090 on a clock that began at 0.
    clock.Advance(1000);
    notifier.Schedule(90, {"soon", "", ""});
    notifier.Schedule(3 * 86400, {"later", "", ""});
    Settle(notifier);
    EXPECT_FALSE(notifier.usesTimers());
    // Both reminders were asked for before the first answer was awaited, yet the second starts no
    // program of its own.
    EXPECT_EQ(Runs("systemd-run").size(), 1u) << "the first refusal decides for the rest";
    EXPECT_EQ(notifier.held(), 2u);

    // The shown titles add up over the steps. After 89.9 s nothing is due, at 90 s "soon" is, at
    // 90 + 259109 = 259199 s "later" still waits, and one second more reaches its three days.
    const struct {
        double advance;
        std::vector<std::string> shownTitles;
    } steps[] = {{89.9, {}}, {0.1, {"soon"}}, {3 * 86400 - 91, {"soon"}}, {1, {"soon", "later"}}};
    for (const auto& step : steps) {
        // The clock moves first, because the notifier compares the due times with it when it is
        // advanced.
        clock.Advance(step.advance);
        notifier.Advance(0, step.advance);
        std::vector<std::string> titles;
        for (const Reminder& r : shown) titles.push_back(r.title);
        EXPECT_EQ(titles, step.shownTitles) << "at " << clock.RealSeconds();
    }
    EXPECT_EQ(notifier.held(), 0u);
}

TEST_F(FakeServiceManager, HeldRemindersGoWithACancelOrAtExitWithOneLogLine) {
    Refuse("systemd-run");
    {
        DesktopNotifier notifier(clock, options);
        notifier.Schedule(60, {"a", "", ""});
        // The cancel comes before the refusal has been awaited, so it has to cover a reminder that
        // may still be with the worker.
        notifier.CancelAll();
        Settle(notifier);
        EXPECT_EQ(notifier.held(), 0u);
        EXPECT_TRUE(Runs("systemctl").empty()) << "no manager to ask";
        // This goes well past the due time of 60 s, so a reminder that survived the cancel would
        // show.
        clock.Advance(120);
        notifier.Advance(0, 120);
        EXPECT_TRUE(shown.empty());
    }
    // The capture begins after the first notifier is gone, so the lines counted below belong to
    // the second.
    testing::LogCapture log;
    {
        // Nothing settles this notifier before its scope ends, so its destruction has to account
        // for both reminders, whether or not the refusal had come back.
        DesktopNotifier notifier(clock, options);
        notifier.Schedule(60, {"a", "", ""});
        notifier.Schedule(120, {"b", "", ""});
    }
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(log.Lines("info").size(), 1u) << log.All();
    EXPECT_NE(log.Lines("info")[0].find("2 reminder"), std::string::npos);
}

TEST_F(FakeServiceManager, TimersTakenBeforeARefusalAreStillStoppedByTheCancel) {
    DesktopNotifier notifier(clock, options);
    notifier.Schedule(60, {"taken", "", ""});
    Settle(notifier);
    // The first timer has already been accepted; only the run for the second reminder meets the
    // refusal.
    Refuse("systemd-run");
    notifier.Schedule(120, {"held", "", ""});
    Settle(notifier);
    EXPECT_EQ(notifier.held(), 1u);
    notifier.CancelAll();
    // Held reminders are dropped within the call itself, so this needs no wait, unlike the program
    // that stops the accepted timer.
    EXPECT_EQ(notifier.held(), 0u);
    Settle(notifier);
    EXPECT_EQ(Runs("systemctl").size(), 1u);
    notifier.CancelAll();
    Settle(notifier);
    // The first cancel cleared the record of accepted timers, so with no manager in use the second
    // one starts no program.
    EXPECT_EQ(Runs("systemctl").size(), 1u) << "nothing left to stop";
}

/// A focus loss cancels and schedules afresh: the programs run on the notifier's worker, so the
/// caller (a frame) goes on while they run, and in the order asked, so the cancel never stops
/// the timers asked for after it.
TEST_F(FakeServiceManager, ProgramsRunOffTheCallersThreadCancelFirst) {
    DesktopNotifier notifier(clock, options);
    // The hold has to be in place before the cancel, or the program could finish before the
    // caller's progress is looked at.
    Hold("systemctl");
    notifier.CancelAll();
    notifier.Schedule(60, {"a", "", ""});
    notifier.Schedule(120, {"b", "", ""});
    EXPECT_TRUE(Calls().empty()) << "the caller waited for a program";
    Release("systemctl");
    Settle(notifier);
    // Only systemctl was held, so a systemd-run started alongside it would have come first in this
    // list.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"systemctl", "systemd-run", "systemd-run"}));
    EXPECT_TRUE(notifier.usesTimers());
    EXPECT_EQ(notifier.held(), 0u);
}

/// A refusal comes back after the caller has gone on: the reminders it covers are held with
/// the time they were asked for, unless a cancel came in between.
TEST_F(FakeServiceManager, ARefusalThatComesBackLaterHoldsOnlyWhatNoCancelTook) {
    Refuse("systemd-run");
    DesktopNotifier notifier(clock, options);
    Hold("systemd-run");
    notifier.Schedule(60, {"cancelled", "", ""});
    notifier.CancelAll();
    notifier.Schedule(90, {"kept", "", ""});
    // A reminder whose program has not answered yet does not count as held.
    EXPECT_EQ(notifier.held(), 0u) << "not refused yet";
    Release("systemd-run");
    Settle(notifier);
    EXPECT_FALSE(notifier.usesTimers());
    ASSERT_EQ(notifier.held(), 1u);
    // The clock has stood still since Schedule, so 90 s is exactly the due time asked for, however
    // late the refusal came back.
    clock.Advance(90);
    notifier.Advance(0, 90);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "kept");
}

TEST_F(FakeServiceManager, AServiceManagerProgramThatIsMissingMeansNoManager) {
    options.systemdRun = (dir / "no-such-program").string();
    DesktopNotifier notifier(clock, options);
    notifier.Schedule(60, {"a", "", ""});
    // There is no Settle here: that the program cannot be started is known by the time Schedule
    // returns, and the reminder is already held.
    EXPECT_FALSE(notifier.usesTimers());
    EXPECT_EQ(notifier.held(), 1u);
}

/// The real service manager of the user running the tests, where there is one.
TEST(UserServiceManager, ATimerIsListedUntilTheCancelStopsIt) {
    if (std::system("systemctl --user show-environment >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no user service manager answers here (a container or a root CI job): "
                        "the timers of the desktop reminders cannot be tried";
    VirtualClock clock;
    DesktopNotifierOptions options;
    // Should the timer ever fire, it would start a program that ignores its arguments and does
    // nothing.
    options.executable = "/bin/true";
    DesktopNotifier notifier(clock, options);
    notifier.Schedule(7 * 86400, {"Wobbleroot test", "a week away", ""});
    // The manager's answer arrives through the worker, so the state is meaningful only once that
    // is idle.
    ASSERT_TRUE(notifier.WaitIdle(std::chrono::seconds(60)));
    ASSERT_TRUE(notifier.usesTimers());
    // The suffix is needed because systemctl takes a name without one to be a service.
    const std::string unit =
        std::string(DesktopNotifier::kUnitPrefix) + std::to_string(getpid()) + "-1.timer";
    const std::string query = "systemctl --user --quiet is-active " + unit;
    // is-active exits with 0 only while the unit is active, so the same query tells both states
    // apart.
    EXPECT_EQ(std::system(query.c_str()), 0);
    notifier.CancelAll();
    ASSERT_TRUE(notifier.WaitIdle(std::chrono::seconds(60)));
    EXPECT_NE(std::system(query.c_str()), 0);
}

}  // namespace
}  // namespace wr
