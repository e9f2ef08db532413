// The energy regenerated while the game was closed, as a headless run of the executable on a
// saved store finds it: the real wall clock, the start saved as ISO 8601.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/RunGame.h"
#include "platform/core/Clock.h"
#include "platform/store/SqliteStore.h"
#include "support/TempDir.h"

namespace wr {
namespace {

using namespace std::chrono;

/// Energy points saved with a period started 65 minutes ago (cap 5, a point every 30 minutes),
/// and what a two-second run leaves.
struct Between {
    const char* name;
    int energy;
    int energyAfter;
    bool periodAfter;  ///< a new period started about now, else "time" is ""
};

class EnergyBetweenRuns : public ::testing::TestWithParam<Between> {};

TEST_P(EnergyBetweenRuns, AHeadlessRunPaysThePeriodsThatEnded) {
    const Between c = GetParam();
    testing::TempDir dir;
    const auto file = dir.Path() / "wobbleroot.db";
    {
        auto store = SqliteStore::Open(file);
        store->SetInt("started", 1);
        store->SetInt("energy", c.energy);
        store->SetString("time", FormatIsoDateTime(system_clock::now() - minutes(65)));
    }
    const auto before = floor<seconds>(system_clock::now());
    const test::GameRun run =
        test::RunGame("--headless --seconds 2 --data-dir " + dir.Path().string());
    const auto after = system_clock::now();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    auto store = SqliteStore::Open(file);
    EXPECT_EQ(store->GetInt("energy"), c.energyAfter);
    const std::string time = store->GetString("time");
    if (c.periodAfter) {
        const auto start = ParseIsoDateTime(time);
        ASSERT_TRUE(start) << time;
        EXPECT_GE(*start, before);
        EXPECT_LE(*start, after);
    } else {
        EXPECT_EQ(time, "");
    }
}

INSTANTIATE_TEST_SUITE_P(App, EnergyBetweenRuns,
                         ::testing::Values(Between{"OnePoint", 1, 4, true},
                                           Between{"TwoPoints", 2, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr
