/*
 * Checks how InformMenu and ProcessingMenu open and close: the level's tap gate, the frozen game
 * time, the show and hide clips and the click sound. Screen() builds a switched-off screen with
 * its animator, and EnterLevel() adds a menu manager whose tap gate points into the fixture's
 * level. The tests then show and close a screen and step frames to see which effects come at once
 * and which wait for the animation.
 */
#include <gtest/gtest.h>

#include "audio/SoundCell.h"
#include "audio/SoundManager.h"
#include "flow/InformMenu.h"
#include "flow/MenuManager.h"
#include "flow/ProcessingMenu.h"
#include "flow/ScreensFixture.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wr {
namespace {

class InformMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        menu = Screen<InformMenu>("InformMenu", [&](GameObject& o, InformMenu& m) {
            m.buttonOk = screens.game.runtime.CreateObject("ok", &o)->AddComponent<Button>();
            // Wired as a scene would do it, so a Click() takes the same path as a direct
            // BT_Close().
            m.buttonOk->onClick.Add([&m] { m.BT_Close(); });
        });
    }
    // The pointer may refer to the fixture's own level, which is destroyed with the test. Left
    // set, it would dangle into the next one.
    void TearDown() override { Universe::instance = nullptr; }

    /// A screen with the shared pop animation and an opacity group, switched off as the menu
    /// manager leaves every screen.
    template <class T>
    T* Screen(const std::string& name, const std::function<void(GameObject&, T&)>& more = {}) {
        T* screen = nullptr;
        screens.Build(
            name,
            [&](GameObject& o) {
                o.AddComponent<CanvasGroup>();
                screen = o.AddComponent<T>();
                screen->ani = o.AddComponent<Animator>("screen_pop");
                // The default is an empty std::function, and calling that would throw.
                if (more) more(o, *screen);
            },
            nullptr, false);
        return screen;
    }
    /// A running level under the menu system: registered, with its tap gate, as a live level
    /// registers itself.
    void EnterLevel() {
        level.canTap = true;
        Universe::instance = &level;
        MenuManager* menus = nullptr;
        screens.Build("MenuManager", [&](GameObject& o) { menus = o.AddComponent<MenuManager>(); });
        // The manager holds a pointer to the flag, not a copy, so a dialog that closes the gate
        // changes level.canTap itself.
        menus->level.taps = &level.canTap;
    }
    bool frozen() const { return screens.game.runtime.timeScale() == 0; }

    test::ScreensGame screens;
    InformMenu* menu = nullptr;
    // Stands in for a running level's controller: only its tap gate is used here.
    Universe level;
};

TEST_F(InformMenuTest, DuringALevelItBlocksTapsAndFreezesTheGameUntilItsButton) {
    EnterLevel();
    menu->Show();
    EXPECT_TRUE(menu->onScene);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_FALSE(level.canTap);
    EXPECT_TRUE(frozen());
    // Equal values after 120 frames, two seconds of real time, show that the game clock stood
    // still while frames went on.
    const double gameTime = screens.game.runtime.time().gameTime;
    screens.Frames(120);
    EXPECT_EQ(screens.game.runtime.time().gameTime, gameTime);
    EXPECT_EQ(menu->ani->currentClip(), "show") << "its animation runs on real time";
    EXPECT_FALSE(level.canTap);

    menu->buttonOk->Click();
    // Taps and time come back with the click itself, not at the end of the hide clip.
    EXPECT_TRUE(level.canTap);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(menu->onScene) << "closing plays the hide animation first";
}

TEST_F(InformMenuTest, OpenedFromAMenuItFreezesTheGameAsWell) {
    // Without a level there is no tap gate to close, and the freeze must not depend on one.
    ASSERT_EQ(Universe::instance, nullptr);
    menu->Show();
    EXPECT_TRUE(frozen());
    menu->BT_Close();
    EXPECT_FALSE(frozen());
}

TEST_F(InformMenuTest, AScreenClosedByItsButtonStaysOnSceneUntilItsHideAnimationEnds) {
    menu->Show();
    screens.Frames(30);
    menu->buttonOk->Click();
    screens.Frames(1);
    EXPECT_EQ(menu->ani->currentClip(), "hide");
    screens.Frames(12);  // 0.2 s of the 0.25 s hide clip
    EXPECT_TRUE(menu->onScene);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    // With the frames before it this makes 19 since the click, about 0.32 s, which is past the
    // 0.25 s clip. The checks above ran at 13 frames, about 0.22 s.
    screens.Frames(6);
    EXPECT_FALSE(menu->onScene) << "A_Hide at the end of the hide clip";
    EXPECT_FALSE(menu->gameObject().activeSelf());

    menu->Show();
    screens.Frames(1);
    EXPECT_EQ(menu->ani->currentClip(), "show") << "shown again, it opens afresh";
}

TEST_F(InformMenuTest, ItsCloseButtonClicks) {
    test::ScreensGame& s = screens;
    auto clips = std::make_shared<AudioClipLibrary>();
    AudioClip click;
    // Silence is enough, since the test looks only at the sound object that gets created.
    click.samples.assign(4410 * 2, 0.0f);
    clips->Add("button_1", click);
    clips->Add("button_2", click);
    s.game.runtime.AddSystem<AudioSystem>(s.game.runtime, clips);
    SoundManager* sound = nullptr;
    s.Build("SoundManager", [&](GameObject& o) {
        sound = o.AddComponent<SoundManager>();
        sound->sounds = {"button_1", "button_2"};
    });
    menu->Show();
    menu->BT_Close();
    ASSERT_EQ(sound->soundClips_ch3.size(), 1u);
    // rfind with position 0 can match only at the start of the name, so this is a prefix test.
    // Either of the two button sounds satisfies it.
    EXPECT_EQ(sound->soundClips_ch3[0]->gameObject().name.rfind("sound_button_", 0), 0u);
}

TEST_F(InformMenuTest, HiddenFromOutsideItDisappearsAtOnce) {
    menu->Show();
    // The qualified call runs the base class's Hide() directly, without virtual dispatch, and that
    // one switches the screen off with no animation.
    menu->Menu::Hide();
    EXPECT_FALSE(menu->onScene);
    EXPECT_FALSE(menu->gameObject().activeSelf());
}

TEST_F(InformMenuTest, TheProcessingOverlayAnimatesItsHideAndWritesItsText) {
    ProcessingMenu* overlay =
        Screen<ProcessingMenu>("ProcessingMenu", [&](GameObject& o, ProcessingMenu& m) {
            m.processingText = screens.game.runtime.CreateObject("text", &o)->AddComponent<Text>();
        });
    overlay->ManualUpdate();
    EXPECT_EQ(overlay->processingText->text, "Processing..");

    // Calls go through the base reference, as code that knows only Menu would make them. Hide()
    // still has to reach the overlay's own animated version.
    Menu& asMenu = *overlay;
    asMenu.Show();
    EXPECT_TRUE(overlay->onScene);
    screens.Frames(20);
    asMenu.Hide();
    EXPECT_TRUE(overlay->onScene) << "hidden from outside, it still animates";
    screens.Frames(10);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    // The overlay is still active 10 frames (0.17 s) after Hide() and off after 20 (0.33 s), which
    // brackets the 0.25 s hide clip.
    screens.Frames(10);
    EXPECT_FALSE(overlay->onScene);
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    asMenu.Hide();  // already off: nothing to animate, and nothing left for the next Show
    asMenu.Show();
    // Half a second is long enough for a hide request left over from the call above to show itself
    // by switching the overlay off again.
    screens.Frames(30);
    EXPECT_TRUE(overlay->onScene);
    EXPECT_EQ(overlay->ani->currentClip(), "show");
}

}  // namespace
}  // namespace wr
