/*
 * Checks the Universe component, which counts pops, reads the scene's star conditions and acts on
 * the win and lose flags. Each test loads a JSON list of objects into a HeroLevel, usually steps
 * it until the first frame has opened the tap gate, then calls MakePop or sets a flag and reads
 * the fields back. Calling WithGameManager before Load switches between a level running by itself
 * and one under a game manager, and several outcomes differ between the two. Universe::instance
 * and GameManager::instance are shared by the whole process, so a test that overwrites one by hand
 * puts it back.
 */
#include <gtest/gtest.h>

#include "level/CheckStates.h"
#include "level/CountOfPops.h"
#include "level/Universe.h"
#include "level/heroes/HeroLevel.h"
#include "platform/render/Camera.h"

namespace wr::test {
namespace {

Json UniverseEntry() {
    return Prefab("Universe", {0, 0});
}
// The scene data spells the field countOfPop, while the Universe field it ends up in is
// countOfPops.
Json Marker(int allowance) {
    return Prefab("CountOfPops", {0, 0},
                  {{"components", {{{"type", "CountOfPops"}, {"countOfPop", allowance}}}}});
}

// --- Creation -------------------------------------------------------------------------------

struct CreationCase {
    const char* what;
    Json extra;  ///< objects besides the Universe
    // Also the expected PopsLeft, since no pop has been made at that point.
    int countOfPops;
    // Depends on an active marker being there, not on its number: an allowance of 0 still gives
    // true.
    bool isPopStar;
    bool isCookieStar;
};

class UniverseCreation : public ::testing::TestWithParam<CreationCase> {};

TEST_P(UniverseCreation, TakesTheAllowanceAndTheStarConditionsFromTheScene) {
    HeroLevel level;
    Json objects = GetParam().extra;
    // The Universe goes in at the front, so it has to find a marker or cookie that is listed after
    // it.
    objects.insert(objects.begin(), UniverseEntry());
    level.Load(objects);
    Universe& u = level.universe();
    // Without the remote configuration there is no A/B bonus: the allowance stays as authored.
    EXPECT_EQ(u.countOfPops, GetParam().countOfPops);
    EXPECT_EQ(u.isPopStar, GetParam().isPopStar);
    EXPECT_EQ(u.isCookieStar, GetParam().isCookieStar);
    EXPECT_FALSE(u.canTap) << "taps open on the first frame, not at creation";
    EXPECT_EQ(u.PopsLeft(), GetParam().countOfPops);
    // A scene without a marker gives an empty result, and the loop then checks nothing.
    for (auto* marker : level.game.runtime.FindObjectsOfType<CountOfPops>(true))
        EXPECT_FALSE(marker->gameObject().activeSelf()) << "the marker is switched off once read";
}

INSTANTIATE_TEST_SUITE_P(
    Universe, UniverseCreation,
    ::testing::Values(
        CreationCase{"no marker, no cookie", Json::array(), 0, false, false},
        CreationCase{"allowance 5", Json::array({Marker(5)}), 5, true, false},
        CreationCase{"allowance 0", Json::array({Marker(0)}), 0, true, false},
        CreationCase{"a cookie", Json::array({Prefab("Cookie", {3, 3})}), 0, false, true},
        CreationCase{"an inactive cookie counts for nothing",
                     Json::array({Prefab("Cookie", {3, 3}, {{"active", false}})}), 0, false, false},
        CreationCase{"an inactive marker counts for nothing",
                     Json::array({Prefab("CountOfPops", {0, 0}, {{"active", false}})}), 0, false,
                     false},
        CreationCase{"marker and cookie", Json::array({Marker(3), Prefab("Cookie", {3, 3})}), 3,
                     true, true}),
    [](const auto& info) {
        // GoogleTest wants parameter names that are unique and made of letters, digits and
        // underscores, so "allowance 5" becomes "allowance_5". The cast below keeps isalnum
        // defined where char is signed and negative.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(Universe, FirstFrameOpensTheTapGateAndRestoresTheTimeScale) {
    HeroLevel level;
    level.Load({UniverseEntry()});
    // Set after Load and before the first frame, so the 1 read at the end can only come from that
    // frame.
    level.game.runtime.SetTimeScale(0);
    level.game.Frames(1, 1.0 / 60);  // time scale 0: no physics step, but the first frame runs
    EXPECT_TRUE(level.universe().canTap);
    EXPECT_EQ(level.game.runtime.timeScale(), 1);
}

TEST(Universe, TheCameraClearsToItsColourAloneAndOnlyDepthOverTheMainScene) {
    for (bool withGameManager : {false, true}) {
        SCOPED_TRACE(withGameManager ? "with a game manager" : "by itself");
        HeroLevel level;
        if (withGameManager) level.WithGameManager();
        level.Load(
            {Entry("LevelCamera", {0, 0}, {{"components", {{{"type", "Camera"}}}}}),
             Prefab("Universe", {0, 0},
                    {{"components", {{{"type", "Universe"}, {"mainCamera", "LevelCamera"}}}}})});
        // The Universe names its camera by the object name "LevelCamera"; the next check shows
        // that the name was resolved to this very component.
        Camera& camera = level.Get<Camera>("LevelCamera");
        EXPECT_EQ(level.universe().mainCamera, &camera);
        EXPECT_EQ(camera.clearFlags,
                  withGameManager ? CameraClearFlags::Depth : CameraClearFlags::SolidColor);
        EXPECT_FALSE(camera.SeesLayer(Universe::kHiddenLayer));
        // Layer 0 is the counter-check: hiding one layer must not blank the others.
        EXPECT_TRUE(camera.SeesLayer(0));
    }
}

TEST(Universe, ASecondUniverseRemovesItsOwnObjectAndTheFirstStaysRegistered) {
    HeroLevel level;
    level.Load({Entry("First", {0, 0}, {{"components", {{{"type", "Universe"}}}}}),
                Entry("Second", {0, 0}, {{"components", {{{"type", "Universe"}}}}}), Marker(4)});
    // Both objects carry a Universe, and the one listed first holds the registration as soon as
    // Load returns.
    Universe* first = level.Object("First").GetComponent<Universe>();
    EXPECT_EQ(Universe::instance, first);
    level.Steps(2);
    // The whole object must be gone, not just its component. The lookup comes after two steps, so
    // removal need not be immediate.
    EXPECT_EQ(level.level()->Find("Second"), nullptr);
    EXPECT_EQ(Universe::instance, first);
    EXPECT_EQ(first->countOfPops, 4);
    EXPECT_TRUE(first->canTap);
}

TEST(Universe, TheRegistrationEndsWithTheLevel) {
    HeroLevel level;
    level.Load({UniverseEntry()});
    // Without this guard the final null check would also pass if nothing had ever registered.
    ASSERT_NE(Universe::instance, nullptr);
    level.game.runtime.scenes().UnloadSceneAsync(HeroLevel::kLevel);
    // The unload is asynchronous, so it gets two steps to finish before the registration is read.
    level.Steps(2);
    EXPECT_EQ(Universe::instance, nullptr);
}

// --- Pops -------------------------------------------------------------------------------------

TEST(Universe, APopCountsForTheHintsAndTheTutorialButTheAllowanceIsKeptWithoutTheHud) {
    HeroLevel level;
    level.Load({UniverseEntry(), Marker(3)});
    level.Steps(1);
    Universe& u = level.universe();
    u.MakePop();
    u.MakePop();
    EXPECT_EQ(u.tutorialQue, 2);
    EXPECT_TRUE(u.firstTap);
    // A level running by itself does not spend its allowance; what is left is still known.
    EXPECT_EQ(u.countOfPops, 3);
    // 3 allowed minus 2 made leaves 1, although countOfPops itself still reads 3.
    EXPECT_EQ(u.PopsLeft(), 1);
    u.MakePop();
    u.MakePop();
    // Four pops of three give -1: the remainder is not clamped at zero, and the star count relies
    // on its sign.
    EXPECT_EQ(u.PopsLeft(), -1);
    EXPECT_EQ(u.StarsIfWon(), 1);
}

TEST(Universe, MakePopIgnoresTheTapGate) {
    HeroLevel level;
    level.Load({UniverseEntry()});
    level.Steps(1);
    // Closed only after the first step, because the first frame would open it again.
    level.universe().canTap = false;
    level.universe().MakePop();
    EXPECT_EQ(level.universe().tutorialQue, 1);
}

// --- Stars ------------------------------------------------------------------------------------

struct StarCase {
    const char* what;
    bool cookie;
    // 0 means that no marker is placed in the scene.
    int allowance;
    int pops;
    int stars;
};

class StarCount : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarCount, OneForTheWinOneForTheCookieOneForStayingWithinTheAllowance) {
    const StarCase& c = GetParam();
    // The second argument is the number of pops left, and zero still earns the star. Three of
    // three without cookie gives 3 - 3 = 0, so 1 for the win and 1 for the allowance make 2. Four
    // of three gives -1 and loses that star, leaving 2 with the cookie.
    EXPECT_EQ(Universe::CountStars(c.cookie, c.allowance - c.pops), c.stars);

    // The same count from a level that ran by itself.
    HeroLevel level;
    Json objects = {UniverseEntry()};
    // Without a marker the allowance stays 0, so a single pop costs the star and no pop at all
    // keeps it, even though isPopStar is false in such a level.
    if (c.allowance > 0) objects.push_back(Marker(c.allowance));
    level.Load(objects);
    level.Steps(1);
    for (int i = 0; i < c.pops; ++i) level.universe().MakePop();
    // Set by hand, as the scene holds no Cookie object; the star follows this flag and not
    // isCookieStar.
    level.universe().cookieCollected = c.cookie;
    EXPECT_EQ(level.universe().StarsIfWon(), c.stars);
}

INSTANTIATE_TEST_SUITE_P(
    Universe, StarCount,
    ::testing::Values(StarCase{"four pops of three with the cookie", true, 3, 4, 2},
                      StarCase{"exactly three of three without cookie", false, 3, 3, 2},
                      StarCase{"no marker and one pop", false, 0, 1, 1},
                      StarCase{"no marker, one pop, cookie", true, 0, 1, 2},
                      StarCase{"no marker and no pop", false, 0, 0, 2},
                      StarCase{"everything", true, 5, 2, 3}),
    [](const auto& info) {
        // Each replaced character gives its own underscore, so a comma followed by a space becomes
        // two.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// --- Outcome ----------------------------------------------------------------------------------

TEST(Universe, CheckStatesOnlyRaisesTheFlagsOfTheLiveUniverse) {
    HeroLevel level;
    level.Load(
        {UniverseEntry(), Entry("Hero", {0, 0}, {{"components", {{{"type", "CheckStates"}}}}})});
    GameObject& hero = level.Object("Hero");
    // The operation is addressed by its name as a string, so renaming DoWin or DoLose has to be
    // matched here.
    EXPECT_EQ(hero.SendOperation("DoWin", OperationArg::None()), 1);
    EXPECT_TRUE(level.universe().isWin);
    EXPECT_FALSE(level.universe().isLose);
    EXPECT_EQ(hero.SendOperation("DoLose", OperationArg::None()), 1);
    EXPECT_TRUE(level.universe().isLose);
    // No step has run since Load, so raising a flag and acting on it are shown to be separate.
    EXPECT_FALSE(level.universe().stateDone) << "Universe acts in its own per-frame step";

    // Without a live Universe the calls do nothing.
    CheckStates loose;
    // Kept so that the registration can be restored before the level is torn down. The two calls
    // have no expectation of their own: the test passes if they return normally with no instance
    // to write to.
    Universe* saved = Universe::instance;
    Universe::instance = nullptr;
    loose.DoWin();
    loose.DoLose();
    Universe::instance = saved;
}

TEST(Universe, ByItselfAnOutcomeIsOnlyMarkedHandled) {
    for (bool win : {true, false}) {
        HeroLevel level;
        level.Load({UniverseEntry()});
        level.Steps(1);
        (win ? level.universe().isWin : level.universe().isLose) = true;
        level.Steps(1);
        EXPECT_TRUE(level.universe().stateDone);
        // Holds for the win as well as the loss; by itself a level keeps its taps open after
        // either.
        EXPECT_TRUE(level.universe().canTap);
        level.Steps(10);
        EXPECT_NE(level.level(), nullptr) << "no restart without the game manager";
    }
}

TEST(Universe, WithTheGameManagerAWinClosesTheTapGate) {
    HeroLevel level;
    GameManager& gm = level.WithGameManager();
    level.Load({UniverseEntry()});
    level.Steps(1);
    // Proves that the gate was open, so finding it closed later is the effect of the win.
    ASSERT_TRUE(level.universe().canTap);
    level.universe().isWin = true;
    level.Steps(1);
    EXPECT_FALSE(level.universe().canTap);
    EXPECT_TRUE(level.universe().stateDone);
    EXPECT_EQ(gm.countOfRestarts, 0);
}

TEST(Universe, WithTheGameManagerALossRestartsTheLevelAndItComesBackFresh) {
    HeroLevel level;
    GameManager& gm = level.WithGameManager();
    level.Load({UniverseEntry(), Marker(2)});
    level.Steps(1);
    Universe* before = &level.universe();
    const uint64_t was = before->serial();  // a reloaded Universe may reuse the address
    // Leaves tutorialQue at 1, so the 0 read after the reload shows that the state was not carried
    // over.
    before->MakePop();
    // Both flags in one frame: the loss is handled, the win is not.
    before->isWin = true;
    before->isLose = true;
    level.Steps(1);
    // The old Universe is still readable one step after the loss, because the reload completes in
    // a later step. Once the wait below succeeds, before must not be used any more.
    EXPECT_TRUE(before->stateDone);
    EXPECT_TRUE(before->canTap) << "the win path was not taken";
    EXPECT_GT(gm.countOfRestarts, 0);
    const int restarts = gm.countOfRestarts;

    // The instance is tested for null first, since none may be registered between the old level
    // going and the new one arriving.
    ASSERT_TRUE(level.StepUntil(
        [&] { return Universe::instance && Universe::instance->serial() != was; }, 30))
        << "the level was not reloaded";
    // Gives the new Universe its first frame, which opens the tap gate checked below.
    level.Steps(1);
    Universe& after = level.universe();
    EXPECT_EQ(after.tutorialQue, 0);
    EXPECT_EQ(after.countOfPops, 2);
    EXPECT_FALSE(after.isLose);
    EXPECT_TRUE(after.canTap);
    // The reloaded level must not ask for another restart, as it would if isLose had survived.
    EXPECT_EQ(gm.countOfRestarts, restarts);
}

TEST(Universe, AfterTheOutcomeIsHandledFurtherFlagsChangeNothing) {
    HeroLevel level;
    GameManager& gm = level.WithGameManager();
    level.Load({UniverseEntry()});
    level.Steps(1);
    level.universe().isWin = true;
    level.Steps(1);
    ASSERT_TRUE(level.universe().stateDone);
    // Here the win was handled a step earlier, so stateDone blocks the loss. When both flags are
    // raised within one frame, the loss is the one that is handled.
    level.universe().isLose = true;
    level.Steps(5);
    EXPECT_EQ(gm.countOfRestarts, 0) << "a loss raised after the win screen must not restart";
}

// --- Achievement sequence -----------------------------------------------------------------------

TEST(Universe, EachPopReportsItsThreeAchievementsOnePhysicsStepApart) {
    // Declared before the level so that it is destroyed after it and is there for any report the
    // level makes.
    AchievementLog log;
    HeroLevel level;
    level.WithGameManager();
    level.Load({UniverseEntry()});
    level.Steps(3);
    // Read before the pop because the first report is expected in the same step, from within
    // MakePop.
    const long long popStep = level.step();
    level.universe().MakePop();
    level.Steps(4);
    using Report = std::pair<std::string, long long>;
    // Comparing the whole list fixes order and step numbers and also rules out extra reports: the
    // four steps run are more than the two that pop2 and pop3 need.
    EXPECT_EQ(log.reports, (std::vector<Report>{
                               {"pop1", popStep}, {"pop2", popStep + 1}, {"pop3", popStep + 2}}));
}

TEST(Universe, ThreePopsInOneStepStartThreeSequences) {
    AchievementLog log;
    HeroLevel level;
    level.WithGameManager();
    level.Load({UniverseEntry()});
    level.Steps(1);
    // No step runs between the pops, so the three sequences overlap; a later pop must neither
    // restart nor replace an earlier one.
    for (int i = 0; i < 3; ++i) level.universe().MakePop();
    level.Steps(5);
    EXPECT_EQ(log.Count("pop1"), 3);
    EXPECT_EQ(log.Count("pop2"), 3);
    EXPECT_EQ(log.Count("pop3"), 3);
}

TEST(Universe, PopAchievementsNeedTheGameManagerAtTheMomentOfEachReport) {
    AchievementLog log;
    HeroLevel level;
    GameManager& gm = level.WithGameManager();
    level.Load({UniverseEntry()});
    level.Steps(1);
    level.universe().MakePop();
    // Already reported before any step has run, so only pop2 and pop3 are still to come when the
    // manager is taken away.
    EXPECT_EQ(log.Count("pop1"), 1);
    GameManager::instance = nullptr;  // the main scene is gone
    level.Steps(4);
    // Only the pointer was cleared, the manager object still exists; it is put back before the
    // level is destroyed.
    GameManager::instance = &gm;
    EXPECT_EQ(log.reports.size(), 1u);
}

TEST(Universe, ALevelRunningByItselfReportsNoPopAchievements) {
    AchievementLog log;
    HeroLevel level;
    level.Load({UniverseEntry()});
    level.Steps(1);
    level.universe().MakePop();
    level.Steps(4);
    EXPECT_TRUE(log.reports.empty());
}

// --- Restart key ------------------------------------------------------------------------------

TEST(Universe, ByItselfTheRestartKeyReloadsTheLevelOnceAlsoAfterTheOutcome) {
    HeroLevel level;
    level.Load({UniverseEntry(), Marker(3)});
    level.Steps(1);
    Universe* before = &level.universe();
    const uint64_t was = before->serial();  // a reloaded Universe may reuse the address
    before->MakePop();
    before->isLose = true;
    level.Steps(1);
    // The loss must be handled first, otherwise the test would not show that the key still works
    // after the outcome.
    ASSERT_TRUE(before->stateDone);
    // Never set back to false, so it acts like a key held down through the reload.
    before->restartKeyHeld = true;
    ASSERT_TRUE(level.StepUntil(
        [&] { return Universe::instance && Universe::instance->serial() != was; }, 10));
    // Gives a second reload time to show up; the count below would then find the level's scene
    // loaded twice.
    level.Steps(5);
    int copies = 0;
    for (const auto& scene : level.game.runtime.scenes().loaded())
        copies += scene->name() == HeroLevel::kLevel ? 1 : 0;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(level.universe().tutorialQue, 0);
    EXPECT_FALSE(level.universe().isLose);
    EXPECT_TRUE(level.universe().canTap);
}

TEST(Universe, WithTheGameManagerTheRestartKeyDoesNothing) {
    HeroLevel level;
    level.WithGameManager();
    level.Load({UniverseEntry()});
    level.Steps(1);
    Universe* before = &level.universe();
    const uint64_t was = before->serial();  // a reloaded Universe may reuse the address
    before->restartKeyHeld = true;
    level.Steps(5);
    ASSERT_TRUE(Universe::instance);
    // An unchanged serial means the same Universe is still running, so no reload took place in the
    // five steps.
    EXPECT_EQ(Universe::instance->serial(), was);
}

}  // namespace
}  // namespace wr::test
