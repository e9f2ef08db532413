// The reminders kept while the game is in the background: the delays of each unit read from
// scene data, the schedule made at each pause and cancelled at each resume, the texts through
// the localisation table, and the quit dialog's schedule in the shipped main scene.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/LocalNotification.h"
#include "economy/Registration.h"
#include "flow/MainSceneFixture.h"
#include "flow/QuitMenu.h"
#include "game/GameCatalog.h"
#include "i18n/LocalisationManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/RecordingNotifier.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

/// The reminder list as the scene writes it, read through the registered field.
std::vector<TimerEntry> ReadList(const Json& list) {
    // Takes the path of a scene's field: the component is created from its type info and the
    // registered reader of "notifications" fills it. A list the reader refuses leaves here as a
    // SceneError.
    ComponentRegistry registry;
    RegisterEconomyTypes(registry);
    const ComponentTypeInfo* info = registry.Find("LocalNotification");
    auto component = info->create();
    LoadContext ctx("test.json");
    info->FindField("notifications")->read(*component, list, ctx);
    return static_cast<LocalNotification&>(*component).notifications;
}

struct DelayCase {
    const char* entry;
    double seconds;
};

class ReminderDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(ReminderDelay, IsTheTimeInItsUnit) {
    const std::vector<TimerEntry> list = ReadList(Json::array({Json::parse(GetParam().entry)}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].DelaySeconds(), GetParam().seconds);
}

// The delay is the time multiplied by the length of its unit: 3 days are 3 × 86400 = 259200 s.
// Without a unit the time counts as seconds, and a time of 0 is accepted.
INSTANTIATE_TEST_SUITE_P(LocalNotification, ReminderDelay,
                         ::testing::Values(DelayCase{R"({"time": 3, "unit": "Day"})", 259200},
                                           DelayCase{R"({"time": 90})", 90},
                                           DelayCase{R"({"time": 90, "unit": "Second"})", 90},
                                           DelayCase{R"({"time": 2, "unit": "Hour"})", 7200},
                                           DelayCase{R"({"time": 1, "unit": "Week"})", 604800},
                                           DelayCase{R"({"time": 0, "unit": "Week"})", 0}));

TEST(LocalNotification, AListThatCannotBeReadNamesTheReminderAndTheKey) {
    // In turn: an unknown unit, a negative time, an unknown key, and an object where the list
    // should be.
    for (const char* bad : {R"([{"time": 1, "unit": "Month"}])", R"([{"time": -5}])",
                            R"([{"time": 1, "when": 3}])", R"({"time": 1})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadList(Json::parse(bad)), SceneError);
    }
    // Reminders are counted from 0. The first entry is good and the second has the bad unit, so
    // the message must say "reminder 1" and name the key as well.
    try {
        ReadList(Json::parse(R"([{"time": 1}, {"unit": "Month"}])"));
        ADD_FAILURE() << "refused";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("reminder 1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("unit"), std::string::npos) << e.what();
    }
}

/// A game with the localisation table, a LocalNotification and a notifier.
class Reminders : public ::testing::Test {
  protected:
    // No notifier is added here: each test adds the recording one, the desktop one or none before
    // it calls Make.
    void SetUp() override {
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
        game.runtime.CreateObject("LocalisationManager")->AddComponent<LocalisationManager>();
    }
    /// The LocalNotification, made once the notifier is in place.
    LocalNotification& Make(std::vector<TimerEntry> list, bool localised = false) {
        auto* n = game.Build("LocalNotification",
                             [&](GameObject& o) {
                                 auto* c = o.AddComponent<LocalNotification>();
                                 c->notifications = std::move(list);
                                 c->useLocalisation = localised;
                             })
                      ->GetComponent<LocalNotification>();
        return *n;
    }
    void Pause(bool paused) { game.runtime.SetApplicationPaused(paused); }

    test::TestRuntime game;
};

// The cancel count tells the order of events: 1 after the start, 2 after the first pause, 3 after
// the resume. A pause cancels before it schedules, so the list is not doubled.
TEST_F(Reminders, EachPauseSchedulesTheWholeListAndEachResumeCancelsIt) {
    auto* notifier = game.runtime.AddSystem<RecordingNotifier>();
    // The last two strings are the localisation ids of the title and the text, empty because Make
    // leaves localisation off here.
    TimerEntry soon{90, Unit::Second, "Soon", "in 90 s", "", ""};
    TimerEntry later{3, Unit::Day, "Later", "in 3 days", "", ""};
    LocalNotification& n = Make({soon, later});
    EXPECT_EQ(LocalNotification::instance, &n);
    EXPECT_EQ(notifier->cancels, 1) << "the game's start counts as coming back";
    EXPECT_TRUE(notifier->pending.empty()) << "nothing in the foreground";

    using S = RecordingNotifier::Scheduled;
    const std::string icon = kAppId;
    const std::vector<S> list = {{90, {"Soon", "in 90 s", icon}},
                                 {259200, {"Later", "in 3 days", icon}}};
    Pause(true);
    EXPECT_EQ(notifier->pending, list);
    EXPECT_EQ(notifier->cancels, 2) << "cancelled first";
    Pause(false);
    EXPECT_TRUE(notifier->pending.empty());
    EXPECT_EQ(notifier->cancels, 3);
    Pause(true);
    EXPECT_EQ(notifier->pending, list) << "scheduled afresh, not added to";
    // `scheduled` keeps the cancelled ones too: two reminders at each of two pauses make 4, while
    // `pending` holds just the latest 2.
    EXPECT_EQ(notifier->scheduled.size(), 4u);
}

/// Pause, back after an hour, pause again: only the second pause's schedule shows, counted
/// from that pause (the desktop notifier holding them in the process, on the virtual clock).
TEST_F(Reminders, AfterAResumeTheFreshScheduleCountsFromTheNextPause) {
    DesktopNotifierOptions options;
    // These programs do not exist, so no timer can be handed to systemd and the notifier must keep
    // the reminders itself.
    options.systemdRun = "/nonexistent/systemd-run";
    options.systemctl = "/nonexistent/systemctl";
    std::vector<double> shownAt;
    options.show = [&](const Reminder&) {
        shownAt.push_back(game.clock.RealSeconds());
        return true;
    };
    game.runtime.AddSystem<DesktopNotifier>(game.clock, options);
    Make({{2, Unit::Hour, "Back?", "", "", ""}});

    // With the first pause at 0 s, the resume is at 3600 s and the second pause at 4200 s. The
    // first schedule would be due at 7200 s, the second at 4200 + 7200 = 11400 s.
    const double firstPause = game.clock.RealSeconds();
    Pause(true);
    game.Frames(60, 60);  // an hour away, in one-minute frames
    Pause(false);
    game.Frames(10, 60);
    const double secondPause = game.clock.RealSeconds();
    Pause(true);
    // Leads to 7500 s, beyond 7200 s plus one frame of 60 s: a reminder that had survived the
    // resume would have shown by now.
    game.Frames(55, 60);
    EXPECT_GE(game.clock.RealSeconds(), firstPause + 7200 + 60);
    EXPECT_TRUE(shownAt.empty()) << "the first schedule went with the resume";
    // Leads to 11700 s, just past 11400 s. Time moves in steps of 60 s, so the showing may be off
    // by up to one frame.
    game.Frames(70, 60);
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_NEAR(shownAt[0], secondPause + 7200, 60);
}

TEST_F(Reminders, LocalisedTextsComeFromTheTableAndAMissingIdShowsAsItself) {
    auto* notifier = game.runtime.AddSystem<RecordingNotifier>();
    // The literals are filled in too, to show that the ids win over them when localisation is on.
    Make({{1, Unit::Day, "literal", "literal", "notification_1_title", "no_such_text_id"}}, true);
    testing::LogCapture log;
    Pause(true);
    ASSERT_EQ(notifier->pending.size(), 1u);
    EXPECT_EQ(notifier->pending[0].reminder.title,
              LocalisationManager::GetValue("notification_1_title"));
    // A missing id comes back as itself, so the equality above would hold even for a title that is
    // not in the table. This check rules that out.
    EXPECT_NE(notifier->pending[0].reminder.title, "notification_1_title");
    EXPECT_EQ(notifier->pending[0].reminder.text, "no_such_text_id");
    EXPECT_EQ(log.Lines("error").size(), 1u) << log.All();
}

// Passes when the start, the pause, the resume and a direct call all run through without a
// notifier.
TEST_F(Reminders, WithoutANotifierNothingHappens) {
    LocalNotification& n = Make({{1, Unit::Day, "a", "b", "", ""}});
    Pause(true);
    Pause(false);
    n.SetNotification();
    SUCCEED();
}

/// The shipped main scene, with a recording notifier.
class ShippedReminders : public ::testing::Test {
  protected:
    void SetUp() override {
        // Added before the main scene starts, so that the scene's LocalNotification has its
        // notifier from the beginning.
        notifier = game.game.runtime.AddSystem<RecordingNotifier>();
        game.StartMainScene();
    }
    test::MainSceneGame game;
    RecordingNotifier* notifier = nullptr;
};

TEST_F(ShippedReminders, EnergyADayThreeDaysAndAWeekInTheirOwnWords) {
    ASSERT_TRUE(LocalNotification::instance);
    testing::LogCapture log;
    game.game.runtime.SetApplicationPaused(true);
    // In the order of the scene's list: 3 hours for the energy, then 1, 3 and 7 days.
    const std::vector<double> delays = {3 * 3600, 86400, 3 * 86400, 7 * 86400};
    ASSERT_EQ(notifier->pending.size(), delays.size());
    for (size_t i = 0; i < delays.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordingNotifier::Scheduled& s = notifier->pending[i];
        EXPECT_EQ(s.seconds, delays[i]);
        EXPECT_FALSE(s.reminder.title.empty());
        // An id missing from the table shows as itself, so a leftover "notification_" would mean a
        // text that was not found.
        EXPECT_EQ(s.reminder.title.find("notification_"), std::string::npos);
        EXPECT_EQ(s.reminder.text.find("notification_"), std::string::npos);
        EXPECT_EQ(s.reminder.icon, kAppId);
    }
    EXPECT_TRUE(log.Lines("error").empty()) << log.All();
}

TEST_F(ShippedReminders, TheQuitDialogSchedulesThemBeforeTheGameQuits) {
    auto* quit = dynamic_cast<QuitMenu*>(game.menus().quitMenu);
    ASSERT_TRUE(quit);
    quit->Show();
    game.RunFor(0.6);
    EXPECT_TRUE(notifier->pending.empty());
    bool quitBeforeSchedule = false;
    // Notes whether the quit is already requested when onQuit is raised. It must still be false
    // there, and true once the tap is done.
    quit->onQuit.Add([&] { quitBeforeSchedule = game.game.runtime.quitRequested(); });
    ASSERT_TRUE(game.Tap("Canvas/QuitMenu/Panel/OkButton"));
    EXPECT_TRUE(game.game.runtime.quitRequested());
    EXPECT_FALSE(quitBeforeSchedule);
    // The game was not paused in this test, so the 4 reminders come from the dialog's own
    // schedule.
    EXPECT_EQ(notifier->pending.size(), 4u);
}

}  // namespace
}  // namespace wr
