/*
 * Drives pointer and key input from the point where it is pushed to the handlers that receive it.
 * The InputSystem tests queue events on a scene and then run one frame, because taps and key hooks
 * are delivered in that frame and not when pushed. A press is offered to the interface first; what
 * it lets through is turned into a world position, and the hook topColliderAt names the object
 * that gets OnTap. The swipe tests mostly feed a SwipeRecognizer directly, with no frame, and read
 * what its handlers logged; the last one goes through a whole scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/render/Camera.h"
#include "ui/UiFixture.h"

namespace wr::test {
namespace {

/// Counts the taps its object gets.
class TapProbe : public Component {
  public:
    void OnTap() override { ++taps; }
    int taps = 0;
};

/// A level with one tappable object and a collider hook that answers it everywhere except
/// within 1 unit of (9, 9), and records where it was asked.
struct LevelScene : UiScene {
    // The hook keeps this, so a LevelScene has to stay where it was built. It notes the position
    // before deciding on an answer, so asked also counts taps that hit nothing.
    LevelScene() {
        GameObject* monster = game.runtime.CreateObject("Monster");
        probe = monster->AddComponent<TapProbe>();
        input->topColliderAt = [this, monster](Vec2 world) -> GameObject* {
            asked.push_back(world);
            return (world - Vec2{9, 9}).Length() < 1 ? nullptr : monster;
        };
    }
    TapProbe* probe = nullptr;
    std::vector<Vec2> asked;
};

// An empty asked proves more than zero taps would: the level was not even queried. The press and
// its release together count as one interface press.
TEST(InputSystemTest, ATapOnTheInterfaceNeverReachesTheLevel) {
    LevelScene level;
    level.AddButton("Pause", {0, 0});
    level.Press({10, 10});
    level.Release({10, 10});
    level.Frame();
    EXPECT_EQ(level.clicks, "Pause;");
    EXPECT_TRUE(level.asked.empty());
    EXPECT_EQ(level.probe->taps, 0);
    EXPECT_EQ(level.input->interfacePresses(), 1);

    level.Press({300, 200});  // beside the button: the level's
    level.Frame();
    EXPECT_EQ(level.probe->taps, 1);  // on the press, before any release
    EXPECT_EQ(level.asked.size(), 1u);
    level.Release({300, 200});
    level.Frame();
    EXPECT_EQ(level.probe->taps, 1);
    EXPECT_EQ(level.clicks, "Pause;");
}

// Only a panel that cannot be hit lets the press through. Being invisible (alpha 0) or not
// interactable still blocks it, which is why those two rows expect false.
TEST(InputSystemTest, WhatTheInterfaceLetsThrough) {
    const struct {
        const char* what;
        void (*setUp)(GameObject& panel);
        bool reachesLevel;
    } cases[] = {
        {"an image", [](GameObject&) {}, false},
        {"an image that catches no pointer",
         [](GameObject& p) { p.GetComponent<Image>()->raycastTarget = false; }, true},
        {"a disabled image", [](GameObject& p) { p.GetComponent<Image>()->enabled = false; }, true},
        {"an inactive panel", [](GameObject& p) { p.SetActive(false); }, true},
        {"a group that lets the pointer pass",
         [](GameObject& p) { p.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
        {"a fully transparent group",
         [](GameObject& p) { p.AddComponent<CanvasGroup>()->alpha = 0; }, false},
        {"a group that is not interactable",
         [](GameObject& p) { p.AddComponent<CanvasGroup>()->interactable = false; }, false},
    };
    // A new scene for each row keeps one row's panel and tap count out of the next.
    for (const auto& c : cases) {
        LevelScene level;
        GameObject* panel = level.Element("Panel", nullptr, {}, {900, 600});
        panel->AddComponent<Image>();
        c.setUp(*panel);
        level.Press({0, 0});
        level.Release({0, 0});
        level.Frame();
        EXPECT_EQ(level.probe->taps, c.reachesLevel ? 1 : 0) << c.what;
    }
}

TEST(InputSystemTest, LevelTapsGoThroughTheMainCamera) {
    LevelScene level;
    // This camera is created first and has the greater depth, so the test would fail if either of
    // those decided which camera is main. The tag decides.
    GameObject* other = level.game.runtime.CreateObject("MenuCamera");
    other->AddComponent<Camera>()->depth = 5;
    GameObject* main = level.game.runtime.CreateObject("LevelCamera");
    main->tag = "MainCamera";
    main->local.position = {10, -2};
    main->AddComponent<Camera>()->orthographicSize = 3;  // 100 px per unit on 600 px
    EXPECT_EQ(Camera::Main(level.game.runtime), main->GetComponent<Camera>());

    // The view is 6 units high on 600 px, so 150 px right and 100 px up of the centre are 1.5 and
    // 1 units. Added to the camera's (10, -2) this gives (11.5, -1).
    level.Press({150, 100});
    level.Frame();
    ASSERT_EQ(level.asked.size(), 1u);
    EXPECT_NEAR(level.asked[0].x, 11.5f, 1e-4);
    EXPECT_NEAR(level.asked[0].y, -1.0f, 1e-4);
}

// Two taps are pushed but only the one at (0, 0) finds an object, so each enabled probe must end
// at exactly 1 and the disabled one at 0.
TEST(InputSystemTest, TapsReachEveryEnabledComponentOfTheObjectAndNothingElse) {
    LevelScene level;
    GameObject* monster = &level.probe->gameObject();
    auto* second = monster->AddComponent<TapProbe>();
    auto* off = monster->AddComponent<TapProbe>();
    off->enabled = false;
    level.input->PushWorldTap({0, 0});
    level.input->PushWorldTap({9, 9});  // the hook answers nothing there
    level.Frame();
    EXPECT_EQ(level.probe->taps, 1);
    EXPECT_EQ(second->taps, 1);
    EXPECT_EQ(off->taps, 0);

    // The hook still answers the monster here, so it is the delivery that must skip an inactive
    // object.
    monster->SetActive(false);
    level.input->PushWorldTap({0, 0});
    level.Frame();
    EXPECT_EQ(level.probe->taps, 1);
}

// Alt matters in both directions: R restarts only without it, Enter toggles full screen only with
// it.
TEST(InputSystemTest, KeysFireTheirHooks) {
    const struct {
        KeyEvent key;
        const char* fired;
    } cases[] = {{{Key::Escape, false}, "back"},
                 {{Key::R, false}, "restart"},
                 {{Key::R, true}, ""},
                 {{Key::F11, false}, "fullscreen"},
                 {{Key::Enter, true}, "fullscreen"},
                 {{Key::Enter, false}, ""},
                 {{Key::Other, false}, ""}};
    for (const auto& c : cases) {
        UiScene ui;
        std::string fired;
        // The hooks append rather than assign, so a hook that fires twice, or a second one firing
        // as well, shows up in the comparison.
        ui.input->onBack.Add([&] { fired += "back"; });
        ui.input->onRestartKey.Add([&] { fired += "restart"; });
        ui.input->onToggleFullScreen.Add([&] { fired += "fullscreen"; });
        ui.input->Push(c.key);
        EXPECT_EQ(fired, "");  // nothing before the input phase
        ui.Frame();
        EXPECT_EQ(fired, c.fired) << static_cast<int>(c.key.key) << " alt " << c.key.alt;
    }
}

// ---- Swipes --------------------------------------------------------------------------------

TEST(SwipeTest, DirectionTable) {
    // Screen pixels: x to the right, y down.
    const struct {
        Vec2 delta;
        SwipeDirection direction;
    } cases[] = {
        {{0, 0}, SwipeDirection::None},          {{2, 1}, SwipeDirection::Other},
        {{100, 0}, SwipeDirection::Right},       {{-100, 0}, SwipeDirection::Left},
        {{0, -100}, SwipeDirection::Up},         {{0, 100}, SwipeDirection::Down},
        {{100, -100}, SwipeDirection::UpRight},  {{-100, -100}, SwipeDirection::UpLeft},
        {{100, 100}, SwipeDirection::DownRight}, {{-100, 100}, SwipeDirection::DownLeft},
        {{100, -40}, SwipeDirection::Right},    // 21.8° above the axis: still right
        {{100, -42}, SwipeDirection::UpRight},  // 22.8°: diagonal
        {{-30, 100}, SwipeDirection::Down},      {{-300, 20}, SwipeDirection::Left},
    };
    // The 4 is the length below which a movement has no clear direction: {2, 1} is about 2.2 px
    // long and gives Other, while no movement at all gives None. Longer ones snap to the nearest
    // of eight directions, so the border between right and diagonal lies at 22.5°.
    for (const auto& c : cases)
        EXPECT_EQ(SwipeRecognizer::DirectionOf(c.delta, 4), c.direction)
            << c.delta.x << "," << c.delta.y;
}

// Writes each event as one line of text, so a test can compare kind, order and positions at once.
// The handlers hold this and are not removed, so the log must not be moved and must live until the
// last Feed.
struct SwipeLog {
    explicit SwipeLog(SwipeRecognizer& r) {
        r.onSwipeStart.Add([this](const SwipeEvent& e) { Log("start", e); });
        r.onSwipe.Add([this](const SwipeEvent& e) { Log("move", e); });
        r.onSwipeEnd.Add([this](const SwipeEvent& e) { Log("end", e); });
    }
    // Positions are cut to whole pixels and the direction is written as its enum number.
    void Log(const char* what, const SwipeEvent& e) {
        lines.push_back(std::string(what) + " " + std::to_string(int(e.startPosition.x)) + "," +
                        std::to_string(int(e.startPosition.y)) + "->" +
                        std::to_string(int(e.position.x)) + "," +
                        std::to_string(int(e.position.y)) + " " +
                        std::to_string(static_cast<int>(e.direction)));
    }
    std::vector<std::string> lines;
};

TEST(SwipeTest, ReportsTheStartEveryMoveAndTheEndWithPositionsAndDirection) {
    SwipeRecognizer swipes;
    SwipeLog log(swipes);
    swipes.Feed({PointerPhase::Down, 0, {100, 100}});
    swipes.Feed({PointerPhase::Move, 0, {110, 100}});  // below the threshold of 20 px
    EXPECT_TRUE(log.lines.empty());
    // 30 px from the press passes the threshold, and this one event is reported twice, as the
    // start and as the first move.
    swipes.Feed({PointerPhase::Move, 0, {70, 100}});
    swipes.Feed({PointerPhase::Down, 1, {500, 500}});  // a second finger is not followed
    swipes.Feed({PointerPhase::Move, 1, {600, 500}});
    // Once a swipe has started the threshold no longer applies: this point is only 1.4 px from the
    // press, yet it is reported, with Other as its direction.
    swipes.Feed({PointerPhase::Move, 0, {99, 101}});
    // The release gives an end and no extra move. Its direction is taken from the press, (-80,
    // -10), not from the last move.
    swipes.Feed({PointerPhase::Up, 0, {20, 90}});
    const int left = static_cast<int>(SwipeDirection::Left);
    const int other = static_cast<int>(SwipeDirection::Other);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start 100,100->70,100 " + std::to_string(left),
                                                   "move 100,100->70,100 " + std::to_string(left),
                                                   "move 100,100->99,101 " + std::to_string(other),
                                                   "end 100,100->20,90 " + std::to_string(left)}));
    EXPECT_FALSE(swipes.swiping());
}

// The threshold is also checked on release: 5 px stays silent, while 80 px yields the start and
// the end from the Up event alone.
TEST(SwipeTest, ATapIsNoSwipeButAFlickWithoutMovesIs) {
    SwipeRecognizer swipes;
    SwipeLog log(swipes);
    swipes.Feed({PointerPhase::Down, 0, {100, 100}});
    swipes.Feed({PointerPhase::Up, 0, {105, 100}});
    EXPECT_TRUE(log.lines.empty());
    swipes.Feed({PointerPhase::Down, 0, {100, 100}});
    swipes.Feed({PointerPhase::Up, 0, {100, 20}});
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].substr(0, 5), "start");
    EXPECT_EQ(log.lines[2],
              "end 100,100->100,20 " + std::to_string(static_cast<int>(SwipeDirection::Up)));
}

// The four lines are a start and a move for each gesture. The abandoned one gets no end, and the
// second is measured from its own press at (300, 300).
TEST(SwipeTest, ThePointerDownAgainStartsAFreshGesture) {
    SwipeRecognizer swipes;
    SwipeLog log(swipes);
    swipes.Feed({PointerPhase::Down, 0, {0, 0}});
    swipes.Feed({PointerPhase::Move, 0, {100, 0}});
    swipes.Feed({PointerPhase::Down, 0, {300, 300}});  // its release was lost
    EXPECT_FALSE(swipes.swiping());
    swipes.Feed({PointerPhase::Move, 0, {300, 250}});
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[2],
              "start 300,300->300,250 " + std::to_string(static_cast<int>(SwipeDirection::Up)));
}

// The 20 px threshold is multiplied by dpiScale, so 50 px is still silent and 61 px starts the
// swipe.
TEST(SwipeTest, TheThresholdGrowsWithTheScreensDensity) {
    SwipeRecognizer swipes;
    SwipeLog log(swipes);
    swipes.dpiScale = 3;  // 60 px now
    swipes.Feed({PointerPhase::Down, 0, {0, 0}});
    swipes.Feed({PointerPhase::Move, 0, {50, 0}});
    EXPECT_TRUE(log.lines.empty());
    swipes.Feed({PointerPhase::Move, 0, {61, 0}});
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SwipeTest, HandlersMayUnsubscribeThemselvesAndOthersWhileCalled) {
    SwipeRecognizer swipes;
    std::string calls;
    int second = 0;
    // The lambda refers to first inside its own initializer and to second before it is set. That
    // works because both are captured by reference and read only when Feed calls the handler.
    int first = swipes.onSwipe.Add([&](const SwipeEvent&) {
        calls += "1";
        swipes.onSwipe.Remove(first);
        swipes.onSwipe.Remove(second);
    });
    second = swipes.onSwipe.Add([&](const SwipeEvent&) { calls += "2"; });
    swipes.onSwipe.Add([&](const SwipeEvent&) { calls += "3"; });
    swipes.Feed({PointerPhase::Down, 0, {0, 0}});
    swipes.Feed({PointerPhase::Move, 0, {40, 0}});
    swipes.Feed({PointerPhase::Move, 0, {80, 0}});
    // The first move gives "13": handler 2 is removed before its turn and is skipped within the
    // same event, while handler 3 still runs. The second move adds the last "3".
    EXPECT_EQ(calls, "133");
    EXPECT_EQ(swipes.onSwipe.size(), 1u);
}

/// Subscribes while active, as the paging screens do.
class SwipeListener : public Component {
  public:
    // Every activation subscribes anew and keeps the new handle, which OnDisable needs to remove
    // exactly this subscription. Both look up the InputSystem, so it must exist whenever the
    // component is switched.
    void OnEnable() override {
        auto& swipes = runtime().GetSystem<InputSystem>()->swipes();
        handle =
            swipes.onSwipeEnd.Add([this](const SwipeEvent& e) { ends.push_back(e.direction); });
    }
    void OnDisable() override {
        runtime().GetSystem<InputSystem>()->swipes().onSwipeEnd.Remove(handle);
    }
    int handle = 0;
    std::vector<SwipeDirection> ends;
};

TEST(SwipeTest, ScreensGetSwipesWhileActiveWhereverThePointerWent) {
    UiScene ui;
    ui.AddButton("Page", {0, 0}, {900, 600});  // swipes start on buttons too
    GameObject* screen = ui.game.runtime.CreateObject("Screen");
    auto* listener = screen->AddComponent<SwipeListener>();
    // All three events are queued before the single frame, so a whole swipe is handled in one
    // frame.
    auto swipe = [&](float dx) {
        ui.Press({0, 0});
        ui.Move({dx, 0});
        ui.Release({dx, 0});
        ui.Frame();
    };
    swipe(-200);
    screen->SetActive(false);
    swipe(200);
    screen->SetActive(true);
    swipe(200);
    // Three swipes but two entries: the one made while the screen was inactive is lost, not
    // delivered later.
    EXPECT_EQ(listener->ends,
              (std::vector<SwipeDirection>{SwipeDirection::Left, SwipeDirection::Right}));
}

}  // namespace
}  // namespace wr::test
