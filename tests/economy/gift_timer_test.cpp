/*
 * Checks the two gift locks, which run from a start time saved in Progress and are brought up to
 * date by frames. The tests move the virtual clock, run a frame and compare the running flag, the
 * countdown text and the saved start, which is empty once a lock has ended. Since the start is
 * saved, a timer created later picks the lock up again. Granting a gift pays it out and starts
 * that gift's own lock.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"

namespace wr {
namespace {

using test::At;

/// TimerCoins with a 60-minute lock taken at 12:00:00, looked at `at`.
struct LockCase {
    const char* name;
    WallTime at;
    bool running;
    const char* timer;
};

class CoinsLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(CoinsLock, CountsDownAndEndsWithinTheFrame) {
    const LockCase c = GetParam();
    test::EconomyGame game;
    game.SetNow(At(12, 0));
    TimerCoins& lock = game.Create<TimerCoins>();
    lock.SetTimer();
    game.SetNow(c.at);
    // Moving the clock changes nothing the test reads until a frame runs. At 12:15:30 the frame
    // finds 15:30 of the 60 minutes gone and shows 00:44:30.
    game.Frames(1);
    EXPECT_EQ(lock.isEnable, c.running);
    EXPECT_EQ(lock.CurrentTimer(), c.timer);
    EXPECT_EQ(Progress::Time0().empty(), !c.running);
}

INSTANTIATE_TEST_SUITE_P(
    TimerCoins, CoinsLock,
    ::testing::Values(LockCase{"QuarterPast", At(12, 15, 30), true, "00:44:30"},
                      LockCase{"LastSecond", At(12, 59, 59), true, "00:00:01"},
                      LockCase{"Over", At(13, 0), false, "00:00:00"},
                      LockCase{"LongOver", At(13, 0) + std::chrono::days(10), false, "00:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

/// The app closed at 12:10 with the lock of 12:00 and opened again `reopened`.
struct ReopenCase {
    const char* name;
    WallTime reopened;
    bool runningAtCreation;
    bool runningAfterFrame;
    const char* timer;
};

class CoinsLockAcrossRuns : public ::testing::TestWithParam<ReopenCase> {};

TEST_P(CoinsLockAcrossRuns, ResumesFromTheSavedStart) {
    const ReopenCase c = GetParam();
    test::EconomyGame game;
    game.SetNow(At(12, 0));
    game.Create<TimerCoins>().SetTimer();
    game.SetNow(At(12, 10));
    // The first timer has to be gone before the next one is created, because a timer made beside a
    // living one does not become the instance.
    game.Close(*TimerCoins::instance);
    game.SetNow(c.reopened);
    TimerCoins& lock = game.Create<TimerCoins>();
    // Read before any frame, so this is what creation alone makes of the saved start: at 12:50 ten
    // minutes are left and the lock runs, at 13:05 the hour is over and it is already stopped.
    EXPECT_EQ(lock.isEnable, c.runningAtCreation);
    game.Frames(1);
    EXPECT_EQ(lock.isEnable, c.runningAfterFrame);
    EXPECT_EQ(lock.CurrentTimer(), c.timer);
    EXPECT_EQ(Progress::Time0().empty(), !c.runningAfterFrame);
}

INSTANTIATE_TEST_SUITE_P(
    TimerCoins, CoinsLockAcrossRuns,
    ::testing::Values(ReopenCase{"TenMinutesLeft", At(12, 50), true, true, "00:10:00"},
                      ReopenCase{"Over", At(13, 5), false, false, "00:00:00"},
                      // The clock was set back a day: the start counts as now, a full period.
                      ReopenCase{"ClockSetBackADay", At(12, 0) - std::chrono::days(1), true, true,
                                 "01:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimerCoins, ALockOfMoreThanADayShowsOnlyTheRemainderBelowADay) {
    test::EconomyGame game;
    // 1500 minutes less the 30 that pass leave 1470, a day and 30 minutes, and the text drops the
    // day.
    game.gm->timeAdsCoins = 25 * 60;
    game.SetNow(At(12, 0));
    TimerCoins& lock = game.Create<TimerCoins>();
    lock.SetTimer();
    game.SetNow(At(12, 30));
    game.Frames(1);
    EXPECT_EQ(lock.CurrentTimer(), "00:30:00") << "24 hours and 30 minutes left";
}

TEST(TimerCoins, ANeverStartedLockStaysStoppedAndWritesNothing) {
    test::EconomyGame game;
    TimerCoins& lock = game.Create<TimerCoins>();
    // Cleared after creation, so a start found at the end could only have been written by the
    // three frames.
    Progress::SetTime0("");
    game.Frames(3);
    EXPECT_FALSE(lock.isEnable);
    EXPECT_EQ(lock.CurrentTimer(), "00:00:00");
    EXPECT_EQ(Progress::Time0(), "");
}

TEST(GiftTimers, EachGrantGivesItsOfferAndLocksOnlyItself) {
    test::EconomyGame game;
    game.SetNow(At(12, 0));
    game.Create<EnergyTimer>();
    TimerCoins& coins = game.Create<TimerCoins>();
    TimerVideo& video = game.Create<TimerVideo>();
    Progress::SetCoins(7);
    // Set after the EnergyTimer exists: with no period saved, its creation fills energy up to the
    // cap, which would hide what the grant gives.
    Progress::SetEnergy(1);

    video.Grant();
    EXPECT_EQ(Progress::Energy(), 5);
    EXPECT_EQ(Progress::Time(), "") << "no energy period runs at the cap";
    EXPECT_TRUE(video.isEnable);
    EXPECT_FALSE(coins.isEnable) << "the free energy does not lock the free candies";
    EXPECT_EQ(Progress::Time2(), FormatIsoDateTime(At(12, 0)));

    coins.Grant();
    EXPECT_EQ(Progress::Coins(), 7 + 15);
    EXPECT_TRUE(coins.isEnable);
    EXPECT_EQ(Progress::Time0(), FormatIsoDateTime(At(12, 0)));
}

TEST(GiftTimers, EachClassKeepsItsFirstInstance) {
    test::EconomyGame game;
    TimerCoins& coins = game.Create<TimerCoins>();
    TimerVideo& video = game.Create<TimerVideo>();
    game.Create<TimerCoins>();
    game.Create<TimerVideo>();
    EXPECT_EQ(TimerCoins::instance, &coins);
    EXPECT_EQ(TimerVideo::instance, &video);
    // The instances are settled as soon as the later timers are created, but the counts are taken
    // only after a frame, by which time the surplus ones are gone.
    game.Frames(1);
    EXPECT_EQ(game.game.runtime.FindObjectsOfType<TimerCoins>().size(), 1u);
    EXPECT_EQ(game.game.runtime.FindObjectsOfType<TimerVideo>().size(), 1u);
}

}  // namespace
}  // namespace wr
