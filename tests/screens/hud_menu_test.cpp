/*
 * Compares the status bar with the saved progress: what its labels read when it is shown, which of
 * them follow later saves, and how it goes away. Progress is written before Show wherever the
 * opening values matter.
 */
#include <gtest/gtest.h>

#include "PlayScreensFixture.h"

namespace wr {
namespace {

struct EnergyCase {
    int energy;
    int full;
    const char* label;
    bool timerShown;
};

class StatusBarEnergy : public ::testing::TestWithParam<EnergyCase> {
  protected:
    test::PlayScreensGame game;
};

TEST_P(StatusBarEnergy, LabelAndTimerBadgeFollowTheStoredEnergy) {
    const EnergyCase c = GetParam();
    game.gm->countOfEnergy = c.full;
    Progress::SetEnergy(c.energy);
    game.status->Show();
    EXPECT_EQ(game.status->countOfEnergy->text, c.label);
    EXPECT_EQ(game.status->timerOfEnergy->gameObject().activeSelf(), c.timerShown);
}

// Among these cases the timer is hidden only when energy equals the full amount; 7 of 5 shows it
// just as 3 of 5 does.
INSTANTIATE_TEST_SUITE_P(HUDMenu, StatusBarEnergy,
                         ::testing::Values(EnergyCase{5, 5, "5/5", false},
                                           EnergyCase{3, 5, "3/5", true},
                                           EnergyCase{0, 5, "0/5", true},
                                           EnergyCase{7, 5, "7/5", true}));

TEST(StatusBar, ShowsTheSavedStarsAndCandiesAndKeepsTheStarsUpToDate) {
    test::PlayScreensGame game;
    Progress::SetCoins(120);
    Progress::SaveLevel(1, 1, 1, {1, 1, 0}, 0, 0);
    game.status->Show();
    EXPECT_EQ(game.status->countOfStars->text, "2");
    EXPECT_EQ(game.status->countOfCoins->text, "120");
    EXPECT_EQ(game.status->ani->GetInteger("state"), 0);
    // Stars are summed over all tales, 2 + 3 = 5, and one frame is enough to refresh the label
    // without another Show.
    Progress::SaveLevel(2, 4, 1, {1, 1, 1}, 0, 0);
    game.Frames(1);
    EXPECT_EQ(game.status->countOfStars->text, "5");
}

TEST(StatusBar, EachLandingCandyCountsTheLabelUpByOne) {
    test::PlayScreensGame game;
    Progress::SetCoins(40);
    game.status->Show();
    Progress::SetCoins(43);  // paid at once; the label follows the candies
    // No frame runs here, so the label moves by these calls alone: 40 + 3 = 43.
    for (int i = 0; i < 3; ++i) game.status->ManualUpdateCoins();
    EXPECT_EQ(game.status->countOfCoins->text, "43");
}

TEST(StatusBar, HideOnlyStartsTheClosingAnimation) {
    test::PlayScreensGame game;
    game.status->Show();
    game.Frames(1);
    game.status->Hide();
    EXPECT_TRUE(game.status->gameObject().activeSelf());
    // The bar still counts as on scene during the closing animation, so onScene cannot be used to
    // tell that Hide was called.
    EXPECT_TRUE(game.status->onScene);
    game.RunFor(0.4);
    EXPECT_FALSE(game.status->gameObject().activeSelf());
}

}  // namespace
}  // namespace wr
