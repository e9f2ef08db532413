// The notification screen in the shipped main scene: when it opens itself over a level, and
// its two buttons, which do the same.

#include <string>

#include <gtest/gtest.h>

#include "flow/MainSceneFixture.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/NotificationMenu.h"

namespace wr {
namespace {

// No level is loaded here. The fixture stands in for one by lending the menus its own tap flag and
// firing the level's events by hand, so each test controls when a win and the next level happen.
class NotificationScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        game.StartMainScene();
        game.menus().level.taps = &levelTaps;
        screen = dynamic_cast<NotificationMenu*>(game.menus().notificationMenu);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_TRUE(screen);
    }
    // The menus hold the address of a fixture member, which must not stay with them once the test
    // is over.
    void TearDown() override { game.menus().level.taps = nullptr; }
    /// A level won, then the next one 2 s under way.
    void WinThenNextLevel() {
        game.menus().level.onWin.Fire();
        game.menus().level.onUnderway.Fire();
    }
    bool Shown() const { return screen->gameObject().activeSelf(); }

    // Declared before the game, so it is destroyed after it and the lent address stays valid for
    // as long as the game exists.
    bool levelTaps = true;
    test::MainSceneGame game;
    NotificationMenu* screen = nullptr;
};

// One row sets every condition the screen looks at before it opens, plus the expected outcome.
struct OpenerCase {
    const char* name;
    bool won;
    int shownBefore;  ///< Progress::Notification
    bool levelTaps;   ///< false: another dialog holds the level
    float timeScale;
    bool opens;
};

class NotificationOpener : public NotificationScreen,
                           public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(NotificationOpener, OpensOnceOverAFreeLevelAfterAWin) {
    const OpenerCase c = GetParam();
    Progress::SetNotification(c.shownBefore);
    // Written through the lent flag, so the menus see it as the level's own state.
    levelTaps = c.levelTaps;
    game.game.runtime.SetTimeScale(c.timeScale);
    if (c.won) game.menus().level.onWin.Fire();
    game.menus().level.onUnderway.Fire();
    EXPECT_EQ(Shown(), c.opens);
    // The stored value counts showings: opening takes it from 0 to 1, and a refusal leaves it as
    // it was.
    EXPECT_EQ(Progress::Notification(), c.shownBefore + (c.opens ? 1 : 0));
    if (c.opens) {
        EXPECT_FALSE(levelTaps);
        EXPECT_EQ(game.game.runtime.timeScale(), 0);
    }
}

// The first row is the one that opens. Each other row changes a single condition from it, so a
// failure points at the check concerned.
INSTANTIATE_TEST_SUITE_P(
    NotificationMenu, NotificationOpener,
    ::testing::Values(OpenerCase{"AfterTheFirstWin", true, 0, true, 1, true},
                      OpenerCase{"NotBeforeAnyWin", false, 0, true, 1, false},
                      OpenerCase{"NotOnAStoreThatShowedIt", true, 1, true, 1, false},
                      OpenerCase{"NotOverAnotherDialogsTapStop", true, 0, false, 1, false},
                      OpenerCase{"NotOverAFrozenGame", true, 0, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationScreen, ComesOnceInARunAndWaitsWhileAnotherDialogHoldsTheLevel) {
    levelTaps = false;
    WinThenNextLevel();
    EXPECT_FALSE(Shown());
    levelTaps = true;
    // No second win is fired: the earlier one is remembered, and the screen that was held back
    // opens at the next level under way.
    game.menus().level.onUnderway.Fire();  // the level after
    ASSERT_TRUE(Shown());
    EXPECT_EQ(screen->handler->text, "Let Junior notify you?");
    EXPECT_EQ(screen->description->text,
              "We will send notifications when energy is full and Junior is ready to play again.");
    EXPECT_EQ(screen->buttonOk->text, "Okay");
    EXPECT_EQ(screen->buttonCancel->text, "Not Now");
    screen->BT_Close();
    game.RunFor(0.6);
    ASSERT_FALSE(Shown());
    // The same events that opened it before now do nothing, because the stored count is already 1.
    WinThenNextLevel();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Progress::Notification(), 1);
}

class NotificationButtons : public NotificationScreen,
                            public ::testing::WithParamInterface<const char*> {};

// The parameter is the button's object name, completed to a canvas path below. Taps and time
// return with the tap, while the screen leaves the scene only when its animation ends.
TEST_P(NotificationButtons, CloseTheScreenAndGiveTheLevelBackItsTaps) {
    WinThenNextLevel();
    game.RunFor(0.6);
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(game.Tap(std::string("Canvas/notificationMenu/") + GetParam()));
    EXPECT_TRUE(levelTaps);
    EXPECT_EQ(game.game.runtime.timeScale(), 1);
    EXPECT_TRUE(screen->onScene) << "until its closing animation ends";
    game.RunFor(0.6);
    EXPECT_FALSE(screen->onScene);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Progress::Notification(), 1) << "the answer is not kept";
}

INSTANTIATE_TEST_SUITE_P(NotificationMenu, NotificationButtons,
                         ::testing::Values("OkButton", "CancelButton"));

}  // namespace
}  // namespace wr
