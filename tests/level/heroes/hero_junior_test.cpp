/*
 * Plays small headless levels around Junior and checks what decides them: settling upright on
 * Senior wins, a spike or the dead line kills, and wings, belts and the alarmy affect when that
 * can happen. Outcomes come in stages that the tests follow: preWin and isDoings at the decision,
 * isWin or isLose when the clip ends, then stateDone. Where a value is set as a step begins and
 * physics then alters it, FixedUpdate is called directly and the value read at once.
 */
#include <gtest/gtest.h>

#include "level/Elevator.h"
#include "level/Junior.h"
#include "level/Senior.h"
#include "level/heroes/HeroLevel.h"

namespace wr::test {
namespace {

constexpr int kSettleLimit = 250;  ///< steps (5 s) a dropped hero gets to come to rest

Json UniverseEntry() {
    return Prefab("Universe", {0, 0});
}
Json Ground() {
    return StaticBox("Ground", {0, -0.5f}, {40, 1});
}
/// Senior standing on the ground: his contact surface spans x -1..1, top at y = 1.2.
Json SeniorOnGround(Json rest = Json::object()) {
    return Prefab("Senior", {0, 0.6f}, std::move(rest));
}
constexpr float kSeniorTop = 1.2f;
// Half the side of Junior's box, so upright on Senior its centre rests at 1.2 + 0.45 = 1.65.
constexpr float kJuniorHalf = 0.45f;

/// A Junior that cannot turn, standing still on Senior at `rotation` degrees; `friction` for
/// both surfaces.
Json JuniorHeldAt(float rotation, float friction = 0.6f, Vec2 velocity = {0, 0}) {
    // 0.45 times the square root of 2 is about 0.636, so 0.64 clears Senior's top at whatever
    // angle the hero is held. At 0 degrees that leaves a gap of 0.19, and the hero has to drop
    // before it touches him.
    return Prefab("Junior", {0, kSeniorTop + 0.64f},  // a corner's reach at 45 degrees
                  {{"rotation", rotation},
                   {"components",
                    {{{"type", "Rigidbody2D"},
                      {"fixedRotation", true},
                      {"velocity", {velocity.x, velocity.y}}},
                     {{"type", "BoxCollider2D"}, {"material", {{"friction", friction}}}}}}});
}

Junior& HeroOf(HeroLevel& level) {
    return level.Get<Junior>("Junior");
}

// --- Settling on the goal ---------------------------------------------------------------------

TEST(Junior, DroppedOnSeniorItSettlesUprightWakesHimAndTheWinClipEndsInDoWin) {
    AchievementLog log;
    HeroLevel level;
    level.LoadFixture("junior_on_senior");
    Universe& u = level.universe();
    ASSERT_TRUE(level.StepUntil([&] { return u.preWin; }, kSettleLimit)) << "Junior never settled";

    Rigidbody2D& body = level.Body("Junior");
    // The check sets the rotation as a step begins, before the world steps the (now
    // kinematic) body on with what spin it had left; it is read where the check leaves it.
    HeroOf(level).FixedUpdate();
    EXPECT_EQ(body.rotation(), 0);
    EXPECT_EQ(body.bodyType(), BodyType::Kinematic);
    EXPECT_EQ(level.State("Junior"), 3);
    EXPECT_EQ(level.State("Senior"), 3);
    EXPECT_TRUE(u.isDoings);
    EXPECT_FALSE(u.isWin) << "the win comes from the end of the clip";
    EXPECT_EQ(HeroOf(level).senior, &level.Object("Senior"));
    // Resting on his top surface, not beside him.
    EXPECT_NEAR(body.position().y, kSeniorTop + kJuniorHalf, 0.02);

    // The time from preWin to isWin is the win clip's, whose last event is DoWin; 100 steps allow
    // it 2 s.
    ASSERT_TRUE(level.StepUntil([&] { return u.isWin; }, 100));
    level.Steps(1);
    EXPECT_TRUE(u.stateDone);
    EXPECT_FALSE(u.isLose);
    EXPECT_EQ(log.Count("WakeUp"), 1) << "reported once although the check repeats";
}

TEST(Junior, OverTheMainSceneTheWinClosesTheTapGateAndRestartsNothing) {
    HeroLevel level;
    GameManager& gm = level.WithGameManager();
    level.LoadFixture("junior_on_senior");
    // Kept as a pointer to compare with Universe::instance at the end: a restart would rebuild the
    // level and put another Universe there.
    Universe* u = &level.universe();
    ASSERT_TRUE(level.StepUntil([&] { return u->stateDone; }, kSettleLimit + 100));
    EXPECT_TRUE(u->isWin);
    EXPECT_FALSE(u->canTap);
    level.Steps(30);
    EXPECT_EQ(Universe::instance, u) << "a won level stays until the win screen moves on";
    EXPECT_EQ(gm.countOfRestarts, 0);
}

// A starting angle in degrees, and whether the check accepts it as upright.
struct HeldCase {
    float rotation;
    bool wins;
};

class JuniorHeldOnSenior : public ::testing::TestWithParam<HeldCase> {};

TEST_P(JuniorHeldOnSenior, WinsOnlyWhenUpright) {
    HeroLevel level;
    level.Load({UniverseEntry(), Ground(), SeniorOnGround(), JuniorHeldAt(GetParam().rotation)});
    level.Steps(60);
    EXPECT_EQ(level.universe().preWin, GetParam().wins) << GetParam().rotation << " degrees";
    // Holds in the losing cases too: touching Senior is enough to learn him, whatever the angle,
    // and the angle then decides the win.
    EXPECT_EQ(HeroOf(level).senior, &level.Object("Senior"));
    if (GetParam().wins) {
        EXPECT_EQ(level.Body("Junior").rotation(), 0);
        EXPECT_EQ(level.State("Junior"), 3);
    } else {
        EXPECT_TRUE(HeroOf(level).collSenior) << "resting on the goal all along";
        EXPECT_EQ(level.State("Junior"), 0);
    }
}

// Upright means close to a quarter turn, not just to 0: 1, 89, 181 and 630 degrees are each 1
// degree or less from one, and win with the rotation set to 0. The last case also covers an angle
// beyond a full turn. The tolerance itself is not pinned down; the cases place it somewhere
// between 1 and 30 degrees.
INSTANTIATE_TEST_SUITE_P(Junior, JuniorHeldOnSenior,
                         ::testing::Values(HeldCase{45, false}, HeldCase{30, false},
                                           HeldCase{1, true}, HeldCase{89, true},
                                           HeldCase{181, true}, HeldCase{360 + 270, true}));

TEST(Junior, StillSlidingOnTheGoalItWaitsUntilItsSpeedIsAtMostOneHundredth) {
    HeroLevel level;
    // Frictionless surfaces: the hero keeps sliding at 0.02 units per second.
    level.Load(
        {UniverseEntry(), Ground(),
         SeniorOnGround({{"children",
                          {{{"name", "senior"},
                            {"components",
                             {{{"type", "BoxCollider2D"}, {"material", {{"friction", 0}}}}}}}}}}),
         JuniorHeldAt(0, 0, {0.02f, 0})});
    // The hero starts a hair above the surface at 0 degrees; let it land first.
    level.Steps(40);
    ASSERT_TRUE(HeroOf(level).collSenior);
    EXPECT_FALSE(level.universe().preWin);
    EXPECT_NEAR(level.Body("Junior").velocity().x, 0.02f, 0.002f);
    // With no friction the hero would go on at 0.02, above the limit of 0.01. Writing 0.008 brings
    // it just below, and as nothing else changes, the win two steps later is due to the speed
    // alone.
    level.Body("Junior").SetVelocity({0.008f, 0});
    level.Steps(2);
    EXPECT_TRUE(level.universe().preWin);
}

TEST(Junior, AHeroThatNeverTouchedTheGoalNeverWins) {
    HeroLevel level;
    // There is no Senior in this level, so the hero comes to rest on the ground with `senior`
    // still null; resting alone must not win.
    level.Load({UniverseEntry(), Ground(), Prefab("Junior", {4, 1})});
    level.Steps(100);
    EXPECT_EQ(HeroOf(level).senior, nullptr);
    EXPECT_FALSE(level.universe().preWin);
}

// --- Spikes and the dead line -----------------------------------------------------------------

TEST(Junior, OnASpikeItDiesIsPushedUpAndTheDeathClipEndsInDoLose) {
    AchievementLog log;
    HeroLevel level;
    // Needed twice in this test: for the "Yoggi" report and for the restart after the loss.
    level.WithGameManager();
    level.Load(
        {UniverseEntry(), Ground(), Prefab("Spike", {0, 0.2f}), Prefab("Junior", {0, 1.5f})});
    Universe* u = &level.universe();
    ASSERT_TRUE(level.StepUntil([&] { return level.State("Junior") == -1; }, 100));
    EXPECT_TRUE(u->isDoings);
    EXPECT_EQ(log.Count("Yoggi"), 1);
    // Velocity cleared, then 25 N upward for one step against gravity: about +0.3 units/s.
    level.Steps(1);
    EXPECT_GT(level.Body("Junior").velocity().y, 0.2f);

    // With the game manager the loss restarts the level.
    ASSERT_TRUE(level.StepUntil([&] { return u->isLose; }, 100));
    // The reload replaces Universe::instance, which may be null in between, so the wait asks for a
    // live one that differs from the old. From here on `u` is compared and no longer read, as its
    // level may be gone.
    ASSERT_TRUE(level.StepUntil([&] { return Universe::instance && Universe::instance != u; }, 60));
}

TEST(Junior, TwoSpikesPushTwiceButReportOnce) {
    AchievementLog log;
    HeroLevel level;
    level.WithGameManager();
    level.Load({UniverseEntry(), Ground(), Prefab("Spike", {-3, 0.2f}), Prefab("Spike", {3, 0.2f}),
                Prefab("Junior", {-3, 1.5f})});
    ASSERT_TRUE(level.StepUntil([&] { return level.State("Junior") == -1; }, 100));
    level.Steps(10);
    Rigidbody2D& body = level.Body("Junior");
    // The dead hero is moved by hand above the second spike and its speed cleared, so any upward
    // speed after this comes from that spike.
    body.SetPosition({3, 1.5f});
    body.SetVelocity({0, 0});
    // Falling onto the second spike: a new push (the upward speed right after it) and "state"
    // -1 again.
    bool pushed = false;
    // The push lasts only a moment, so it is looked for after each single step. The height below
    // 1.0 ties it to the spike, as the hero starts this fall from 1.5.
    for (int i = 0; i < 60 && !pushed; ++i) {
        level.Steps(1);
        pushed = body.position().y < 1.0f && body.velocity().y > 0.2f;
    }
    EXPECT_TRUE(pushed);
    EXPECT_EQ(level.State("Junior"), -1);
    EXPECT_EQ(log.Count("Yoggi"), 1);
}

TEST(Junior, CrossingTheDeadLineKillsItAndReportsOnlyTheFirstTime) {
    AchievementLog log;
    HeroLevel level;
    level.WithGameManager();
    level.Load({UniverseEntry(), Prefab("DeadLine", {0, -3}), Prefab("Junior", {0, 0})});
    ASSERT_TRUE(level.StepUntil([&] { return level.State("Junior") == -1; }, 100));
    EXPECT_TRUE(level.universe().isDoings);
    EXPECT_EQ(log.Count("Dogged"), 1);
    Rigidbody2D& body = level.Body("Junior");
    // Back above the line with its speed cleared, the hero falls through it a second time. The
    // count must stay at 1, where Jenny's test expects 2.
    body.SetPosition({0, 0});
    body.SetVelocity({0, 0});
    level.Steps(60);
    EXPECT_TRUE(HeroOf(level).fall);
    EXPECT_EQ(log.Count("Dogged"), 1);
}

TEST(Junior, ByItselfTheAchievementsOfSpikesAndTheDeadLineNeedTheGameManager) {
    AchievementLog log;
    HeroLevel level;
    // The level is loaded without WithGameManager. The spike still kills and the loss still runs
    // through to stateDone, but no achievement is reported.
    level.Load({UniverseEntry(), Ground(), Prefab("Spike", {0, 0.2f}), Prefab("Junior", {0, 1.5f}),
                Prefab("DeadLine", {0, -3})});
    ASSERT_TRUE(level.StepUntil([&] { return level.State("Junior") == -1; }, 100));
    EXPECT_TRUE(HeroOf(level).spiked);
    EXPECT_TRUE(log.reports.empty());
    ASSERT_TRUE(level.StepUntil([&] { return level.universe().stateDone; }, 100));
    EXPECT_TRUE(level.universe().isLose);
}

TEST(Junior, WhileTheAlarmyRunsItIgnoresTheGoalSpikesAndTheDeadLine) {
    HeroLevel level;
    level.Load({UniverseEntry(), Ground(), SeniorOnGround(), Prefab("Junior", {0, 3}),
                Prefab("Spike", {6, 0.2f}), Prefab("DeadLine", {-6, -3})});
    // Switched on before the first step, so the hero falls onto Senior with the alarmy already in
    // force.
    level.universe().isAlarmy = true;
    level.Steps(kSettleLimit);
    EXPECT_EQ(HeroOf(level).senior, nullptr) << "the goal is not even learned";
    EXPECT_FALSE(level.universe().preWin);

    Rigidbody2D& body = level.Body("Junior");
    // The same drop onto a spike from 1.5 kills the hero in the tests above; here its state has to
    // stay 0.
    body.SetPosition({6, 1.5f});
    level.Steps(60);
    EXPECT_EQ(level.State("Junior"), 0);
    body.SetPosition({-6, 0});
    level.Steps(80);
    EXPECT_EQ(level.State("Junior"), 0);
    EXPECT_FALSE(level.universe().isDoings);
    EXPECT_FALSE(HeroOf(level).spiked);
    EXPECT_FALSE(HeroOf(level).fall);
}

TEST(Junior, TheAlarmyAlsoStopsAWinOnAGoalAlreadyLearned) {
    HeroLevel level;
    // Held at 30 degrees, the hero touches Senior and learns him without winning. Turning it to 0
    // later removes that obstacle, so the alarmy, raised before the turn, is what holds the win
    // back.
    level.Load({UniverseEntry(), Ground(), SeniorOnGround(), JuniorHeldAt(30)});
    level.Steps(30);
    ASSERT_TRUE(HeroOf(level).collSenior);
    level.universe().isAlarmy = true;
    level.Body("Junior").SetRotation(0);
    level.Steps(30);
    EXPECT_FALSE(level.universe().preWin);
}

// --- Wings and taps ---------------------------------------------------------------------------

TEST(Junior, WithWingsItHoversUntilATapReleasesItForOnePop) {
    AchievementLog log;
    HeroLevel level;
    level.WithGameManager();
    level.Load(
        {UniverseEntry(), Ground(), SeniorOnGround(),
         Prefab("Junior", {0, 3}, {{"components", {{{"type", "Junior"}, {"isFly", true}}}}})});
    Junior& hero = HeroOf(level);
    EXPECT_EQ(level.State("Junior"), 5);
    EXPECT_EQ(level.Body("Junior").bodyType(), BodyType::Kinematic);
    // One second, long enough for a hero that was not kinematic to drop well away from y = 3.
    level.Steps(50);
    EXPECT_NEAR(level.Body("Junior").position().y, 3, 1e-4) << "a hovering hero does not fall";

    level.TapOn("Junior");
    // The tap is delivered before the physics of the next step, while the step counter still has
    // its old value. After the 50 steps above, tapStep is 51 and the report carries 50.
    const long long tapStep = level.step() + 1;
    level.Steps(1);
    EXPECT_FALSE(hero.isFly);
    EXPECT_EQ(level.Body("Junior").bodyType(), BodyType::Dynamic);
    EXPECT_EQ(level.State("Junior"), 0);
    EXPECT_EQ(level.universe().tutorialQue, 1);
    EXPECT_TRUE(level.universe().firstTap);
    ASSERT_FALSE(log.reports.empty());
    EXPECT_EQ(log.reports.front(), (std::pair<std::string, long long>{"pop1", tapStep - 1}))
        << "reported from the tap, before that step's physics";
    GameObject* fx = level.game.runtime.Find("BurstWings");
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(fx->WorldPosition().x, 0, 1e-4);
    EXPECT_NEAR(fx->WorldPosition().y, 3, 1e-4);
    level.Steps(110);  // 2.2 s
    EXPECT_EQ(level.game.runtime.Find("BurstWings"), nullptr) << "the effect lives 2 seconds";

    // Once released, the hero takes the ordinary course: it falls onto Senior, settles and wins.
    ASSERT_TRUE(level.StepUntil([&] { return level.universe().preWin; }, kSettleLimit));
    EXPECT_EQ(level.universe().StarsIfWon(), 1) << "one pop without an allowance";
}

// A tap that must be refused, with one reason for it per case: the gate is closed, no frame has
// run yet, or the hero has no wings to lose.
struct GateCase {
    const char* what;
    bool flying;
    bool closeGate;
    bool tapBeforeFirstFrame;
};

class JuniorTapGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(JuniorTapGate, ATapThatIsNotAcceptedDoesNothingAndCostsNoPop) {
    const GateCase& c = GetParam();
    HeroLevel level;
    level.Load({UniverseEntry(), Entry("Hint", {5, 5}),
                Prefab("Junior", {0, 3},
                       {{"components",
                         {{{"type", "Junior"}, {"isFly", c.flying}, {"tutorial", "Hint"}}}}})});
    // Leaving this step out makes the tap arrive in the level's very first frame, where it must be
    // refused although the test did not close the gate.
    if (!c.tapBeforeFirstFrame) level.Steps(1);
    if (c.closeGate) level.universe().canTap = false;
    level.TapOn("Junior");
    level.Steps(1);
    EXPECT_EQ(level.universe().tutorialQue, 0);
    // Compared with the starting value rather than with true, because the case without wings
    // starts with false.
    EXPECT_EQ(HeroOf(level).isFly, c.flying);
    EXPECT_TRUE(level.Object("Hint").activeSelf()) << "the hint goes only after the gate";
    EXPECT_EQ(level.game.runtime.Find("BurstWings"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Junior, JuniorTapGate,
                         ::testing::Values(GateCase{"gate_closed", true, true, false},
                                           GateCase{"before_the_first_frame", true, false, true},
                                           GateCase{"not_flying", false, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Junior, ATapWithoutAUniverseDoesNothing) {
    HeroLevel level;
    // With no Universe entry there is nothing to hold the tap gate or to count the pop, so the
    // hero has to keep its wings.
    level.Load(
        {Prefab("Junior", {0, 3}, {{"components", {{{"type", "Junior"}, {"isFly", true}}}}})});
    level.Steps(1);
    level.TapOn("Junior");
    level.Steps(1);
    EXPECT_TRUE(HeroOf(level).isFly);
}

TEST(Junior, ItsHintShowsOnItsTurnAndGoesWithTheTapThatReleasesIt) {
    HeroLevel level;
    level.Load({UniverseEntry(), Entry("Hint", {5, 5}),
                Prefab("Junior", {0, 3},
                       {{"components",
                         {{{"type", "Junior"},
                           {"isFly", true},
                           {"tutorial", "Hint"},
                           {"tutorialQue", 1}}}}})});
    level.Steps(2);
    EXPECT_FALSE(HeroOf(level).tutorialShown);
    // The hero's own tutorialQue of 1 is its turn, matched against the Universe's count of pops.
    // That count is 0 at first, so the hint is not yet marked as shown; this call makes it 1
    // without touching the hero, and the tap below makes it 2.
    level.universe().MakePop();  // some other pop: now it is Junior's turn
    level.Steps(1);
    EXPECT_TRUE(HeroOf(level).tutorialShown);
    EXPECT_TRUE(level.Object("Hint").activeSelf());
    level.TapOn("Junior");
    level.Steps(1);
    EXPECT_FALSE(level.Object("Hint").activeSelf());
    EXPECT_EQ(level.universe().tutorialQue, 2);
}

// --- Ride rule --------------------------------------------------------------------------------

TEST(Junior, OnABeltItIsCarriedAtTheBeltsSpeedAndAReversalActsAtOnce) {
    HeroLevel level;
    level.Load({UniverseEntry(), Prefab("Elevator", {0, 0}), Prefab("Junior", {0, 0.66f})});
    level.Steps(10);
    Junior& hero = HeroOf(level);
    ASSERT_TRUE(hero.move);
    EXPECT_EQ(hero.elevator, &level.Get<Elevator>("Elevator"));
    level.Steps(1);
    // The rule sets the velocity as each step begins; the physics of that step then acts.
    hero.FixedUpdate();
    EXPECT_EQ(level.Body("Junior").velocity().x, -2);
    EXPECT_EQ(level.Body("Junior").velocity().y, 0);
    // Flipped directly instead of by a tap, so no step lies between this and the next FixedUpdate.
    // The new speed shows that the rule reads the belt afresh on each call and keeps no copy of
    // its direction.
    level.Get<Elevator>("Elevator").isLeft = false;
    hero.FixedUpdate();
    EXPECT_EQ(level.Body("Junior").velocity().x, 2);
    const float x = level.Body("Junior").position().x;
    level.Steps(10);
    // At 2 units per second, 10 steps of 0.02 s cover 0.4. Asking for more than half of that
    // proves the direction and leaves room for what physics takes away.
    EXPECT_GT(level.Body("Junior").position().x, x + 0.2f);
}

TEST(Junior, LeavingOneOfTwoBeltsStopsTheCarryingAlthoughItStandsOnTheOther) {
    HeroLevel level;
    // Two belts end to end, both carrying to the left; the hero starts across the joint.
    level.Load({UniverseEntry(), Prefab("Elevator", {-2, 0}, {{"name", "Left"}}),
                Prefab("Elevator", {2, 0}, {{"name", "Right"}}), Prefab("Junior", {0.2f, 0.66f})});
    Junior& hero = HeroOf(level);
    // The belts meet at x = 0 and the hero, starting at 0.2 with a half width of 0.45, covers
    // -0.25 to 0.65 and so rests on both. Carried left, it loses the right belt once its centre
    // passes -0.45. That ends the ride even though the left belt is still under it, because no new
    // contact begins there to start it again.
    ASSERT_TRUE(level.StepUntil([&] { return hero.move; }, 20));
    ASSERT_TRUE(level.StepUntil([&] { return !hero.move; }, 200)) << "never left the right belt";
    EXPECT_EQ(hero.elevator, nullptr);
    // Friction brings it to a stop on the left belt, which no longer carries it.
    level.Steps(60);
    EXPECT_FALSE(hero.move);
    // A carried hero would show about -2 here; anything above -0.05 counts as stopped.
    EXPECT_GT(level.Body("Junior").velocity().x, -0.05f);
}

}  // namespace
}  // namespace wr::test
