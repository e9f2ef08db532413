/*
 * Loads the scene "ScreensTest" headless and checks how its curtain, its info dialog and the
 * game's time scale work together. The fixture adds the animation, tween and audio systems first
 * and then loads the scene, so each test begins with a freshly loaded scene and no frame run. The
 * tests then step time and look at the state of the objects, and one of them also at the list of
 * what was drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/SoundManager.h"
#include "flow/InformMenu.h"
#include "flow/MenuManager.h"
#include "flow/ScreensFixture.h"
#include "flow/Shutter.h"
#include "game/GameCatalog.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sound/SoundScene.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

/// The showcase scene, headless (drawn by the software renderer where a test asks); its clips
/// are silent stand-ins of known lengths, so the test does not wait for the synthesiser.
class ScreensTestScene : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterGameTypes();
        Runtime& rt = game.runtime;
        rt.AddSystem<AnimationSystem>();
        tweens = rt.AddSystem<TweenSystem>(rt);
        auto clips = std::make_shared<AudioClipLibrary>();
        for (const auto& [name, seconds] : test::TestClips())
            clips->Add(name, test::SilentClip(seconds));
        rt.AddSystem<AudioSystem>(rt, clips);
        scene = rt.scenes().LoadScene("ScreensTest");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null scene.
        ASSERT_TRUE(scene) << rt.scenes().lastError();
        curtain = scene->Find("Canvas/Shutter")->GetComponent<Shutter>();
    }

    // Looks for the curtain's own picture, compared by address, among the components drawn in the
    // last frame. Needs AddRender and a frame before it, since render is null until then.
    bool CurtainDrawn() const {
        const Image* picture = curtain->gameObject().GetComponent<Image>();
        const auto& drawn = render->lastFrame();
        return std::any_of(drawn.begin(), drawn.end(),
                           [&](const RenderSystem::Drawn& d) { return d.component == picture; });
    }
    void RunFor(double seconds) { game.RunFor(seconds); }
    void AddRender() {
        render = RenderSystem::AddHeadless(game.runtime, 900, 600);
        ASSERT_TRUE(render);
    }

    test::TestRuntime game;
    TweenSystem* tweens = nullptr;
    RenderSystem* render = nullptr;
    Scene* scene = nullptr;
    Shutter* curtain = nullptr;
};

// Looks at the scene as loading leaves it, before any frame: the dialog is registered but switched
// off, and the curtain is on and opaque.
TEST_F(ScreensTestScene, LoadsWithItsScreensRegisteredAndTheCurtainClosed) {
    ASSERT_TRUE(MenuManager::instance);
    ASSERT_TRUE(SoundManager::instance);
    EXPECT_EQ(MenuManager::instance->screens.size(), 1u);
    Menu* inform = MenuManager::instance->GetScreen("InformMenu");
    ASSERT_TRUE(inform);
    EXPECT_FALSE(inform->gameObject().activeSelf());
    EXPECT_TRUE(curtain->gameObject().activeSelf()) << "switched on by the menu manager";
    EXPECT_EQ(curtain->opacity(), 1);
}

// The checks fall at about 0.8, 2.8, 3.4 and 4.9 s. The first fade ends at 0.2 + 0.5 = 0.7 s and
// the curtain closes 2.5 s later, at about 3.2 s, which lies between the second and third check.
TEST_F(ScreensTestScene, TheCurtainFadesOutAndInAgainOnItsOwn) {
    game.Frames(1);
    RunFor(0.8);  // opens after 0.2 s, over 0.5 s
    EXPECT_FALSE(curtain->gameObject().activeSelf());
    RunFor(2.0);
    EXPECT_FALSE(curtain->gameObject().activeSelf());
    RunFor(0.6);  // closes 2.5 s after it opened
    EXPECT_TRUE(curtain->gameObject().activeSelf());
    RunFor(1.5);  // closed for 0.6 s, then opens over 0.5 s
    EXPECT_FALSE(curtain->gameObject().activeSelf());
}

TEST_F(ScreensTestScene, DrawsEveryPictureWithTheCurtainOverAllWhileItIsOn) {
    // Captures from before the renderer is added, so its messages are covered as well as those of
    // the frames.
    testing::LogCapture log;
    AddRender();
    game.Frames(1);
    ASSERT_FALSE(render->lastFrame().empty());
    // The list is in drawing order, so its last entry lies on top of everything else.
    EXPECT_EQ(
        render->lastFrame().back().component,
        static_cast<const Component*>(scene->Find("Canvas/Shutter/Logo")->GetComponent<Image>()))
        << "the curtain and its logo are drawn last";
    EXPECT_TRUE(CurtainDrawn());
    RunFor(0.8);
    EXPECT_FALSE(CurtainDrawn());
    EXPECT_TRUE(log.Lines("error").empty()) << log.All();
    EXPECT_TRUE(log.Lines("warning").empty()) << log.All();
}

TEST_F(ScreensTestScene, TheInfoButtonFreezesTheGameWhileTheCurtainGoesOn) {
    // At 1 s the first opening is over and the next closing is still to come.
    RunFor(1);
    Button* info = scene->Find("Canvas/InfoButton")->GetComponent<Button>();
    info->Click();
    auto* inform = scene->Find("Canvas/InformMenu")->GetComponent<InformMenu>();
    EXPECT_TRUE(inform->onScene);
    EXPECT_EQ(game.runtime.timeScale(), 0);
    // Brings the real time to about 3.5 s, past the closing at 3.2 s. On scaled time the curtain
    // would still be off.
    RunFor(2.5);
    EXPECT_TRUE(curtain->gameObject().activeSelf()) << "the curtain runs on real time";
    inform->buttonOk->Click();
    // Time runs again as soon as the button is clicked, while the dialog itself is given another
    // half second to leave the scene.
    EXPECT_EQ(game.runtime.timeScale(), 1);
    ASSERT_EQ(SoundManager::instance->soundClips_ch3.size(), 1u) << "the close button clicks";
    RunFor(0.5);
    EXPECT_FALSE(inform->onScene);
}

}  // namespace
}  // namespace wr
