#include <gtest/gtest.h>

#include "EconomyFixture.h"

namespace wr {
namespace {

using test::At;

/// Cap 5, one point every 30 minutes; a period started at 10:00 with `energy` points, the app
/// resumed at `resumed`.
struct ResumeCase {
    const char* name;
    int energy;
    WallTime resumed;
    int afterResume;     ///< points right after the resume
    int afterFrame;      ///< points after the next frame
    const char* timer;   ///< the countdown one frame later
    bool periodRunning;  ///< "time" holds a start afterwards
};

class EnergyResume : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(EnergyResume, PaysTheEndedPeriodsThenTheRunningOne) {
    const ResumeCase c = GetParam();
    test::EconomyGame game;
    game.SetNow(At(10, 0));
    Progress::SetEnergy(c.energy);
    Progress::SetTime(FormatIsoDateTime(At(10, 0)));
    EnergyTimer& timer = game.Create<EnergyTimer>();
    EXPECT_EQ(Progress::Energy(), c.energy) << "nothing has ended at 10:00";

    game.SetNow(c.resumed);
    game.PauseAndResume();
    EXPECT_EQ(Progress::Energy(), c.afterResume);
    game.Frames(1);
    EXPECT_EQ(Progress::Energy(), c.afterFrame);
    game.Frames(1);
    EXPECT_EQ(timer.CurrentTimer(), c.timer);
    EXPECT_EQ(!Progress::Time().empty(), c.periodRunning);
    EXPECT_EQ(timer.visible, c.periodRunning);
}

INSTANTIATE_TEST_SUITE_P(
    EnergyTimer, EnergyResume,
    ::testing::Values(
        // 10:30 and 11:00 paid by the resume, the period of 10:00 by the frame: the cap.
        ResumeCase{"TwoPointsAt1105", 2, At(11, 5), 4, 5, "00:00", false},
        // The same, and a new period from 11:05: the next point at 11:35.
        ResumeCase{"OnePointAt1105", 1, At(11, 5), 3, 4, "30:00", true},
        // Ten minutes, no seconds, left.
        ResumeCase{"NothingYetAt1020", 2, At(10, 20), 2, 2, "10:00", true},
        // A clock set forward pays at once.
        ResumeCase{"TenDaysOn", 1, At(10, 0) + std::chrono::days(10), 5, 5, "00:00", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnergyTimer, BelowTheCapWithNoPeriodFillsUpAtCreation) {
    test::EconomyGame game;
    Progress::SetEnergy(2);
    Progress::SetTime("");
    game.Create<EnergyTimer>();
    EXPECT_EQ(Progress::Energy(), 5);
}

TEST(EnergyTimer, AtTheCapNothingRuns) {
    test::EconomyGame game;
    Progress::SetEnergy(5);
    EnergyTimer& timer = game.Create<EnergyTimer>();
    game.Frames(2);
    EXPECT_EQ(timer.timer, "00:00");
    EXPECT_FALSE(timer.visible);
    EXPECT_EQ(Progress::Time(), "");
    EXPECT_EQ(timer.TotalSeconds(), 0);
}

TEST(EnergyTimer, HoursAreDroppedFromTheCountdown) {
    test::EconomyGame game;
    game.gm->timeToRestoreEnergy = 90;
    game.SetNow(At(10, 0));
    Progress::SetEnergy(3);
    Progress::SetTime(FormatIsoDateTime(At(10, 0)));
    EnergyTimer& timer = game.Create<EnergyTimer>();
    game.Frames(2);
    EXPECT_EQ(timer.TotalSeconds(), 90 * 60);
    EXPECT_EQ(timer.CurrentTimer(), "30:00") << "one hour and 30 minutes left";
}

TEST(EnergyTimer, APeriodEndsWithinTheFrameItsTimeIsUp) {
    test::EconomyGame game;
    game.SetNow(At(10, 0));
    Progress::SetEnergy(3);
    EnergyTimer& timer = game.Create<EnergyTimer>();
    Progress::SetEnergy(3);  // creation filled it up: start again from 3 with a period now
    timer.StartTimer();
    game.SetNow(At(10, 29, 59));
    game.Frames(1);
    EXPECT_EQ(Progress::Energy(), 3);
    game.SetNow(At(10, 30));
    game.Frames(1);
    EXPECT_EQ(Progress::Energy(), 4);
    EXPECT_EQ(Progress::Time(), FormatIsoDateTime(At(10, 30)));
}

TEST(EnergyTimer, AStartInTheFutureCountsAsNow) {
    test::EconomyGame game;
    game.SetNow(At(10, 0));
    Progress::SetEnergy(1);
    // Written while the clock was a day ahead, then the clock was put right.
    Progress::SetTime(FormatIsoDateTime(At(10, 0) + std::chrono::days(1)));
    EnergyTimer& timer = game.Create<EnergyTimer>();
    EXPECT_EQ(Progress::Time(), FormatIsoDateTime(At(10, 0)));
    game.Frames(1);
    EXPECT_EQ(timer.CurrentTimer(), "30:00") << "a full period from now, not a day and more";
    EXPECT_EQ(Progress::Energy(), 1);
}

TEST(EnergyTimer, TheFirstTimerKeepsTheInstanceAndALaterOneGoes) {
    test::EconomyGame game;
    EnergyTimer& first = game.Create<EnergyTimer>();
    game.Create<EnergyTimer>();
    EXPECT_EQ(EnergyTimer::instance, &first);
    game.Frames(1);
    EXPECT_EQ(game.game.runtime.FindObjectsOfType<EnergyTimer>().size(), 1u);
}

TEST(EnergyTimer, FillEnergyEndsThePeriod) {
    test::EconomyGame game;
    game.SetNow(At(10, 0));
    EnergyTimer& timer = game.Create<EnergyTimer>();
    Progress::SetEnergy(1);
    timer.StartTimer();
    timer.FillEnergy();
    EXPECT_EQ(Progress::Energy(), 5);
    EXPECT_EQ(Progress::Time(), "");
    EXPECT_FALSE(timer.visible);
}

}  // namespace
}  // namespace wr
