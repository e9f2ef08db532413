// A fixed monster wears its bolts; a loose one does not.
#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {
namespace {

// One monster, whether its bolts show, and the sprite they carry. The sprite is compared for loose
// monsters too, whose bolts object exists but is inactive.
struct LookCase {
    const char* monster;
    bool bolted;
    const char* picture;
};

// gtest finds this by argument-dependent lookup and prints the monster's name in a failure instead
// of the struct's raw bytes.
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.monster;
}

class FixedLookTest : public ::testing::TestWithParam<LookCase> {
  protected:
    void SetUp() override { level.Load("fixed_monsters"); }
    test::MechanismLevel level;
};

TEST_P(FixedLookTest, BoltsShowExactlyOnAStaticBody) {
    const LookCase& c = GetParam();
    const std::string bolts = std::string(c.monster) + "/look/fixed";
    EXPECT_EQ(level.Object(bolts).activeInHierarchy(), c.bolted);
    EXPECT_EQ(level.Get<SpriteRenderer>(bolts).sprite, c.picture);
    level.Steps(5);  // the idle loop and the animations leave them as they are
    EXPECT_EQ(level.Object(bolts).activeInHierarchy(), c.bolted);
}

// The two wide monsters need the wide picture, the others the common one. The monster's name
// becomes the suffix of the test name, so it must be unique and hold nothing but letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Monsters, FixedLookTest,
                         ::testing::Values(LookCase{"FixedBox", true, "level/monster_fixed"},
                                           LookCase{"FixedRound", true, "level/monster_fixed"},
                                           LookCase{"FixedWide", true, "level/monster_fixed_wide"},
                                           LookCase{"FixedBlue", true, "level/monster_fixed"},
                                           LookCase{"LooseBox", false, "level/monster_fixed"},
                                           LookCase{"LooseWide", false,
                                                    "level/monster_fixed_wide"}),
                         [](const auto& info) { return std::string(info.param.monster); });

}  // namespace
}  // namespace wr
