/*
 * Plays small headless levels with Jenny, Senior, his hat, its pieces and the monocle. The main
 * chain runs from Jenny resting on the hat, through her jump, to the hat's clip, which calls
 * MakeJennyLaugh and then Destroy; her laugh clip ends in DoWin. Tests step until a condition
 * holds, within a limit, then read components and Universe flags. Where an AchievementLog is used
 * it is declared before the level, so it already stands in as social manager while the level
 * loads, and it outlives the level.
 */
#include <gtest/gtest.h>

#include "level/Hat.h"
#include "level/HatDestroing.h"
#include "level/Jenny.h"
#include "level/JennyLaugh.h"
#include "level/Monocle.h"
#include "level/Senior.h"
#include "level/heroes/HeroLevel.h"
#include "platform/render/SpriteRenderer.h"

namespace wr::test {
namespace {

// 250 steps of 0.02 s give a dropped hero 5 s to come to rest before a test gives up.
constexpr int kSettleLimit = 250;

Json UniverseEntry() {
    return Prefab("Universe", {0, 0});
}
Json Ground() {
    return StaticBox("Ground", {0, -0.5f}, {40, 1});
}
// The component entry sets isHat on the prefab's Senior, so the hat shows from loading on; the
// plain prefab leaves it hidden.
Json SeniorWithHat() {
    return Prefab("Senior", {0, 0.6f}, {{"components", {{{"type", "Senior"}, {"isHat", true}}}}});
}

Jenny& HeroOf(HeroLevel& level) {
    return level.Get<Jenny>("Jenny");
}

TEST(Jenny, RestingOnTheHatSheJumpsKnocksItOffLaughsAndTheLaughEndsInDoWin) {
    AchievementLog log;
    HeroLevel level;
    level.LoadFixture("jenny_on_hat");
    Jenny& jenny = HeroOf(level);
    GameObject& hat = level.Object("Senior/hat");
    ASSERT_TRUE(hat.activeSelf()) << "Senior wears the hat in this level";

    ASSERT_TRUE(level.StepUntil([&] { return jenny.startJump; }, kSettleLimit));
    EXPECT_EQ(jenny.hat, &hat);
    EXPECT_EQ(level.State("Jenny"), 3);
    // Read where the check, as a step begins, leaves it (the world step then turns her on).
    jenny.FixedUpdate();
    EXPECT_EQ(level.Body("Jenny").rotation(), 0);
    EXPECT_EQ(hat.GetComponent<Animator>()->GetInteger("state"), 3);
    EXPECT_FALSE(level.universe().isDoings) << "her win does not mark an outcome under way";
    EXPECT_FALSE(level.universe().preWin);

    // Off the hat, "afterWin" holds; the hat's clip then makes her laugh and destroys it.
    Animator& animator = level.Get<Animator>("Jenny");
    // Each wait begins where the last one ended, so the limits bound the stages one by one: 40
    // steps (0.8 s) to leave the hat, 60 (1.2 s) until she laughs and 20 (0.4 s) until the hat is
    // off.
    ASSERT_TRUE(level.StepUntil([&] { return animator.GetBool("afterWin"); }, 40));
    EXPECT_FALSE(jenny.collHat);
    ASSERT_TRUE(level.StepUntil([&] { return level.State("Jenny") == 4; }, 60));
    EXPECT_FALSE(jenny.startJump);
    ASSERT_TRUE(level.StepUntil([&] { return !hat.activeSelf(); }, 20));
    EXPECT_EQ(log.Count("MadHat"), 1);
    EXPECT_NE(level.game.runtime.Find("HatDestroing"), nullptr);

    ASSERT_TRUE(level.StepUntil([&] { return level.universe().isWin; }, 120));
    // One more step is allowed for stateDone to follow isWin.
    level.Steps(1);
    EXPECT_TRUE(level.universe().stateDone);
    EXPECT_FALSE(level.universe().isLose);
    // The hat slid away from under her: she dropped onto Senior rather than being thrown.
    const Vec2 at = level.Body("Jenny").position();
    EXPECT_LT(std::abs(at.x), 1.0f);
    // Senior's top is at 1.2 and her centre rests 0.4 above it, so she should end near y = 1.6.
    EXPECT_NEAR(at.y, 1.2f + 0.4f, 0.05f);
    EXPECT_EQ(level.game.runtime.Find("HatDestroing"), nullptr) << "the effect lives 1 second";
}

// The alarmy is raised at two moments. Set before the first step, it keeps `hat` null for the full
// 250 steps; set once the hat is known, it does not hold back the jump. Junior differs here: for
// him the alarmy also stops a win on a goal already learned.
TEST(Jenny, TheAlarmyKeepsHerFromLearningTheHatButNotFromWinningOnOneSheKnows) {
    {
        HeroLevel level;
        level.LoadFixture("jenny_on_hat");
        level.universe().isAlarmy = true;
        level.Steps(kSettleLimit);
        EXPECT_EQ(HeroOf(level).hat, nullptr);
        EXPECT_FALSE(HeroOf(level).startJump);
    }
    {
        HeroLevel level;
        level.LoadFixture("jenny_on_hat");
        ASSERT_TRUE(level.StepUntil([&] { return HeroOf(level).hat != nullptr; }, kSettleLimit));
        level.universe().isAlarmy = true;
        EXPECT_TRUE(level.StepUntil([&] { return HeroOf(level).startJump; }, 30));
    }
}

TEST(Jenny, EveryCrossingOfTheDeadLineIsReported) {
    AchievementLog log;
    HeroLevel level;
    level.WithGameManager();
    level.Load({UniverseEntry(), Prefab("DeadLine", {0, -3}), Prefab("Jenny", {0, 0})});
    ASSERT_TRUE(level.StepUntil([&] { return level.State("Jenny") == -1; }, 100));
    EXPECT_TRUE(level.universe().isDoings);
    Rigidbody2D& body = level.Body("Jenny");
    // Put back above the line with her speed cleared, she falls through it again within the 60
    // steps. Two reports are expected, where Junior's test expects one for the same course.
    body.SetPosition({0, 0});
    body.SetVelocity({0, 0});
    level.Steps(60);
    EXPECT_EQ(log.Count("Dogged"), 2);
}

TEST(Jenny, OnASpikeSheDiesAsJuniorDoes) {
    AchievementLog log;
    HeroLevel level;
    // "Yoggi" is expected with a game manager present; Junior's tests show a spike death without
    // one that reports nothing.
    level.WithGameManager();
    level.Load({UniverseEntry(), Ground(), Prefab("Spike", {0, 0.2f}), Prefab("Jenny", {0, 1.5f})});
    ASSERT_TRUE(level.StepUntil([&] { return level.State("Jenny") == -1; }, 100));
    EXPECT_TRUE(level.universe().isDoings);
    EXPECT_TRUE(HeroOf(level).spiked);
    EXPECT_EQ(log.Count("Yoggi"), 1);
    level.Steps(1);
    // Read one step after the death, while the upward push still shows in her speed.
    EXPECT_GT(level.Body("Jenny").velocity().y, 0.2f);
    EXPECT_TRUE(level.StepUntil([&] { return level.universe().isLose; }, 100));
}

TEST(Jenny, TappingHerOrTheHatCostsNoPop) {
    HeroLevel level;
    // Jenny stands at x = 4, well clear of Senior at 0, so the two taps land on different objects.
    level.Load({UniverseEntry(), Ground(), SeniorWithHat(), Prefab("Jenny", {4, 0.5f})});
    level.Steps(20);
    // Asserted first because behind a closed gate the counts below would stay 0 for another
    // reason.
    ASSERT_TRUE(level.universe().canTap);
    level.TapOn("Jenny");
    level.Steps(1);
    level.TapOn("Senior/hat");
    level.Steps(1);
    EXPECT_EQ(level.universe().tutorialQue, 0);
    EXPECT_EQ(level.universe().countOfPops, 0);
    EXPECT_TRUE(level.Object("Senior/hat").activeSelf());
}

// --- Senior, the hat and its pieces -------------------------------------------------------------

TEST(Senior, ShowsTheHatExactlyWhenHeWearsItAndReportsHisWakingOnce) {
    AchievementLog log;
    HeroLevel level;
    level.Load({UniverseEntry(), Prefab("Senior", {0, 0.6f})});
    Senior& senior = level.Get<Senior>("Senior");
    EXPECT_FALSE(level.Object("Senior/hat").activeSelf());
    EXPECT_EQ(senior.senior, &level.Object("Senior/senior"));
    senior.isHat = true;
    // No step runs after isHat changes, so CheckHat is called directly to bring the hat object
    // into line with it.
    senior.CheckHat();
    EXPECT_TRUE(level.Object("Senior/hat").activeSelf());

    // Called twice because the check of a settled Junior repeats as well; the waking must still be
    // reported once.
    senior.Win();
    senior.Win();
    EXPECT_EQ(level.State("Senior"), 3);
    EXPECT_TRUE(senior.a);
    EXPECT_EQ(log.Count("WakeUp"), 1);
}

TEST(Senior, TheAlarmyStatesHaveClips) {
    HeroLevel level;
    level.Load({UniverseEntry(), Prefab("Senior", {0, 0.6f})});
    Animator& animator = level.Get<Animator>("Senior");
    for (int state : {10, 11}) {
        animator.SetInteger("state", state);
        // The step between writing the state and reading the clip lets the animator make its
        // choice.
        level.Steps(1);
        EXPECT_EQ(animator.currentClip(), state == 10 ? "alarmy" : "alarmyHat");
    }
}

TEST(JennyLaugh, ForwardsToTheJennyOfTheSceneAndDoesNothingWithoutHer) {
    {
        HeroLevel level;
        level.Load({UniverseEntry(), Prefab("Jenny", {3, 3}), Prefab("Hat", {0, 0})});
        Jenny& jenny = HeroOf(level);
        // Stands for a jump under way, so that the laugh can be seen to end it.
        jenny.startJump = true;
        EXPECT_EQ(level.Object("hat").SendOperation("MakeJennyLaugh", OperationArg::None()), 1);
        EXPECT_FALSE(jenny.startJump);
        EXPECT_EQ(level.State("Jenny"), 4);
    }
    {
        HeroLevel level;
        level.Load({UniverseEntry(), Prefab("Hat", {0, 0})});
        EXPECT_EQ(level.Get<JennyLaugh>("hat").jenny, nullptr);
        // No check follows: with the pointer null, the test passes if the call simply returns.
        level.Get<JennyLaugh>("hat").MakeJennyLaugh();
    }
}

TEST(HatDestroing, FragmentsSpinAndFadeThirtyPhysicsStepsThenTheEffectSwitchesOff) {
    HeroLevel level;
    level.Load({UniverseEntry(), Prefab("HatDestroing", {0, 5})});
    HatDestroing& effect = level.Get<HatDestroing>("HatDestroing");
    ASSERT_EQ(effect.partsOfHat.size(), 3u);
    level.Steps(2);
    for (GameObject* part : effect.partsOfHat)
        EXPECT_NE(part->GetComponent<Rigidbody2D>()->angularVelocity(), 0) << part->name;

    // Starts at 2 for the steps already run above; the bound of 100 ends the loop should the
    // effect never switch off.
    int steps = 2;
    while (level.Object("HatDestroing").activeSelf() && steps < 100) {
        level.Steps(1);
        ++steps;
    }
    // The first fade comes on its first frame, before that frame's physics step; each later
    // one a physics step after the last, and the effect goes a step after the thirtieth.
    EXPECT_EQ(steps, HatDestroing::kFadeSteps) << "one fade step per physics step";
    // The effect is switched off but not yet destroyed, so its pieces can still be read. Each
    // started opaque and lost kFadePerStep of alpha kFadeSteps times.
    for (GameObject* part : effect.partsOfHat)
        EXPECT_NEAR(part->GetComponent<SpriteRenderer>()->color.a,
                    1 - HatDestroing::kFadeSteps * HatDestroing::kFadePerStep, 1e-4)
            << part->name;
}

TEST(Hat, DestroyLeavesTheEffectWhereTheHatWasAndSwitchesTheHatOff) {
    AchievementLog log;
    HeroLevel level;
    level.Load({UniverseEntry(), Prefab("Hat", {2, 3})});
    level.Get<Hat>("hat").Destroy();
    EXPECT_FALSE(level.Object("hat").activeSelf());
    EXPECT_EQ(log.Count("MadHat"), 1);
    GameObject* fx = level.game.runtime.Find("HatDestroing");
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(fx->WorldPosition().x, 2, 1e-4);
    EXPECT_NEAR(fx->WorldPosition().y, 3, 1e-4);
    // 52 steps are 1.04 s, just past the one second the effect lives.
    level.Steps(52);
    EXPECT_EQ(level.game.runtime.Find("HatDestroing"), nullptr);
}

TEST(Monocle, RidesABelt) {
    HeroLevel level;
    level.Load({UniverseEntry(), Prefab("Elevator", {0, 0}), Prefab("Monocle", {0, 0.46f})});
    Monocle& monocle = level.Get<Monocle>("Monocle");
    ASSERT_TRUE(level.StepUntil([&] { return monocle.move; }, 20));
    // Called by hand to read the velocity as the ride rule sets it, -2 on a belt running left,
    // before a world step can change it.
    monocle.FixedUpdate();
    EXPECT_EQ(level.Body("Monocle").velocity().x, -2);
    EXPECT_EQ(level.Body("Monocle").velocity().y, 0);
}

}  // namespace
}  // namespace wr::test
