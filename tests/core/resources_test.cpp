/*
 * Checks how text and JSON assets are read and shared between resource sets, and how a tuning
 * table is applied to a component's registered fields. The tests read fixed data files or write
 * their own into a temporary directory. Tuning finds fields through the component registry, so the
 * test component is registered before any test runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Tuning.h"
#include "support/TempDir.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

class Tuned : public Component {
  public:
    int lives = 1;
    float speed = 1;
};

// The initialiser runs during static initialisation, which puts the type in the registry before
// the tests start. Only speed has a range; lives takes part to show whether a refused table was
// applied in part.
const bool kTunedRegistered = [] {
    ComponentRegistry::Global()
        .Add<Tuned>("Test.Tuned")
        .Field("lives", &Tuned::lives)
        .Field("speed", &Tuned::speed, Range{0, 10});
    return true;
}();

TEST(ResourcesTest, TextResourcesByName) {
    Resources resources(WR_TESTS_DIR "/core/data");
    EXPECT_EQ(resources.Text("greeting"), "hello, text\n");
    EXPECT_EQ(resources.Text("nothing"), std::nullopt);
}

TEST(ResourcesTest, AGameMadeAfterAFileChangedReadsItsNewText) {
    testing::TempDir assets;
    const auto write = [&](const char* text) {
        std::ofstream(assets.Path() / "doc.json", std::ios::trunc) << text;
    };
    write(R"({"value": 1})");
    Resources first(assets.Path());
    ASSERT_NE(first.FindJson("doc.json"), nullptr);
    EXPECT_EQ((*first.FindJson("doc.json"))["value"], 1);
    Resources same(assets.Path());
    // Comparing pointers, not values, shows that two resource sets hold the same parsed document
    // while the file is unchanged.
    EXPECT_EQ(same.FindJson("doc.json"), first.FindJson("doc.json")) << "parsed once, shared";
    // The size is the same, so a file's length alone cannot reveal the change.
    write(R"({"value": 2})");  // as long as before
    Resources next(assets.Path());
    ASSERT_NE(next.FindJson("doc.json"), nullptr);
    EXPECT_EQ((*next.FindJson("doc.json"))["value"], 2);
    EXPECT_EQ((*first.FindJson("doc.json"))["value"], 1) << "a game keeps what it read";
}

TEST(TuningTest, AppliesValuesInRangeAndRefusesTheWholeTableOtherwise) {
    test::TestRuntime game{WR_TESTS_DIR "/core/data"};
    auto* tuned = game.runtime.scenes().CreateScene("T").CreateObject("t")->AddComponent<Tuned>();
    try {
        Tuning::Apply(game.resources, "tuning_bad.json", *tuned);
        FAIL() << "a value above its maximum must be refused";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "tuning_bad.json: Test.Tuned: 'speed': speed must lie in 0..10"),
                  std::string::npos)
            << e.what();
    }
    // Every value has to be checked before the first one is stored, or lives could change before
    // speed is refused.
    EXPECT_EQ(tuned->lives, 1);  // nothing of a refused table is taken
    Tuning::Apply(game.resources, "tuning_good.json", *tuned);
    EXPECT_EQ(tuned->lives, 3);
    EXPECT_FLOAT_EQ(tuned->speed, 2.5f);
}

}  // namespace
}  // namespace wr
