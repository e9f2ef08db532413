// The tuning file holds values only; each range is held by the code that reads the value.
#include <gtest/gtest.h>

#include <fstream>

#include "flow/GameManager.h"
#include "game/GameCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Tuning.h"
#include "support/TempDir.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

TEST(TuningRanges, TheGameManagersValuesAreCheckedWithoutAnyRangeInTheFile) {
    RegisterGameTypes();
    test::TestRuntime game;
    GameManager& gm = *game.runtime.scenes()
                           .CreateScene("Game")
                           .CreateObject("GameManager")
                           ->AddComponent<GameManager>();
    testing::TempDir dir;
    Resources fixture(dir.Path());
    struct Case {
        const char* section;
        const char* reason;
    };
    const Case cases[] = {
        // Deleting "min" once let this through.
        {R"({"countOfEnergy": {"value": -5, "unit": "points"}})",
         "tuning.json: GameManager: 'countOfEnergy': countOfEnergy must lie in 1..99"},
        {R"({"starsForOpenStage": {"value": [0, 30, 9000]}})",
         "starsForOpenStage must lie in 0..405"},
        {R"({"countOfEnergy": {"value": 5, "min": -10}})", "unknown key 'min'"},
        // Once "unknown field ''", naming no file.
        {R"(7)", "tuning.json: GameManager: expected an object of fields"},
    };
    int round = 0;
    for (const Case& c : cases) {
        // A file of its own per case: the resources keep what they have parsed.
        const std::string file = "tuning" + std::to_string(round++) + ".json";
        std::ofstream(dir.Path() / file) << R"({"format": 1, "GameManager": )" << c.section << "}";
        try {
            Tuning::Apply(fixture, file, gm);
            ADD_FAILURE() << c.section << " was taken";
        } catch (const SceneError& e) {
            const std::string message = e.what();
            const std::string expected = std::string(c.reason).starts_with("tuning.json")
                                             ? file + std::string(c.reason).substr(11)
                                             : c.reason;
            EXPECT_NE(message.find(expected), std::string::npos) << message;
        }
        EXPECT_EQ(gm.countOfEnergy, 5);
        EXPECT_EQ(gm.starsForOpenStage, (std::vector<int>{0, 30, 90, 160, 240}));
    }
}

}  // namespace
}  // namespace wr
