/*
 * Checks when the rate prompt shows itself and when a trip to the store marks the game as rated.
 * The tests move a test clock, press the prompt's buttons by calling them and pause the app to
 * stand for the player leaving. Results are read from the saved progress, the "rateTime" entry in
 * the store and the time scale. OK has to be chosen before the pause, since only then does the
 * absence count as a store visit. The feedback fixture adds a second prompt that lives through the
 * same pauses.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "PlayScreensFixture.h"
#include "screens/FeedbackMenu.h"

namespace wr {
namespace {

class RatePrompt : public ::testing::Test {
  protected:
    /// Moves the wall clock (and real time) without running frames.
    void Wait(double seconds) { game.game.clock.Advance(seconds); }
    bool Shown() const { return game.rate->gameObject().activeSelf(); }
    // Closing is animated, so the prompt is hidden only once frames have run. The ASSERT ends this
    // helper alone; the calling test carries on after a failure.
    void CloseAndFinish() {
        game.rate->BT_Close();
        game.RunFor(0.4);
        ASSERT_FALSE(Shown());
    }
    /// The app in the background for `seconds`.
    void Away(double seconds) {
        game.game.runtime.SetApplicationPaused(true);
        Wait(seconds);
        game.game.runtime.SetApplicationPaused(false);
    }
    test::PlayScreensGame game;
};

TEST_F(RatePrompt, ComesAfterThreeThenSixThenNineMinutes) {
    game.rate->ShowAuto();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(game.rate->timerWorks);
    const double gaps[] = {3 * 60, 6 * 60, 9 * 60};
    for (double gap : gaps) {
        SCOPED_TRACE(gap);
        // For the 3 minute gap this asks at 179 s, then at 180 s: the prompt comes at the full
        // interval, not before.
        Wait(gap - 1);
        game.rate->ShowAuto();
        EXPECT_FALSE(Shown());
        Wait(1);
        game.rate->ShowAuto();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(game.game.runtime.timeScale(), 0);
        CloseAndFinish();
        EXPECT_EQ(game.game.runtime.timeScale(), 1);
    }
    EXPECT_EQ(game.rate->countOfShows, 5);
}

TEST_F(RatePrompt, NeverComesByItselfOnceRated) {
    Progress::SetRated(true);
    for (int hour = 0; hour < 5; ++hour) {
        game.rate->ShowAuto();
        Wait(3600);
    }
    EXPECT_FALSE(Shown());
    // ShowAuto does not even start the timer once the rating is saved.
    EXPECT_FALSE(game.rate->timerWorks);
    game.rate->Show();  // the main menu's rate button still opens it
    EXPECT_TRUE(Shown());
    EXPECT_EQ(game.game.runtime.timeScale(), 0);
}

struct AwayCase {
    double seconds;
    // True lets the closing animation end before the app pauses, so the prompt object is already
    // inactive when the player leaves.
    bool hiddenBeforeLeaving;
    bool rated;
};

class StoreAway : public RatePrompt, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(StoreAway, MoreThanTenSecondsInTheStoreCountsAsRated) {
    const AwayCase c = GetParam();
    game.rate->Show();
    game.rate->BT_OK();
    EXPECT_TRUE(game.rate->goToRateIt);
    if (c.hiddenBeforeLeaving) game.RunFor(0.4);
    EXPECT_EQ(Shown(), !c.hiddenBeforeLeaving);
    game.game.runtime.SetApplicationPaused(true);
    EXPECT_NE(game.game.store.GetString("rateTime"), "");
    Wait(c.seconds);
    game.game.runtime.SetApplicationPaused(false);
    EXPECT_EQ(Progress::Rated(), c.rated);
    // Coming back clears the flag whichever way the visit was judged.
    EXPECT_FALSE(game.rate->goToRateIt);
}

// 10 s stays unrated and 11 s counts, so the limit itself is excluded.
INSTANTIATE_TEST_SUITE_P(RateMenu, StoreAway,
                         ::testing::Values(AwayCase{65, false, true}, AwayCase{8, false, false},
                                           AwayCase{10, false, false}, AwayCase{11, false, true},
                                           AwayCase{65, true, true}, AwayCase{8, true, false}));

TEST_F(RatePrompt, ClosingRecordsNothingAndTheNextIntervalIsLonger) {
    game.rate->ShowAuto();
    Wait(180);
    game.rate->ShowAuto();
    ASSERT_TRUE(Shown());
    CloseAndFinish();
    Away(65);
    EXPECT_FALSE(Progress::Rated());
    EXPECT_EQ(game.game.store.GetString("rateTime"), "");
    // 65 s away and these 294 s make 359 s since the prompt, one short of the six minutes.
    Wait(6 * 60 - 66);
    game.rate->ShowAuto();
    EXPECT_FALSE(Shown());
    Wait(1);
    game.rate->ShowAuto();
    EXPECT_TRUE(Shown());
}

TEST_F(RatePrompt, ComingBackWithoutAStoreVisitChangesNothing) {
    Away(120);
    EXPECT_FALSE(Progress::Rated());
    EXPECT_EQ(game.game.store.GetString("rateTime"), "");
}

class Feedback : public RatePrompt {
  protected:
    void SetUp() override {
        feedback = game.Screen<FeedbackMenu>("feedbackMenu", [](FeedbackMenu&, GameObject&) {});
        feedback->question = game.Label(feedback->gameObject(), "Question");
        feedback->Hide();
    }
    FeedbackMenu* feedback = nullptr;
};

TEST_F(Feedback, NeverCountsAsRatedWithoutAStoreVisit) {
    feedback->Show();
    EXPECT_EQ(feedback->question->text,
              "Do you like Wobbleroot?\nCould you please rate it in Store? It will help us to "
              "make more quality games!");
    // Unlike the rate prompt, this one leaves the game running.
    EXPECT_EQ(game.game.runtime.timeScale(), 1);
    feedback->BT_Never();
    EXPECT_TRUE(Progress::Rated());
    game.RunFor(0.4);
    EXPECT_FALSE(feedback->gameObject().activeSelf());
}

// Both prompts live through this pause, but only the rate prompt sent the player out. The other
// must not wipe the leaving time, or the 30 s would not count.
TEST_F(Feedback, ThePromptThatSentNobodyAwayLeavesTheOthersTimeAlone) {
    game.rate->Show();
    game.rate->BT_OK();
    Away(30);
    EXPECT_TRUE(Progress::Rated());
}

TEST_F(Feedback, ItsOwnStoreVisitCountsToo) {
    feedback->Show();
    feedback->BT_Ok();
    Away(12);
    EXPECT_TRUE(Progress::Rated());
}

// What the prompts share about one pause belongs to their game: a store visit in one game does
// not keep another game on the same thread from clearing its own stale leaving time.
TEST(RatePromptGames, TwoGamesOnOneThreadKeepTheirStoreVisitsApart) {
    test::PlayScreensGame first;
    test::PlayScreensGame second;
    first.rate->Show();
    first.rate->BT_OK();
    second.rate->Show();
    second.rate->BT_Close();
    // Planted as a leftover leaving time; the second game must clear it on its own pause, even
    // though the first has just recorded one.
    second.game.store.SetString("rateTime", "2026-12-23 06:47:00");

    first.game.runtime.SetApplicationPaused(true);
    second.game.runtime.SetApplicationPaused(true);
    EXPECT_NE(first.game.store.GetString("rateTime"), "");
    EXPECT_EQ(second.game.store.GetString("rateTime"), "") << "nobody left the second game";
}

}  // namespace
}  // namespace wr
