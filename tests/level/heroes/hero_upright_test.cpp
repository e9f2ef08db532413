/*
 * Checks two static functions of UprightCheck against tables of values, with no level or physics
 * involved: one judges an angle in degrees, the other a velocity.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "level/UprightCheck.h"

namespace wr {
namespace {

struct Tilt {
    float degrees;
    bool upright;
};

class UprightRotation : public ::testing::TestWithParam<Tilt> {};

// The angle is rounded to a whole degree before it is compared, so the accepted band reaches
// slightly past two degrees. 87.5 rounds to 88, which is 2 from 90 and passes; 86.5 rounds to 86,
// which is 4 away and fails. Full turns and negative angles follow the same rule, and NaN counts
// as not upright.
TEST_P(UprightRotation, CountsWithinTwoDegreesOfAnyMultipleOfNinety) {
    EXPECT_EQ(UprightCheck::IsUpright(GetParam().degrees), GetParam().upright)
        << GetParam().degrees << " degrees";
}

INSTANTIATE_TEST_SUITE_P(
    UprightCheck, UprightRotation,
    ::testing::Values(Tilt{0, true}, Tilt{1, true}, Tilt{2, true}, Tilt{-2, true}, Tilt{2.4f, true},
                      // Halfway values go to the even neighbour: 2.5 -> 2, 3.5 -> 4.
                      Tilt{2.5f, true}, Tilt{3.5f, false}, Tilt{3, false}, Tilt{45, false},
                      Tilt{-45, false}, Tilt{86.5f, false}, Tilt{87.5f, true}, Tilt{88, true},
                      Tilt{89, true}, Tilt{90, true}, Tilt{92, true}, Tilt{93, false},
                      Tilt{181, true}, Tilt{-181, true}, Tilt{360 + 270, true},
                      Tilt{360 + 45, false}, Tilt{3 * 360 + 1.4f, true},
                      Tilt{std::numeric_limits<float>::quiet_NaN(), false}));

struct Motion {
    Vec2 velocity;
    bool atRest;
};

class RestCheck : public ::testing::TestWithParam<Motion> {};

// The limit is inclusive and applies to each component's size, not to the speed: (-0.01, 0.01)
// passes, while (0.005, -0.5) fails on y alone.
TEST_P(RestCheck, BothComponentsAtMostOneHundredthOfAUnitPerSecond) {
    EXPECT_EQ(UprightCheck::IsAtRest(GetParam().velocity), GetParam().atRest)
        << GetParam().velocity.x << ", " << GetParam().velocity.y;
}

INSTANTIATE_TEST_SUITE_P(UprightCheck, RestCheck,
                         ::testing::Values(Motion{{0, 0}, true}, Motion{{0.01f, 0}, true},
                                           Motion{{-0.01f, 0.01f}, true}, Motion{{0.02f, 0}, false},
                                           Motion{{0, -0.011f}, false},
                                           Motion{{0.005f, -0.5f}, false}));

}  // namespace
}  // namespace wr
