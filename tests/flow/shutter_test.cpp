/*
 * Checks the fades of the Shutter curtain: when they start and end, the curve they follow, when
 * callbacks run and what happens when fades overlap. Each test starts with a closed, opaque
 * curtain and steps frames of 1/60 s, so a fade of half a second takes 30 frames. The timing tests
 * run at time scale 0 and 1 and must give the same result at both, which shows that the curtain
 * follows real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flow/ScreensFixture.h"
#include "flow/Shutter.h"
#include "platform/core/ComponentRegistry.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

// The cubic curve the fades are compared with, for t from 0 to 1. It is fast at first: halfway, at
// t = 0.5, it has reached 1 - 0.125 = 0.875.
float EaseOut(float t) {
    return 1 - std::pow(1 - t, 3.0f);
}

class ShutterTest : public ::testing::Test {
  protected:
    test::ScreensGame screens;
    // Taken from screens, so it has to be declared after it: members are initialised in the order
    // of declaration.
    Shutter& curtain = screens.Curtain();
    bool on() const { return curtain.gameObject().activeSelf(); }
};

/// The same at time scale 0 (a frozen game) and 1.
class ShutterTiming : public ShutterTest, public ::testing::WithParamInterface<float> {
  protected:
    void SetUp() override { screens.game.runtime.SetTimeScale(GetParam()); }
};

TEST_F(ShutterTest, CreationOpacityFollowsStartStateIsHidden) {
    EXPECT_TRUE(on());
    EXPECT_EQ(curtain.screenFade, curtain.gameObject().GetComponent<CanvasGroup>());
    EXPECT_EQ(curtain.opacity(), 1);
    // With true the curtain starts fully transparent instead of opaque.
    Shutter& hidden = screens.Curtain(true);
    EXPECT_EQ(hidden.opacity(), 0);
    EXPECT_EQ(curtain.timeToShow, 0.5f);
    EXPECT_EQ(curtain.timeToHide, 0.5f);
}

TEST_P(ShutterTiming, ShowCallsBackAfterHalfASecondOfRealTime) {
    curtain.Hide(0, nullptr, 0);
    // Ten frames more than the fade needs, so the curtain is certainly off before Show is tried.
    screens.Frames(40);
    ASSERT_FALSE(on());
    int calls = 0;
    double calledAt = -1;
    const double start = screens.realTime();
    curtain.Show(
        [&] {
            ++calls;
            calledAt = screens.realTime() - start;
        },
        0);
    EXPECT_TRUE(on());
    // Show switches the object on at once but starts the fade from transparent.
    EXPECT_EQ(curtain.opacity(), 0);
    // One frame short of the 30 that make half a second; the next one must end the fade and run
    // the callback.
    screens.Frames(29);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(curtain.opacity(), 1);
    screens.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 0.5, 1e-6);
    EXPECT_EQ(curtain.opacity(), 1);
    screens.Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(on()) << "a closed curtain stays on";
    EXPECT_EQ(curtain.opacity(), 1);
}

TEST_P(ShutterTiming, ShowWithADelayWaitsBeforeItFades) {
    curtain.Hide(0, nullptr, 0);
    screens.Frames(40);
    bool called = false;
    curtain.Show([&] { called = true; }, 0.25f);
    // 15 frames are the delay of 0.25 s. The fade takes 30 more, so the callback is due in frame
    // 45 = 15 + 29 + 1.
    screens.Frames(15);
    EXPECT_EQ(curtain.opacity(), 0) << "the delay is not over";
    screens.Frames(29);
    EXPECT_FALSE(called);
    screens.Frames(1);
    EXPECT_TRUE(called) << "0.25 s delay and 0.5 s fade";
}

TEST_P(ShutterTiming, HideWithADelayRunsItsCallbackAtOnceAndFadesLater) {
    std::vector<std::string> journal;
    curtain.Hide(
        0.03f, [&] { journal.push_back("before"); }, 0);
    journal.push_back("returned");
    // The order shows that the callback runs inside Hide, before it returns, and does not wait for
    // the delay or the fade.
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "returned"}));
    const double start = screens.realTime();
    // 0.03 s is a little less than two frames (0.033 s), so the loop runs twice and the curtain is
    // still opaque after the second.
    while (screens.realTime() - start < 0.03 - 1e-9) {
        screens.Frames(1);
        EXPECT_EQ(curtain.opacity(), 1) << "not fading before 0.03 s";
    }
    screens.Frames(2);
    EXPECT_LT(curtain.opacity(), 1) << "fading soon after 0.03 s";
    while (screens.realTime() - start < 0.51) {
        screens.Frames(1);
        EXPECT_TRUE(on()) << "at " << screens.realTime() - start;
    }
    // Makes 34 frames in all, while the fade that began after frame 2 needs 30.
    screens.Frames(3);
    EXPECT_FALSE(on()) << "off after about 0.53 s";
    EXPECT_EQ(curtain.opacity(), 0);
}

// With a first argument of 0 the last one is the wait: 12 frames for 0.2 s, then 30 of fade. After
// 41 frames the curtain is still on, and frame 43 leaves one to spare.
TEST_P(ShutterTiming, HideWithoutDelayWaitsDelayBeforeStart) {
    curtain.Hide(0, nullptr, 0.2f);
    screens.Frames(12);
    EXPECT_EQ(curtain.opacity(), 1);
    screens.Frames(29);
    EXPECT_TRUE(on());
    screens.Frames(2);
    EXPECT_FALSE(on()) << "0.2 s before the start and 0.5 s of fade, to the frame";
}

INSTANTIATE_TEST_SUITE_P(Shutter, ShutterTiming, ::testing::Values(0.0f, 1.0f));

TEST_F(ShutterTest, FadesEaseOut) {
    curtain.Hide(0, nullptr, 0);
    // One frame more than the fade, so that Show starts from a curtain that is off.
    screens.Frames(31);
    std::vector<float> shown;
    curtain.Show(nullptr, 0);
    for (int frame = 1; frame <= 30; ++frame) {
        screens.Frames(1);
        EXPECT_NEAR(curtain.opacity(), EaseOut(frame / 30.0f), 1e-4) << "show, frame " << frame;
    }
    curtain.Hide(0, nullptr, 0);
    for (int frame = 1; frame <= 30; ++frame) {
        screens.Frames(1);
        EXPECT_NEAR(curtain.opacity(), 1 - EaseOut(frame / 30.0f), 1e-4) << "hide, frame " << frame;
    }
    EXPECT_FALSE(on());
}

TEST_F(ShutterTest, AFadeStartsFromTheOpacityItFinds) {
    curtain.Hide(0, nullptr, 0);
    screens.Frames(31);
    curtain.Show(nullptr, 0);
    screens.Frames(30);
    ASSERT_TRUE(on());
    // Stands for a curtain caught partly transparent. Halfway through the fade 0.6 * (1 - 0.875) =
    // 0.075 is left; a fade from 1 would give 0.125.
    curtain.screenFade->alpha = 0.6f;
    curtain.Hide(0, nullptr, 0);
    screens.Frames(15);
    EXPECT_NEAR(curtain.opacity(), 0.6f * (1 - EaseOut(0.5f)), 1e-4);
}

TEST_F(ShutterTest, HideOfAnOpenCurtainDoesNothingButItsCallback) {
    curtain.Hide(0, nullptr, 0);
    screens.Frames(31);
    ASSERT_FALSE(on());
    ASSERT_EQ(screens.tweens->activeCount(), 0u);
    testing::LogCapture log;
    int before = 0;
    curtain.Hide(0, nullptr, 0);
    curtain.Hide(
        0, [&] { ++before; }, 0.1f);
    curtain.Hide(
        0.2f, [&] { ++before; }, 0);
    // Checked before any frame: both callbacks ran within their calls, the one with the delay too,
    // and no fade was started.
    EXPECT_EQ(before, 2);
    EXPECT_EQ(screens.tweens->activeCount(), 0u);
    screens.Frames(60);
    EXPECT_FALSE(on());
    EXPECT_EQ(curtain.opacity(), 0);
    EXPECT_TRUE(log.Lines("warning").empty()) << log.All();
}

TEST_F(ShutterTest, ShowOfAClosedCurtainBlinksToTransparentAndFadesAgain) {
    ASSERT_EQ(curtain.opacity(), 1);
    bool called = false;
    curtain.Show([&] { called = true; }, 0);
    // Show goes back to transparent even from a closed curtain, so it does not carry on from the
    // opacity it finds, as Hide does.
    EXPECT_EQ(curtain.opacity(), 0);
    screens.Frames(15);
    EXPECT_NEAR(curtain.opacity(), EaseOut(0.5f), 1e-4);
    screens.Frames(15);
    EXPECT_TRUE(called);
}

// Hide ends in frame 30 and Show, begun in frame 15, in frame 45. Neither cancels the other, so
// Hide switches the object off in the middle of the Show, whose fade still runs to its end on the
// inactive object.
TEST_F(ShutterTest, AnEndingHideSwitchesTheCurtainOffEvenAfterAShow) {
    curtain.Hide(0, nullptr, 0);
    screens.Frames(15);
    int shown = 0;
    curtain.Show([&] { ++shown; }, 0);
    EXPECT_TRUE(on());
    screens.Frames(15);
    EXPECT_FALSE(on()) << "the Hide fade ended and switched the curtain off";
    EXPECT_EQ(shown, 0);
    screens.Frames(15);
    EXPECT_EQ(shown, 1) << "the Show's callback still runs at the end of its own fade";
    EXPECT_FALSE(on());
}

TEST_F(ShutterTest, TwoHidesBothFadeAndTheFirstToEndSwitchesOff) {
    // The delay is 12 frames, so this fade ends in frame 42 and the second one in frame 30. The
    // two checks after 30 and 60 frames lie on either side of the later end.
    curtain.Hide(0.2f, nullptr, 0);  // the curtain is still on at 0.2 s: fades until 0.7 s
    curtain.Hide(0, nullptr, 0);     // fades until 0.5 s
    screens.Frames(30);
    EXPECT_FALSE(on());
    EXPECT_EQ(screens.tweens->activeCount(), 1u) << "the later fade goes on";
    screens.Frames(30);
    EXPECT_FALSE(on());
    EXPECT_EQ(screens.tweens->activeCount(), 0u);
}

TEST_F(ShutterTest, ShowSwitchesTheLogoAsIsShowLogoSays) {
    GameObject* logo = screens.game.runtime.CreateObject("logo", &curtain.gameObject());
    curtain.logo = logo;
    // The switch is made inside Show, so no frame is needed before looking at the logo.
    curtain.isShowLogo = false;
    curtain.Show(nullptr, 0);
    EXPECT_FALSE(logo->activeSelf());
    curtain.isShowLogo = true;
    curtain.Show(nullptr, 0);
    EXPECT_TRUE(logo->activeSelf());
    curtain.logo = nullptr;
    curtain.Show(nullptr, 0);  // without a logo nothing is switched
    EXPECT_TRUE(logo->activeSelf());
}

// Calls by name, as a scene does. The frame counts show that the fades then start without a
// noticeable delay: off within 31 frames, opaque after 30.
TEST_F(ShutterTest, SceneWiredShowAndHideTakeNoArguments) {
    EXPECT_EQ(curtain.gameObject().SendOperation("Hide", OperationArg::None()), 1);
    screens.Frames(31);
    EXPECT_FALSE(on());
    EXPECT_EQ(curtain.gameObject().SendOperation("Show", OperationArg::None()), 1);
    EXPECT_TRUE(on());
    screens.Frames(30);
    EXPECT_EQ(curtain.opacity(), 1);
}

}  // namespace
}  // namespace wr
