/*
 * Checks the pop allowance a level starts with when the two remote switches are on or off. Each
 * case puts a RemoteConfigManager into a play-screens game and sets ab1 and ab2 before StartLevel,
 * so the values are in place when the level works out countOfPops.
 */
#include <gtest/gtest.h>

#include "screens/PlayScreensFixture.h"
#include "services/RemoteConfigManager.h"

namespace wr {
namespace {

struct AllowanceCase {
    bool ab1;
    bool ab2;
    int authored;  ///< the level's CountOfPops, -1 for a level without one
    int expected;  ///< countOfPops as the level starts
};

class RemoteAbAllowance : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(RemoteAbAllowance, EachSwitchAddsTwoPopsToALevelThatHasAnAllowance) {
    const AllowanceCase& c = GetParam();
    test::PlayScreensGame game;
    auto* remote = game.Build("RemoteConfigManager",
                              [&](GameObject& o) {
                                  auto* r = o.AddComponent<RemoteConfigManager>();
                                  r->ab1 = c.ab1;
                                  r->ab2 = c.ab2;
                              })
                       ->GetComponent<RemoteConfigManager>();
    ASSERT_EQ(RemoteConfigManager::instance, remote);
    Universe& level = game.StartLevel(c.authored);
    EXPECT_EQ(level.countOfPops, c.expected);
    EXPECT_EQ(level.isPopStar, c.authored >= 0);
}

// Either switch alone turns 5 into 7 and both together give 9. An authored 0 still counts as an
// allowance and becomes 4, while -1 gets no pops and leaves isPopStar false.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteAbAllowance,
    ::testing::Values(AllowanceCase{false, false, 5, 5}, AllowanceCase{true, false, 5, 7},
                      AllowanceCase{false, true, 5, 7}, AllowanceCase{true, true, 5, 9},
                      AllowanceCase{true, true, 0, 4}, AllowanceCase{true, true, -1, 0}));

}  // namespace
}  // namespace wr
