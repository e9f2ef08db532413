/*
 * Gives single integers to GameManager's registered fields as JSON and checks which ones are
 * accepted. Each case builds a game of its own, looks its field up by name in the component
 * registry and calls that field's read on the game's GameManager.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EconomyFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldCodec.h"

namespace wr {
namespace {

/// An economy tuning value of GameManager as the tuning table or a scene would write it.
struct TuningCase {
    const char* field;
    int value;
    bool taken;
};

class EconomyTuning : public ::testing::TestWithParam<TuningCase> {};

TEST_P(EconomyTuning, ValuesOutsideTheirRangeAreRefused) {
    const TuningCase c = GetParam();
    test::EconomyGame game;
    const FieldInfo* field = ComponentRegistry::Global().Get<GameManager>().FindField(c.field);
    ASSERT_NE(field, nullptr) << c.field;
    LoadContext ctx("tuning.json");
    bool taken = true;
    try {
        // A refusal shows as a SceneError; any other exception leaves the try block and fails the
        // case.
        field->read(*game.gm, nlohmann::json(c.value), ctx);
    } catch (const SceneError&) {
        taken = false;
    }
    EXPECT_EQ(taken, c.taken) << c.field << " = " << c.value;
}

// The upper limit is tried from both sides: 7 * 24 * 60 = 10080 minutes is taken, 10081 refused.
// At the lower end timeToRestoreEnergy and the counts refuse 0, while priceOfEnergy takes 0 and
// the other two prices refuse -1.
INSTANTIATE_TEST_SUITE_P(GameManager, EconomyTuning,
                         ::testing::Values(TuningCase{"timeToRestoreEnergy", 30, true},
                                           TuningCase{"timeToRestoreEnergy", 0, false},
                                           TuningCase{"timeAdsCoins", 7 * 24 * 60, true},
                                           TuningCase{"timeAdsCoins", 7 * 24 * 60 + 1, false},
                                           TuningCase{"timeAdsVideo", -5, false},
                                           TuningCase{"countOfEnergy", 0, false},
                                           TuningCase{"packOfFreeCoins", 0, false},
                                           TuningCase{"countOfBoosters_Pack1", 0, false},
                                           TuningCase{"priceOfEnergy", 0, true},
                                           TuningCase{"priceOfUnlockStage", -1, false},
                                           TuningCase{"price_countOfBoosters_Pack2", -1, false}));

}  // namespace
}  // namespace wr
