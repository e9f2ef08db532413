/*
 * Pins down how a strip of pages follows a swipe: first the bare arithmetic, then the page dot and
 * the badge for a new level, then a separate controller that drives a screen's strip. A drag in
 * screen pixels is turned into strip units, damped beyond the ends and added to the resting place
 * of the current page; on release it is judged as a turn or a snap back. The controller takes its
 * settings from the screen it serves, so the screen is configured and switched on first. On
 * release it fires one of its actions, which the fixture records by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/GameCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "progress/Progress.h"
#include "screens/BToggle.h"
#include "screens/PlateNew.h"
#include "screens/SelectionFixture.h"
#include "screens/StageMenu.h"
#include "screens/SwipeLevelsMenu.h"
#include "screens/SwipePaging.h"
#include "screens/SwipeStageMenu.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// The time is 1 - |d| / WW with a floor of 0.5. A 300 px drag on 800 gives 1 - 0.375 = 0.625,
// while 700 px would give 0.125 and is held at 0.5.
TEST(SwipePagingRules, TheTweenAfterADragShortensWithTheDragButNotBelowHalfASecond) {
    struct Case {
        float d;
        int WW;
        float seconds;
    };
    const Case cases[] = {{0, 800, 1},        {200, 800, 0.75f}, {-200, 800, 0.75f},
                          {300, 800, 0.625f}, {400, 800, 0.5f},  {700, 800, 0.5f},
                          {1200, 800, 0.5f},  {250, 1000, 0.75f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SwipePaging::DragTime(c.d, c.WW), c.seconds) << c.d << " px, WW " << c.WW;
}

TEST(SwipePagingRules, DragsBeyondEitherEndAreDampedTheFirstPageTestedFirst) {
    struct Case {
        float offset;
        int page;
        int last;
        float expected;
        const char* what;
    };
    const float coef = 1.35f;
    // A damped drag is divided by coef and halved: 100 / 1.35 * 0.5 is about 37. A free drag comes
    // back unchanged, without that division.
    const float damped = 100 / coef * 0.5f;
    const Case cases[] = {
        {100, 1, 4, 100, "a middle page follows the finger"},
        {-100, 1, 4, -100, "both ways"},
        {100, 0, 4, damped, "rightwards on the first page"},
        {-100, 0, 4, -100, "leftwards on the first page is free"},
        {-100, 4, 4, -damped, "leftwards on the last page"},
        {100, 4, 4, 100, "rightwards on the last page is free"},
        {100, 0, 0, damped, "a single page damps rightwards"},
        {-100, 0, 0, -100, "and only rightwards"},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SwipePaging::DragShift(c.offset, c.page, c.last, coef), c.expected)
            << c.what;
}

TEST(SwipePagingRules, OnlyAHorizontalSwipePastTheThresholdTurnsThePage) {
    struct Case {
        float distance;  ///< leftwards when positive
        SwipeDirection direction;
        SwipePaging::Turn turn;
    };
    const Case cases[] = {
        {330, SwipeDirection::Left, SwipePaging::Turn::Next},
        {-330, SwipeDirection::Right, SwipePaging::Turn::Previous},
        {300, SwipeDirection::Left, SwipePaging::Turn::SnapBack},
        {320, SwipeDirection::Left, SwipePaging::Turn::SnapBack},  // not beyond it
        {330, SwipeDirection::UpLeft, SwipePaging::Turn::SnapBack},
        {330, SwipeDirection::Other, SwipePaging::Turn::SnapBack},
    };
    for (const Case& c : cases) {
        // The threshold is 800 / 2.5 = 320, and 320 itself snaps back. The direction is set by
        // hand, apart from the positions, to show that a long enough swipe still snaps back when
        // it is not plainly left or right.
        SwipeEvent end;
        end.phase = SwipePhase::End;
        end.startPosition = {540, 300};
        end.position = {540 - c.distance, 310};
        end.direction = c.direction;
        EXPECT_EQ(SwipePaging::Decide(end, 800 / 2.5f), c.turn) << c.distance;
    }
}

TEST(SwipePagingRules, CoefScreenIsScreenPixelsPerStripUnit) {
    test::TestRuntime game;
    game.runtime.device().screenWidth = 1080;
    // 1080 / 800 gives 1.35. A zero width would mean dividing by zero, so the ratio falls back to
    // 1.
    EXPECT_FLOAT_EQ(SwipePaging::CoefScreen(game.runtime, 800), 1.35f);
    EXPECT_FLOAT_EQ(SwipePaging::CoefScreen(game.runtime, 0), 1) << "a zero width pages 1:1";
}

TEST(PageDot, TheMarkerShowsExactlyWhileOnAndReadingReappliesIt) {
    test::TestRuntime game;
    game.runtime.scenes().CreateScene("Test");
    GameObject* dotObject = game.runtime.CreateObject("Dot");
    GameObject* marker = game.runtime.CreateObject("On", dotObject);
    auto* dot = dotObject->AddComponent<BToggle>();
    dot->toggle = marker;
    dot->isOn(true);
    EXPECT_TRUE(marker->activeSelf());
    dot->isOn(false);
    EXPECT_FALSE(marker->activeSelf());
    marker->SetActive(true);  // someone else switched it on
    // The read has to come before the marker check, because it is the read that switches the
    // marker off again.
    EXPECT_FALSE(dot->isOn());
    EXPECT_FALSE(marker->activeSelf()) << "reading re-applies the visibility";
    dot->toggle = nullptr;
    dot->isOn(true);  // no marker: nothing to show, nothing breaks
    EXPECT_TRUE(dot->isOn());
}

TEST(NewBadge, HidesItselfOnActivationOnceItsLevelIsOpen) {
    test::TestRuntime game;
    game.runtime.scenes().CreateScene("Test");
    Progress::Init({});
    GameObject* badge = game.runtime.CreateObject("New");
    badge->SetActive(false);
    badge->AddComponent<PlateNew>();  // level 2 of tale 5
    badge->SetActive(true);
    EXPECT_TRUE(badge->activeSelf()) << "level 5-2 is still closed";
    Progress::SaveLevel(5, 1, 1, {1, 0, 0}, 0, 0);  // winning 5-1 opens 5-2
    // The badge looks at the progress when it is activated, so it has to be switched off and on to
    // notice the saved level.
    badge->SetActive(false);
    badge->SetActive(true);
    EXPECT_FALSE(badge->activeSelf());
}

/// A stand-alone swipe controller over a tale screen, fed through the input system.
class StandAloneSwipe : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameTypes();
        Runtime& rt = game.runtime;
        rt.device().screenWidth = 1080;
        input = rt.AddSystem<InputSystem>(rt);
        rt.scenes().CreateScene("Test");
        GameObject* screen = rt.CreateObject("stageMenu");
        strip = rt.CreateObject("Strip", screen);
        // Components are added and filled in while their object is off, so that switching it on
        // finds their fields complete.
        screen->SetActive(false);
        menu = screen->AddComponent<StageMenu>();
        menu->stageMenu = strip;
        menu->canSwipeManual = false;  // the controller drives the strip instead
        menu->curToggle = 1;
        screen->SetActive(true);  // four as the last page index: level 1-10 is closed
        GameObject* controllerObject = rt.CreateObject("Swipe");
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<SwipeStageMenu>();
        controller->scriptMenu = menu;
        controller->menus = strip;
        controller->BT_Right.Add([this] { fired.push_back("right"); });
        controller->BT_Left.Add([this] { fired.push_back("left"); });
        controller->doTween.Add([this] { fired.push_back("snap"); });
        controllerObject->SetActive(true);
        game.Frames(1);
    }

    // Sends a whole gesture within one frame, starting at x 540. With release false the finger
    // stays down, and the test must push the Up itself before the next swipe.
    void Swipe(float dx, bool release = true) {
        const Vec2 from{540, 360};
        input->Push(PointerEvent{PointerPhase::Down, 0, from});
        input->Push(PointerEvent{PointerPhase::Move, 0, from + Vec2{dx, 0}});
        if (release) input->Push(PointerEvent{PointerPhase::Up, 0, from + Vec2{dx, 0}});
        game.Frames(1);
    }

    test::TestRuntime game;
    InputSystem* input = nullptr;
    GameObject* strip = nullptr;
    StageMenu* menu = nullptr;
    SwipeStageMenu* controller = nullptr;
    std::vector<std::string> fired;
};

TEST_F(StandAloneSwipe, CopiesTheScreenAndTurnsBeyondItsOwnThresholdThroughItsActions) {
    EXPECT_EQ(controller->WW, 800);
    EXPECT_EQ(controller->countOfStages, menu->countOfStages);
    EXPECT_FLOAT_EQ(controller->coefScreen, 1.35f);

    Swipe(-360, false);  // 360 px is past 800 / 2.5 but not past 800 / 2.2
    // Page 1 rests at -800 and the 360 px become 266.7 strip units, so the strip stands near
    // -1066.7. Page 1 is a middle page, so nothing is damped.
    EXPECT_NEAR(strip->local.position.x, -800 - 360 / 1.35f, 0.01f) << "drags the screen's page";
    // The time uses raw pixels, not strip units: 440 / 800 = 0.55.
    EXPECT_FLOAT_EQ(controller->time, (800 - 360) / 800.0f);
    EXPECT_FLOAT_EQ(menu->time, 1) << "the screen's own time is left alone";
    EXPECT_TRUE(menu->canClickButton) << "and so are its buttons";
    input->Push(PointerEvent{PointerPhase::Up, 0, {180, 360}});
    game.Frames(1);
    // 360 px falls short of this controller's 800 / 2.2 = 363.6, so it snaps back; the 380 px used
    // below are enough.
    EXPECT_EQ(fired, (std::vector<std::string>{"snap"}));

    game.RunFor(0.6);  // past the swipe guard
    Swipe(-380);
    EXPECT_EQ(fired.back(), "right");
    Swipe(380);
    EXPECT_EQ(fired.size(), 2u) << "within 0.5 s of the last swipe end the next one is ignored";
    game.RunFor(0.6);
    Swipe(380);
    EXPECT_EQ(fired.back(), "left");
}

TEST_F(StandAloneSwipe, TheScreenIgnoresSwipesWhileItsManualSwitchIsOff) {
    const float before = strip->local.position.x;
    // 340 px leftwards would be a clear drag, yet neither the strip nor the buttons may react.
    menu->On_Swipe({SwipePhase::Move, 0, {540, 360}, {200, 360}, SwipeDirection::Left});
    EXPECT_EQ(strip->local.position.x, before);
    EXPECT_TRUE(menu->canClickButton);
}

TEST(StandAloneLevelSwipe, DampsLeftwardsOnItsLastPage) {
    RegisterGameTypes();
    test::TestRuntime game;
    game.runtime.device().screenWidth = 1000;
    game.runtime.scenes().CreateScene("Test");
    GameObject* screen = game.runtime.CreateObject("levels2Menu");
    screen->SetActive(false);
    auto* list = screen->AddComponent<LevelsMenu>();
    // Two plates make the page count 2, so the last index is 1, the page the list is set to below.
    list->levelPlates = {game.runtime.CreateObject("Page1", screen),
                         game.runtime.CreateObject("Page2", screen)};
    screen->SetActive(true);
    list->curToggle = 1;
    GameObject* strip = game.runtime.CreateObject("Strip");
    GameObject* controllerObject = game.runtime.CreateObject("Swipe");
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<SwipeLevelsMenu>();
    controller->scriptMenu = list;
    controller->menus = strip;
    controllerObject->SetActive(true);
    ASSERT_EQ(controller->countOfStages, 2) << "the number of pages, as the list's";
    controller->On_Swipe({SwipePhase::Move, 0, {600, 300}, {400, 300}, SwipeDirection::Left});
    // Page 1 rests at -1000. The 200 px drag is divided by the screen ratio, here 1, once to reach
    // strip units and once more in the damping, then halved to -100, so the strip stops at -1100.
    EXPECT_FLOAT_EQ(strip->local.position.x, -1000 + (-200 / 1.0f) / 1.0f * 0.5f);
}

}  // namespace
}  // namespace wr
