/*
 * Checks what creating a GameManager and clearing its progress leave in the store, the static
 * Progress values and the manager's own fields. Tests that need a stored balance or a given device
 * set it up before Create(), because the manager works on them while it is created.
 * ClearProgress() is static, so it is also run with no manager at all.
 */
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "game/GameCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/Progress.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

class GameManagerCreation : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameTypes(); }
    /// Creates the main scene's GameManager, which runs its creation steps.
    GameManager& Create() {
        Scene& scene = game.runtime.scenes().CreateScene("Game");
        return *scene.CreateObject("GameManager")->AddComponent<GameManager>();
    }
    test::TestRuntime game;
};

TEST_F(GameManagerCreation, SeedsTheStoreWithTheTuningTable) {
    GameManager& gm = Create();
    EXPECT_EQ(GameManager::instance, &gm);
    EXPECT_EQ(gm.countOfEnergy, 5);
    EXPECT_EQ(gm.timeToRestoreEnergy, 30);
    EXPECT_EQ(gm.starsForOpenStage, (std::vector<int>{0, 30, 90, 160, 240}));
    EXPECT_EQ(game.store.GetInt("started"), 1);
    EXPECT_EQ(game.store.GetInt("energy"), 5);
    EXPECT_EQ(game.store.GetInt("alarmy"), 3);
    EXPECT_EQ(game.runtime.targetFrameRate, 60);
    EXPECT_EQ(gm.version, "0.0.1");
}

TEST_F(GameManagerCreation, ClearingTheProgressToldItsSubscribersFirstAndSeedsItsValues) {
    GameManager& gm = Create();
    Progress::SetCoins(40);
    Progress::SetTale(3);
    // 7 and 2 differ from the 5 and 3 that creation stores, so the later checks on "energy" and
    // "alarmy" pass only if the wipe reads the manager's current fields.
    gm.countOfEnergy = 7;
    gm.countOfStartBoosters = 2;
    gm.debugMode = true;
    int resetsSeen = 0;
    // Runs inside ClearProgress(). Reading 40 coins here proves that subscribers are called before
    // the balance is wiped.
    gm.onClearProgress.Add([&] {
        ++resetsSeen;
        EXPECT_EQ(game.store.GetInt("coins"), 40) << "achievements reset before the wipe";
    });

    GameManager::ClearProgress();

    // Guards the check inside the callback, which would go unnoticed if the callback never ran.
    EXPECT_EQ(resetsSeen, 1);
    EXPECT_EQ(Progress::Coins(), 0);
    EXPECT_TRUE(Progress::GetTale(3)) << "the tale flags survive";
    EXPECT_EQ(game.store.GetInt("energy"), 7);
    EXPECT_EQ(game.store.GetInt("alarmy"), 2);
    EXPECT_TRUE(Progress::GetTale(2)) << "developer mode opens every tale";
}

TEST(GameManagerAbsent, ClearingTheProgressStartsFromNothingAndWarns) {
    test::TestRuntime game;
    ASSERT_EQ(GameManager::instance, nullptr);
    wr::testing::LogCapture log;
    GameManager::ClearProgress();

    EXPECT_EQ(game.store.GetInt("started"), 1);
    EXPECT_EQ(game.store.GetInt("energy"), 0);
    EXPECT_EQ(game.store.GetInt("alarmy"), 0);
    // GetInt() gives 0 for a key that was never written as well, so this check proves that the
    // zero was stored.
    EXPECT_TRUE(game.store.Entries().contains("energy"));
    EXPECT_FALSE(Progress::GetTale(2)) << "no developer mode";
    EXPECT_EQ(log.Lines("warning").size(), 1u);
}

struct Conversion {
    int coins;
    bool converted;
};

class StartUpConversion : public GameManagerCreation,
                          public ::testing::WithParamInterface<Conversion> {};

TEST_P(StartUpConversion, OldBalancesAboveThreeHundredOpenTalesTwoAndThree) {
    // The balance must be in the store before Create(), as the conversion happens during creation.
    game.store.SetInt("started", 1);
    game.store.SetInt("coins", GetParam().coins);
    GameManager& gm = Create();
    // With 301 coins the balance drops to 0, tales 2 and 3 open and the version gains ".C". With
    // 300 everything stays as it was.
    EXPECT_EQ(Progress::Coins(), GetParam().converted ? 0 : GetParam().coins);
    EXPECT_EQ(Progress::GetTale(2), GetParam().converted);
    EXPECT_EQ(Progress::GetTale(3), GetParam().converted);
    EXPECT_FALSE(Progress::GetTale(4));
    EXPECT_EQ(gm.version, GetParam().converted ? "0.0.1.C" : "0.0.1");
}

// 300 and 301 pin the limit from both sides.
INSTANTIATE_TEST_SUITE_P(GameManager, StartUpConversion,
                         ::testing::Values(Conversion{301, true}, Conversion{300, false},
                                           Conversion{0, false}, Conversion{5000, true}));

struct Device {
    const char* platform;
    float diagonalInches;
    bool tablet;
};

class DeviceDetection : public GameManagerCreation, public ::testing::WithParamInterface<Device> {};

TEST_P(DeviceDetection, OnlyAndroidAbove6Point5InchesIsATablet) {
    DeviceInfo& d = game.runtime.device();
    d.platform = GetParam().platform;
    d.dpi = 100;
    // A 3:4 screen: the diagonal is 5 units for 3 by 4.
    d.screenWidth = static_cast<int>(GetParam().diagonalInches / 5 * 4 * d.dpi + 0.5f);
    // For 7 inches at 100 dpi this gives 420 high and 560 wide, a diagonal of 700 pixels. Adding
    // 0.5 rounds to the nearest pixel, since the cast alone cuts off the fraction.
    d.screenHeight = static_cast<int>(GetParam().diagonalInches / 5 * 3 * d.dpi + 0.5f);
    GameManager& gm = Create();
    EXPECT_NEAR(gm.DeviceDiagonalSizeInInches(), GetParam().diagonalInches, 0.01);
    EXPECT_EQ(gm.coefCamera, GetParam().tablet ? 1 : 0);
    EXPECT_EQ(gm.tabletCoefWidth, GetParam().tablet ? 1000 : 900);
}

// Exactly 6.5 inches is still no tablet, and the two larger screens on other platforms show that
// size alone does not decide.
INSTANTIATE_TEST_SUITE_P(GameManager, DeviceDetection,
                         ::testing::Values(Device{"Android", 7, true},
                                           Device{"Android", 6.5f, false},
                                           Device{"Linux", 13, false},
                                           Device{"IPhonePlayer", 10, false}));

}  // namespace
}  // namespace wr
