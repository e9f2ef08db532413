// Delivery to the desktop: a private session bus (dbus-daemon) with a stand-in notification
// service that records the Notify calls it gets, and the game's own notify mode run against it.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/services/DesktopNotification.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/NotifyArguments.h"

// RunGame copies this environment to the game it starts, apart from the variables it sets itself.
extern char** environ;

namespace wr {
namespace {

/// A session bus of its own, started with dbus-daemon and ended with the test. Its
/// configuration names no service folders, so no notification service installed on the
/// machine is started on it.
class PrivateBus {
  public:
    PrivateBus() {
        // The process id in the name keeps test processes running at the same time from
        // overwriting each other's configuration.
        config_ = std::filesystem::temp_directory_path() /
                  ("wr-bus-" + std::to_string(getpid()) + ".conf");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before dbus-daemon reads it.
        std::ofstream(config_) << "<busconfig><type>session</type>"
                                  "<listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\">"
                                  "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                                  "</busconfig>\n";
        const std::string command = "dbus-daemon --config-file=" + config_.string() +
                                    " --fork --print-address=1 --print-pid=1";
        // With --fork the daemon moves to the background, so pclose returns while the bus lives
        // on. The first line it prints is taken as the address and the second as its process id;
        // if either is absent, running() stays false.
        FILE* out = popen(command.c_str(), "r");
        if (!out) return;
        char line[512] = {};
        if (std::fgets(line, sizeof line, out)) address = Trimmed(line);
        if (std::fgets(line, sizeof line, out)) pid = std::atoi(line);
        pclose(out);
    }
    ~PrivateBus() {
        // The test for a positive pid matters: kill with 0 would signal the test's own process
        // group.
        if (pid > 0) kill(pid, SIGTERM);
        std::filesystem::remove(config_);
    }
    bool running() const { return !address.empty() && pid > 0; }

    std::string address;
    pid_t pid = 0;

  private:
    std::filesystem::path config_;

    // fgets keeps the line end, which would otherwise become part of the bus address.
    static std::string Trimmed(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
};

/// What the stand-in service was given in one Notify call.
struct NotifyCall {
    std::string appName, icon, summary, body, desktopEntry;
    int32_t expire = 0;
};

/// org.freedesktop.Notifications on `address`, answering Notify on a thread of its own.
class StandInNotifications {
  public:
    explicit StandInNotifications(const std::string& address) {
        // The chain stops at the first step that fails and leaves ok_ false. The name is requested
        // last, so a client that can find the service by name also finds its Notify method.
        ok_ = sd_bus_new(&bus_) >= 0 && sd_bus_set_address(bus_, address.c_str()) >= 0 &&
              sd_bus_set_bus_client(bus_, 1) >= 0 && sd_bus_start(bus_) >= 0 &&
              sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                       "org.freedesktop.Notifications", kVtable, this) >= 0 &&
              sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) >= 0;
        if (ok_) thread_ = std::thread([this] { Serve(); });
    }
    // The thread uses bus_ until it ends, so it is stopped and joined before the bus is closed. It
    // isn't joinable when the set-up failed.
    ~StandInNotifications() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        sd_bus_flush_close_unref(bus_);
    }
    bool ok() const { return ok_; }
    // Returns a copy made under the lock, because the service thread may add a call while the test
    // reads.
    std::vector<NotifyCall> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

  private:
    // Handles messages until none is pending, then sleeps for at most 50,000 microseconds. That
    // limit is also how soon stop_ is noticed: an idle service ends within about 50 ms.
    void Serve() {
        while (!stop_) {
            if (sd_bus_process(bus_, nullptr) > 0) continue;
            sd_bus_wait(bus_, 50'000);
        }
    }

    // Reads the message strictly in the order of its signature, as the read position only moves
    // forward: five leading fields, the skipped action list, the hints, the timeout. A negative
    // result makes sd-bus answer the caller with an error.
    static int Notify(sd_bus_message* m, void* self, sd_bus_error* /*error*/) {
        NotifyCall call;
        const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        uint32_t replaces = 0;
        if (sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body) < 0 ||
            sd_bus_message_skip(m, "as") < 0 || sd_bus_message_enter_container(m, 'a', "{sv}") < 0)
            return -EINVAL;
        // Copied into strings, since the pointers read above belong to the message.
        call = {app, icon, summary, body, "", 0};
        // Each hint is a key with a variant value. The value has to be read or skipped in full,
        // because a container can't be left before its end.
        while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
            const char* key = nullptr;
            sd_bus_message_read(m, "s", &key);
            const char* value = nullptr;
            if (std::strcmp(key, "desktop-entry") == 0 &&
                sd_bus_message_read(m, "v", "s", &value) >= 0)
                call.desktopEntry = value;
            else
                sd_bus_message_skip(m, "v");
            sd_bus_message_exit_container(m);
        }
        sd_bus_message_exit_container(m);
        sd_bus_message_read(m, "i", &call.expire);
        auto* service = static_cast<StandInNotifications*>(self);
        // The call is stored before the reply is sent, so a sender that waited for its reply can
        // count on finding it in calls(). The id sent back is the number of calls so far, 1 for
        // the first.
        std::lock_guard lock(service->mutex_);
        service->calls_.push_back(call);
        return sd_bus_reply_method_return(m, "u", static_cast<uint32_t>(service->calls_.size()));
    }

    // The input signature is the parts Notify reads, joined: susss, as, a{sv} and i. A change in
    // one needs the same change in the other. The table is static because sd-bus keeps using it
    // after it is registered.
    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END};

    sd_bus* bus_ = nullptr;
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<NotifyCall> calls_;
};

/// Runs the game's executable with `arguments`, the session bus `address` and `home` as its
/// home, data and cache folders; its exit code.
int RunGame(const std::vector<std::string>& arguments, const std::string& address,
            const std::filesystem::path& home = std::filesystem::temp_directory_path()) {
    std::vector<std::string> strings = {WR_GAME_EXE};
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = {
        "DBUS_SESSION_BUS_ADDRESS=" + address, "HOME=" + home.string(),
        "XDG_DATA_HOME=" + home.string(), "XDG_CACHE_HOME=" + home.string()};
    // The inherited values of the four variables set above are left out; otherwise the game would
    // get two entries of one name and might read the wrong one.
    for (char** e = environ; *e; ++e) {
        const std::string variable = *e;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "DBUS_SESSION_BUS_ADDRESS" && name != "HOME" && name != "XDG_DATA_HOME" &&
            name != "XDG_CACHE_HOME")
            environment.push_back(variable);
    }
    // These hold pointers into the strings above, so both string vectors must be complete by now
    // and stay unchanged until the spawn. Each list ends with a null pointer, as posix_spawn
    // requires.
    std::vector<char*> argv, envp;
    for (std::string& s : strings) argv.push_back(s.data());
    for (std::string& s : environment) envp.push_back(s.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A game ended by a signal gives -1, like one that couldn't be started, so neither is mistaken
    // for an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Quotes, a command substitution, a line break, a variable and a percent sign: text that would
// arrive changed if a shell or a format string handled it on the way.
const Reminder kReminder{"Senior's \"nap\"; $(touch pwned)", "Line one\nline two: $HOME 100%",
                         "/usr/share/icons/hicolor/scalable/apps/com.tessoringames.wobbleroot.svg"};

class DesktopDelivery : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(bus.running()) << "dbus-daemon (Debian's dbus-daemon package) must run";
    }
    PrivateBus bus;
};

TEST_F(DesktopDelivery, TheNotifyModeHandsTheReminderToTheServiceUnchanged) {
    EXPECT_EQ(RunGame(NotifyArguments::For(kReminder), bus.address), 1)
        << "no notification service on the bus yet";
    StandInNotifications service(bus.address);
    ASSERT_TRUE(service.ok());
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("wr-notify-home-" + std::to_string(getpid()));
    // A fresh, empty folder, so anything the notify mode writes to its home, data or cache folder
    // shows up in the check below.
    std::filesystem::create_directories(home);
    ASSERT_EQ(RunGame(NotifyArguments::For(kReminder), bus.address, home), 0);
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "no saved progress, no raster cache";
    std::filesystem::remove_all(home);
    const std::vector<NotifyCall> calls = service.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].summary, kReminder.title);
    EXPECT_EQ(calls[0].body, kReminder.text);
    EXPECT_EQ(calls[0].icon, kReminder.icon);
    EXPECT_EQ(calls[0].appName, "Wobbleroot");
    EXPECT_EQ(calls[0].desktopEntry, kAppId);
    // -1 leaves the display time to the notification service.
    EXPECT_EQ(calls[0].expire, -1);
}

TEST_F(DesktopDelivery, TheNotifyModeRefusesTextThatIsNotBase64Url) {
    StandInNotifications service(bus.address);
    ASSERT_TRUE(service.ok());
    // The space in the title is outside the base64url alphabet, and a single character is too
    // short to encode a byte. Exit code 2 tells this refusal from the 1 of a failed delivery.
    EXPECT_EQ(RunGame({"notify", "--title=Plain title", "--text=x"}, bus.address), 2);
    EXPECT_TRUE(service.calls().empty());
}

TEST_F(DesktopDelivery, AReminderHeldInTheProcessIsShownByItAtItsTime) {
    StandInNotifications service(bus.address);
    ASSERT_TRUE(service.ok());
    const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards
    // `before` serves just to tell whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);
    {
        VirtualClock clock;
        DesktopNotifierOptions options;
        // No program exists at this path, so the reminder can't be handed to systemd-run and stays
        // in this process.
        options.systemdRun = "/nonexistent/systemd-run";
        DesktopNotifier notifier(clock, options);
        notifier.Schedule(90, kReminder);
        clock.Advance(90);
        notifier.Advance(0, 90);
    }
    // The notifier is already gone here, as its block has ended. A variable that was unset before
    // is removed again, not left empty.
    if (before)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const std::vector<NotifyCall> calls = service.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].summary, kReminder.title);
    EXPECT_EQ(calls[0].body, kReminder.text);
}

}  // namespace
}  // namespace wr
