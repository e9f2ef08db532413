/*
 * Each test loads the "markers" level into its own MechanismLevel and checks small scene helpers
 * by their visible effect: alpha, active flags, positions, emitter time and camera size. Objects
 * are looked up by name or path in the loaded level, and time moves on when a test asks for steps,
 * seconds or frames. The camera cases with a GameManager do their own set-up instead of using the
 * fixture, because that object has to exist before the level is loaded.
 */
#include <gtest/gtest.h>

#include "MechanismLevel.h"
#include "flow/GameManager.h"
#include "level/Background.h"
#include "level/Stone.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {
namespace {

class MarkerTest : public ::testing::Test {
  protected:
    void SetUp() override { level.Load("markers"); }
    test::MechanismLevel level;
};

TEST_F(MarkerTest, TheDeadLineIsInvisibleInPlay) {
    EXPECT_EQ(level.Get<SpriteRenderer>("DeadLine").color.a, 0);
    EXPECT_EQ(level.Object("DeadLine").name, "DeadLine");
}

TEST_F(MarkerTest, KidsModeRemovesItsObjectAndEverythingBelowIt) {
    EXPECT_FALSE(level.Object("KidsMode").activeSelf());
    // The child is asked about the hierarchy because a switched-off parent is enough to make it
    // inactive, whatever its own flag says.
    EXPECT_FALSE(level.Object("KidsMode/Extra").activeInHierarchy());
}

TEST_F(MarkerTest, AnAttachmentDropsItsObjectWhereItStands) {
    GameObject* dropped = nullptr;
    // Gives up after 100 steps, which is 2 s. With steps of 0.02 s the drop is due at step 50, and
    // the tolerance below accepts steps 48 to 52.
    for (int i = 0; i < 100 && !dropped; ++i) {
        level.Steps(1);
        dropped = level.game.runtime.Find("Stone");
    }
    ASSERT_NE(dropped, nullptr);
    EXPECT_NEAR(level.step() * 0.02, 1, 0.05);  // its animation drops it after one second
    EXPECT_NEAR(dropped->WorldPosition().x, 2, 1e-4);
    // Dropped on a physics step, it has fallen through that one step when it is first seen.
    EXPECT_NEAR(dropped->WorldPosition().y, 3, 0.01);
    ASSERT_NE(dropped->GetComponent<Stone>(), nullptr);
    level.Seconds(3);
    EXPECT_EQ(level.game.runtime.Find("Stone"), dropped);  // it stays
}

TEST_F(MarkerTest, ParticlesKeepPlayingOnRealTimeWhileTheGameIsFrozen) {
    level.Steps(1);  // the level's first frame sets the time scale to 1
    auto& unscaled = level.Get<ParticleEmitter>("Sparkles");
    auto& plain = level.Get<ParticleEmitter>("Plain");
    level.Seconds(0.5);
    // Running normally both follow game time alike.
    EXPECT_NEAR(unscaled.time(), plain.time(), 1e-4);

    level.game.runtime.SetTimeScale(0);
    const float frozenAt = plain.time();
    const float unscaledAt = unscaled.time();
    level.game.Frames(30, 1.0 / 60);  // half a second of real time
    // At time scale 0 no game time passes, so this emitter must stand still while the other gains
    // 30 × 1/60 = 0.5 s.
    EXPECT_FLOAT_EQ(plain.time(), frozenAt);
    EXPECT_NEAR(unscaled.time() - unscaledAt, 0.5, 0.02);
    EXPECT_FALSE(unscaled.particles().empty());
}

TEST_F(MarkerTest, WithoutAGameManagerTheLevelCameraKeepsItsSize) {
    EXPECT_FLOAT_EQ(level.Get<Camera>("LevelCamera").orthographicSize, 5);
}

struct CameraCase {
    float coefCamera;
    float size;
};

class LevelCameraSize : public ::testing::TestWithParam<CameraCase> {};

TEST_P(LevelCameraSize, WithAGameManagerItGrowsByCoefCamera) {
    test::MechanismLevel level;
    Scene& main = level.game.runtime.scenes().CreateScene("Game");
    auto* gm = main.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->coefCamera = GetParam().coefCamera;
    gm->currentStage = 1;
    // Loaded only after the manager is filled in, so that the camera finds it. A coefCamera of 0
    // leaves the size of 5 seen without a manager, and 1 gives 6.
    level.Load("markers");
    EXPECT_FLOAT_EQ(level.Get<Camera>("LevelCamera").orthographicSize, GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(LevelCamera, LevelCameraSize,
                         ::testing::Values(CameraCase{0, 5}, CameraCase{1, 6}));

TEST_F(MarkerTest, TheBackgroundSetShowsExactlyOneBackground) {
    const char* names[] = {"menu", "tale1", "tale2", "tale3", "tale4", "tale5"};
    auto activeOnes = [&] {
        std::vector<std::string> out;
        for (const char* name : names)
            if (level.Object(std::string("Background/") + name).activeSelf()) out.push_back(name);
        return out;
    };
    EXPECT_EQ(Background::instance, &level.Get<Background>("Background"));
    EXPECT_EQ(activeOnes(), std::vector<std::string>{"menu"});
    // The number works as an index into `names`: 3 selects "tale3" and 0 goes back to "menu".
    Background::Set(3);
    EXPECT_EQ(activeOnes(), std::vector<std::string>{"tale3"});
    Background::Set(0);
    EXPECT_EQ(activeOnes(), std::vector<std::string>{"menu"});
}

}  // namespace
}  // namespace wr
