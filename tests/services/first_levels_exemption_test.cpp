/*
 * Checks which wins lead to an ad decision when the player goes on to the next level. Each case
 * puts a stage and level into a built game, presses the win screen's next button twice, and reads
 * the ad controller's counter and the scripted provider.
 */
#include <gtest/gtest.h>

#include "platform/services/ScriptedAdProvider.h"
#include "screens/PlayScreensFixture.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"

namespace wr {
namespace {

struct ExemptionCase {
    int stage;
    int level;
    bool asks;  ///< the win screen's next-level button goes through the ad decision
};

class FirstLevelsExemption : public ::testing::TestWithParam<ExemptionCase> {};

TEST_P(FirstLevelsExemption, GoingOnFromTheFirstLevelsOfTaleOneShowsNoAdAndCountsNothing) {
    const ExemptionCase& c = GetParam();
    test::PlayScreensGame game;
    auto* sdk = game.game.runtime.AddSystem<ScriptedAdProvider>();
    game.Build("RemoteConfigManager", [](GameObject& o) {
        // 3 is the last exempt level: in stage 1, level 3 isn't asked about and level 4 is.
        o.AddComponent<RemoteConfigManager>()->firstTimeAdsInLevel = 3;
    });
    auto* ads = game.Build("AdsManager",
                           [](GameObject& o) {
                               auto* a = o.AddComponent<AdsManager>();
                               a->getRemoteConfig = false;
                               a->typeDelay = TypeDelay::Count;
                               // An ad is due on the second request. A case that asks goes from 2
                               // to 1 on the first press and shows an ad on the second; an exempt
                               // case stays at 2 and shows none.
                               a->adsCount = 2;
                           })
                    ->GetComponent<AdsManager>();
    game.Frames(1);
    ASSERT_TRUE(ads->isAdsInited);
    game.gm->currentStage = c.stage;
    game.gm->currentLevel = c.level;
    game.win->BT_Next();
    EXPECT_EQ(ads->startAdsCount, c.asks ? 1 : 2) << "counted only when asked";
    EXPECT_FALSE(sdk->showing());
    game.win->BT_Next();
    EXPECT_EQ(sdk->showing(), c.asks) << "the second request asked shows one";
}

INSTANTIATE_TEST_SUITE_P(Ads, FirstLevelsExemption,
                         ::testing::Values(ExemptionCase{1, 1, false}, ExemptionCase{1, 3, false},
                                           ExemptionCase{1, 4, true}, ExemptionCase{2, 1, true},
                                           ExemptionCase{2, 3, true}));

}  // namespace
}  // namespace wr
