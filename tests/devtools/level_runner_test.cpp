// Headless play of one level: tap timing, outcomes, the star rule, time limits, refused levels
// and determinism (same replay, same game, step for step, on any thread).
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "devtools/LevelFixtures.h"
#include "devtools/LevelRunner.h"
#include "level/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "support/TempDir.h"

namespace wr {
namespace {

using test::EnsureLevelTypes;
using test::FixtureSource;

// Loads a fixture into a fresh runner, hands over the taps and plays until the outcome or the time
// limit. Taps are set after Load, the order used throughout these tests.
LevelResult PlayFixture(const std::string& fixture, std::vector<ReplayTap> taps,
                        LevelRunOptions options = {}) {
    EnsureLevelTypes();
    LevelRunner runner(options);
    // EXPECT rather than ASSERT because the fatal form returns without a value and cannot be used
    // in a function that returns a result.
    EXPECT_TRUE(runner.Load(FixtureSource(fixture))) << runner.error();
    runner.SetTaps(std::move(taps));
    return runner.Run();
}

/// The state hash after every frame of a replay, until its outcome.
std::vector<uint64_t> HashTrail(const std::string& fixture, const std::vector<ReplayTap>& taps) {
    LevelRunner runner;
    // A failed load gives an empty trail, so a caller comparing two trails has to check the length
    // as well, or two failures would count as equal.
    if (!runner.Load(FixtureSource(fixture))) return {};
    runner.SetTaps(taps);
    std::vector<uint64_t> trail;
    // Both conditions are needed: a replay that never wins or loses is ended only by the time
    // limit.
    while (!runner.decided() && !runner.timedOut()) {
        runner.StepFrame();
        // Entry i is the state after i + 1 frames, so trail[20] is the state after 21.
        trail.push_back(runner.StateHash());
    }
    return trail;
}

TEST(LevelStars, OneForTheWinOneForTheCookieOneForPopsWithinTheAllowance) {
    struct Case {
        bool cookie;
        int pops, allowance, stars;
    };
    // The cases sit on both sides of the allowance. With the cookie, 3 pops of 3 allowed give 1 +
    // 1 + 1 = 3 stars, since reaching the allowance is still within it; the 4th pop loses that
    // star and leaves 2. With no pops and no cookie the result is 2.
    for (const Case& c :
         {Case{false, 0, 0, 2}, Case{false, 1, 0, 1}, Case{true, 1, 0, 2}, Case{true, 0, 0, 3},
          Case{true, 3, 3, 3}, Case{false, 3, 3, 2}, Case{true, 4, 3, 2}, Case{false, 4, 3, 1},
          Case{true, 2, 5, 3}, Case{false, 7, 7, 2}})
        EXPECT_EQ(LevelStars(c.cookie, c.pops, c.allowance), c.stars)
            << "cookie " << c.cookie << ", " << c.pops << " pops, allowance " << c.allowance;
}

// One replay of a fixture level and the result it must give.
struct Attempt {
    const char* name;
    const char* fixture;
    // Each tap holds the step it is due at, then the name of an object, or an empty name and a
    // point in the world.
    std::vector<ReplayTap> taps;
    // Seconds of game time. Rows expected to stay undecided use 5 so that they end soon; the
    // others get 30 and must finish earlier.
    double timeLimit;
    LevelOutcome outcome;
    int pops;
    // Stars come only with a win: the rows that are lost or undecided expect 0, whatever their
    // pops.
    int stars;
    bool cookie;
};

class LevelAttempt : public ::testing::TestWithParam<Attempt> {};

TEST_P(LevelAttempt, EndsAsThePartsSay) {
    const Attempt& a = GetParam();
    LevelRunOptions options;
    options.timeLimit = a.timeLimit;
    const LevelResult r = PlayFixture(a.fixture, a.taps, options);
    // Compared by name so that a failure prints readable outcomes; the std::string makes it a
    // comparison of text.
    EXPECT_EQ(LevelOutcomeName(r.outcome), std::string(LevelOutcomeName(a.outcome)));
    EXPECT_EQ(r.pops, a.pops);
    EXPECT_EQ(r.stars, a.stars);
    EXPECT_EQ(r.cookie, a.cookie);
    // The allowance comes from the level, not the replay: 3 in six_monsters and 1 in the other
    // fixtures of this table.
    EXPECT_EQ(r.allowance, std::string(a.fixture) == "six_monsters" ? 3 : 1);
    if (a.outcome == LevelOutcome::Undecided) {
        // Given up exactly at the limit.
        EXPECT_NEAR(r.seconds, a.timeLimit, 1.0 / 60);
        // A step is 0.02 s, so a limit of 5 s means 250 steps, give or take one because frames and
        // steps do not line up.
        EXPECT_NEAR(static_cast<double>(r.steps), a.timeLimit / 0.02, 1);
    } else {
        EXPECT_LT(r.seconds, a.timeLimit);
    }
}

// Stars follow from the columns: PopThroughTheCookie has the win, the cookie and 1 pop of 1
// allowed, so 3; WastedPops has the win and the cookie, but 5 pops against 3, so 2. Taps on an
// Elevator, a Jumper or Junior count as pops just as those on monsters do, while IceMonster and
// Stone count none. The step numbers matter: in wings_path the same tap on Junior reaches the
// cookie at step 51, misses it at step 5 and does nothing at step 0.
INSTANTIATE_TEST_SUITE_P(
    Replays, LevelAttempt,
    ::testing::Values(
        Attempt{"PopThroughTheCookie",
                "monster_drop",
                {{10, "Monster_1", {}}},
                30,
                LevelOutcome::Won,
                1,
                3,
                true},
        Attempt{"TapAtAWorldPoint",
                "monster_drop",
                {{10, "", Vec2{0.2f, -1.7f}}},
                30,
                LevelOutcome::Won,
                1,
                3,
                true},
        Attempt{"TapOnNothing",
                "monster_drop",
                {{10, "", Vec2{4, 3}}},
                5,
                LevelOutcome::Undecided,
                0,
                0,
                false},
        Attempt{"NoTapNoOutcome", "monster_drop", {}, 5, LevelOutcome::Undecided, 0, 0, false},
        Attempt{"IceIsNeverPopped",
                "ice_and_stone",
                {{10, "IceMonster", {}}, {20, "Stone", {}}},
                5,
                LevelOutcome::Undecided,
                0,
                0,
                false},
        Attempt{"WithoutACookieTwoStars",
                "ice_and_stone",
                {{13, "Monster_1", {}}},
                30,
                LevelOutcome::Won,
                1,
                2,
                false},
        Attempt{"ThroughThePortals",
                "portal_pair",
                {{10, "Junior", {}}},
                30,
                LevelOutcome::Won,
                1,
                2,
                false},
        // Carried onto the spikes; the monster riding ahead bursts there without a pop.
        Attempt{"BeltToTheSpikes", "elevator_spike", {}, 30, LevelOutcome::Lost, 0, 0, false},
        Attempt{"BeltReversed",
                "elevator_spike",
                {{25, "Elevator", {}}},
                30,
                LevelOutcome::Won,
                1,
                2,
                false},
        Attempt{"OverTheAllowance",
                "elevator_spike",
                {{25, "Elevator", {}}, {26, "Elevator", {}}, {27, "Elevator", {}}},
                30,
                LevelOutcome::Won,
                3,
                1,
                false},
        Attempt{"TrapdoorOpened",
                "button_door",
                {{12, "Monster_1", {}}},
                30,
                LevelOutcome::Won,
                1,
                2,
                false},
        Attempt{"Launched", "jumper", {{10, "Monster_1", {}}}, 30, LevelOutcome::Won, 1, 2, false},
        Attempt{"PastTheDeadLine",
                "jumper",
                {{10, "Jumper", {}}, {40, "Monster_1", {}}},
                30,
                LevelOutcome::Lost,
                2,
                0,
                false},
        Attempt{"ReleasedUnderTheCookie",
                "wings_path",
                {{51, "Junior", {}}},
                30,
                LevelOutcome::Won,
                1,
                3,
                true},
        Attempt{"ReleasedAwayFromTheCookie",
                "wings_path",
                {{5, "Junior", {}}},
                30,
                LevelOutcome::Won,
                1,
                2,
                false},
        // Delivered before the level's first frame, while the tap gate is still shut.
        Attempt{"TappedBeforeTheLevelTakesTaps",
                "wings_path",
                {{0, "Junior", {}}},
                5,
                LevelOutcome::Undecided,
                0,
                0,
                false},
        Attempt{"JennyGetsTheHat",
                "jenny_hat",
                {{12, "Monster_1", {}}},
                30,
                LevelOutcome::Won,
                1,
                2,
                false},
        Attempt{"StackInAnyOrder",
                "six_monsters",
                {{15, "Monster_C", {}}, {60, "Monster_B", {}}, {100, "Monster_A", {}}},
                30,
                LevelOutcome::Won,
                3,
                3,
                true},
        Attempt{"WastedPops",
                "six_monsters",
                {{5, "Monster_D", {}},
                 {5, "Monster_E", {}},
                 {15, "Monster_A", {}},
                 {50, "Monster_B", {}},
                 {85, "Monster_C", {}}},
                30,
                LevelOutcome::Won,
                5,
                2,
                true}),
    [](const ::testing::TestParamInfo<Attempt>& info) { return info.param.name; });

// Checks both edges of the delivery: no tap is out while fewer than `step` steps are done, and
// exactly one is out after the next frame. For step 0 the loop is skipped, so the tap must go out
// in the very first frame.
TEST(LevelRunner, ATapGoesOutInTheFirstFrameThatStartsWithItsStepDone) {
    EnsureLevelTypes();
    for (long long step : {0LL, 1LL, 7LL, 40LL}) {
        LevelRunner runner;
        ASSERT_TRUE(runner.Load(FixtureSource("monster_drop"))) << runner.error();
        runner.SetTaps({{step, "", Vec2{5, 4}}});
        const InputSystem* input = runner.runtime().GetSystem<InputSystem>();
        ASSERT_NE(input, nullptr);
        // Counts steps, not frames: a frame of 1/60 s is shorter than a 0.02 s step, so some
        // frames run no step at all.
        while (runner.steps() < step) {
            runner.StepFrame();
            ASSERT_EQ(input->worldTaps(), 0)
                << "step " << step << ", delivered early at " << runner.steps();
        }
        runner.StepFrame();
        EXPECT_EQ(input->worldTaps(), 1) << "step " << step;
        EXPECT_EQ(runner.pendingTaps(), 0u);
    }
}

/// Notes the physics steps done when its object is tapped.
class TapStepProbe : public Component {
  public:
    // Stays -1 until the tap arrives; the test below steps frames while it is negative.
    long long tappedAt = -1;
    // Records the runtime's own count, which the test turns into steps since loading by
    // subtracting the count at the start.
    void OnTap() override { tappedAt = runtime().time().physicsSteps; }
};

/// Taps its object as a window's event loop receives a tap while a frame runs: pushed to the
/// input in the frame's per-frame step, after that frame's physics, once `after` steps are done.
class MidFrameTapper : public Component {
  public:
    // Measured on the runtime's count like madeAt, so the test adds the starting count before
    // setting it.
    long long after = 0;
    long long madeAt = -1;  ///< physics steps done when the tap was made
    void Update() override {
        // The first condition makes this a single tap: once madeAt is set, later frames do
        // nothing.
        if (madeAt >= 0 || runtime().time().physicsSteps < after) return;
        madeAt = runtime().time().physicsSteps;
        // Aims at where the object is now. No physics runs between this push and the delivery at
        // the start of the next frame, so the point still lies on the object even if it is
        // falling.
        runtime().GetSystem<InputSystem>()->PushWorldTap(gameObject().WorldPosition());
    }
};

// Frames that are not 1/60 s: a tap made mid-frame is delivered at the start of the next
// frame, before its steps, so it lands on the next step; a replay stamped with the steps done
// at that moment lands on the same one.
TEST(LevelRunner, ATapMadeMidFrameLandsOnTheNextStepAsItsReplayDoes) {
    EnsureLevelTypes();
    struct Frames {
        double rate, jitter;
    };
    // The rates cover frames longer and shorter than a step: at 30 Hz a frame lasts 0.033 s and
    // runs one or two steps, at 144 Hz it lasts 0.007 s and most frames run none. The last entry
    // varies the frame length.
    for (const Frames& f :
         {Frames{30, 0}, Frames{45, 0}, Frames{75, 0}, Frames{144, 0}, Frames{60, 0.5}}) {
        LevelRunOptions options;
        options.frameRate = f.rate;
        options.frameJitter = f.jitter;
        // Plays the level in one of two ways and returns the steps done when the monster was
        // tapped, counted from loading. With tapAfter of 0 or more a MidFrameTapper makes the tap
        // live and its moment goes to *madeAt; with -1 the tap comes from `taps`, and madeAt may
        // be null because it is not touched.
        const auto tappedAt = [&](const std::vector<ReplayTap>& taps, long long tapAfter,
                                  long long* madeAt) {
            LevelRunner runner(options);
            EXPECT_TRUE(runner.Load(FixtureSource("monster_drop"))) << runner.error();
            GameObject* monster = runner.FindLevelObject("Monster_1");
            auto* probe = monster->AddComponent<TapStepProbe>();
            // The starting count is subtracted from all the results, which puts them on the same
            // scale as the step numbers in a replay.
            const long long start = runner.runtime().time().physicsSteps;
            MidFrameTapper* tapper = nullptr;
            if (tapAfter >= 0) {
                tapper = monster->AddComponent<MidFrameTapper>();
                tapper->after = start + tapAfter;
            }
            runner.SetTaps(taps);
            // The cap keeps a tap that never lands from hanging the test. At 144 Hz, 200 frames
            // are about 1.4 s or 69 steps, well past the 23 asked for below.
            for (int frame = 0; probe->tappedAt < 0 && frame < 200; ++frame) runner.StepFrame();
            if (tapper) *madeAt = tapper->madeAt - start;
            return probe->tappedAt - start;
        };
        for (long long after : {7LL, 10LL, 23LL}) {
            long long madeAt = -1;
            const long long live = tappedAt({}, after, &madeAt);
            // May exceed `after`: if a 30 Hz frame takes the count from 6 to 8, a tap wanted after
            // 7 steps is made at 8. That is why the replay below is stamped with madeAt and not
            // with `after`.
            ASSERT_GE(madeAt, after) << f.rate << " Hz";
            // Equal, not one more: the tap is handled before the next frame's steps, when still
            // only madeAt steps are done.
            EXPECT_EQ(live, madeAt) << f.rate << " Hz: tapped after " << live << " steps";
            EXPECT_EQ(tappedAt({{madeAt, "Monster_1", {}}}, -1, nullptr), madeAt)
                << f.rate << " Hz";
        }
    }
}

// An object an animation drops (the attachment's stone) appears on the same physics step
// whatever the frames are like, as the physics it joins.
TEST(LevelRunner, AnAnimationDropLandsOnTheSameStepAtAnyFrameRate) {
    EnsureLevelTypes();
    // Returns the physics steps from loading until an object named "Stone" can be found, which is
    // the moment the animation drops it.
    const auto droppedAfter = [&](double rate, double jitter) {
        LevelRunOptions options;
        options.frameRate = rate;
        options.frameJitter = jitter;
        LevelRunner runner(options);
        EXPECT_TRUE(runner.Load(FixtureSource("attachment_drop"))) << runner.error();
        const long long start = runner.runtime().time().physicsSteps;
        // Gives up after 600 frames, 10 s at 60 Hz and about 4 s at 144 Hz, while the drop is due
        // at about 1 s.
        for (int frame = 0; frame < 600 && !runner.FindLevelObject("Stone"); ++frame)
            runner.StepFrame();
        return runner.runtime().time().physicsSteps - start;
    };
    const long long at60 = droppedAfter(60, 0);
    // Ties the reference to real time before the other rates are compared with it: 50 steps of
    // 0.02 s make 1 s, and the tolerance admits 48 to 52. Without this, a stone that never
    // appeared at any rate could go unnoticed.
    EXPECT_NEAR(at60 * 0.02, 1, 0.05);
    // Exact equality, without tolerance: a drop timed by frames would drift by a step or more
    // between these rates.
    for (const auto& [rate, jitter] :
         {std::pair{30.0, 0.0}, std::pair{75.0, 0.0}, std::pair{144.0, 0.0}, std::pair{60.0, 0.5}})
        EXPECT_EQ(droppedAfter(rate, jitter), at60) << rate << " Hz, jitter " << jitter;
}

TEST(LevelRunner, AnObjectTapLandsOnTheObjectAndCountsOnePop) {
    EnsureLevelTypes();
    LevelRunner runner;
    ASSERT_TRUE(runner.Load(FixtureSource("monster_drop"))) << runner.error();
    runner.SetTaps({{3, "Monster_1", {}}});
    // Runs until the tap has left the queue; tutorialQue, which counts the pops here, must stay 0
    // up to that frame.
    while (runner.pendingTaps() > 0) {
        EXPECT_EQ(runner.universe()->tutorialQue, 0);
        runner.StepFrame();
    }
    // Taken in phase 1 of the frame it went out in.
    EXPECT_EQ(runner.universe()->tutorialQue, 1);
    // Another half second of play, at 60 frames a second, lets the pop finish before the monster
    // is expected to be inactive.
    for (int i = 0; i < 30; ++i) runner.StepFrame();
    // The lookup also returns objects that are switched off, which is what lets the test ask a
    // popped monster for its state.
    EXPECT_FALSE(runner.FindLevelObject("Monster_1")->activeInHierarchy());
    EXPECT_EQ(runner.universe()->tutorialQue, 1);
    // A level by itself never spends its allowance.
    EXPECT_EQ(runner.universe()->countOfPops, 1);
}

// The same level without taps ends as a loss in the BeltToTheSpikes row. Here it is stopped after
// 100 frames, when the monster has burst but nothing is decided yet.
TEST(LevelRunner, AMonsterMeetingTheSpikesBurstsWithoutAPop) {
    EnsureLevelTypes();
    LevelRunner runner;
    ASSERT_TRUE(runner.Load(FixtureSource("elevator_spike"))) << runner.error();
    for (int frame = 0; frame < 100; ++frame) runner.StepFrame();
    EXPECT_FALSE(runner.FindLevelObject("Monster_2")->activeInHierarchy());
    EXPECT_EQ(runner.universe()->tutorialQue, 0);
    EXPECT_FALSE(runner.decided());
}

// Reuses a runner whose game has ended. Load has to clear the outcome and the step count; a
// leftover outcome would end the second Run at once, and a leftover count would shift its tap,
// which is due at step 10 of the new game.
TEST(LevelRunner, LoadedAgainItStartsAfresh) {
    EnsureLevelTypes();
    LevelRunner runner;
    ASSERT_TRUE(runner.Load(FixtureSource("elevator_spike"))) << runner.error();
    const LevelResult lost = runner.Run();
    EXPECT_EQ(lost.outcome, LevelOutcome::Lost);
    ASSERT_TRUE(runner.Load(FixtureSource("monster_drop"))) << runner.error();
    EXPECT_FALSE(runner.decided());
    EXPECT_EQ(runner.steps(), 0);
    runner.SetTaps({{10, "Monster_1", {}}});
    EXPECT_EQ(runner.Run().stars, 3);
}

// The first tap pops the monster, so by step 60 it is inactive and the second tap finds no target;
// "Nobody" never existed. Both taps are skipped with a warning and add no pop. Warnings number
// taps from 0, so "tap 1" is the second one.
TEST(LevelRunner, ATapOnAnObjectThatIsGoneIsReportedAndNotDelivered) {
    const LevelResult r = PlayFixture(
        "monster_drop", {{10, "Monster_1", {}}, {60, "Monster_1", {}}, {61, "Nobody", {}}});
    EXPECT_EQ(r.outcome, LevelOutcome::Won);
    EXPECT_EQ(r.pops, 1);
    // Ends the test on a wrong count, since both entries are read below.
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_NE(r.warnings[0].find("tap 1 at step 60: no active object 'Monster_1'"),
              std::string::npos)
        << r.warnings[0];
    EXPECT_NE(r.warnings[1].find("'Nobody'"), std::string::npos) << r.warnings[1];
}

TEST(LevelRunner, TheSameReplayPlaysTheSameGameStepForStep) {
    EnsureLevelTypes();
    const std::vector<ReplayTap> taps{
        {15, "Monster_A", {}}, {50, "Monster_B", {}}, {85, "Monster_C", {}}};
    const std::vector<uint64_t> first = HashTrail("six_monsters", taps);
    const std::vector<uint64_t> second = HashTrail("six_monsters", taps);
    // Guards the comparison that follows: two loads that failed would give two empty, equal
    // trails.
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first, second);

    // Two games at once, one per thread, each the same as the one before.
    std::vector<uint64_t> onThreads[2];
    // Each thread writes its own element and only reads `taps`, so no lock is needed; the results
    // are read after both joins. State shared between two runners would show up here as a trail
    // that differs.
    std::thread a([&] { onThreads[0] = HashTrail("six_monsters", taps); });
    std::thread b([&] { onThreads[1] = HashTrail("six_monsters", taps); });
    a.join();
    b.join();
    EXPECT_EQ(onThreads[0], first);
    EXPECT_EQ(onThreads[1], first);

    // The hash follows the game: another order of the same pops is another game.
    const std::vector<uint64_t> other = HashTrail(
        "six_monsters", {{15, "Monster_C", {}}, {50, "Monster_B", {}}, {85, "Monster_A", {}}});
    // Makes sure that index 20 and the first ten entries exist before they are used.
    ASSERT_GT(other.size(), 20u);
    // Ten frames of 1/60 s cover about 8 steps. The first tap is due at step 15, so up to here the
    // two replays must be identical.
    EXPECT_EQ(std::vector<uint64_t>(other.begin(), other.begin() + 10),
              std::vector<uint64_t>(first.begin(), first.begin() + 10));
    // After 21 frames, 0.35 s, about 17 steps are done. The first tap is out by then, on Monster_C
    // here and on Monster_A in the other replay, so the states must differ.
    EXPECT_NE(other[20], first[20]);
}

// The hash covers the final state of the game and the JSON the reported result; both must repeat
// exactly on a new runner.
TEST(LevelRunner, TheSameReplayGivesTheSameResultOnEveryRun) {
    const LevelResult first = PlayFixture("elevator_spike", {{25, "Elevator", {}}});
    for (int run = 0; run < 2; ++run) {
        const LevelResult again = PlayFixture("elevator_spike", {{25, "Elevator", {}}});
        EXPECT_EQ(again.stateHash, first.stateHash);
        EXPECT_EQ(again.ToJson(), first.ToJson());
    }
}

// Takes a working fixture, removes its CountOfPops marker and plays it with the tap that earns 3
// stars in PopThroughTheCookie.
TEST(LevelRunner, TheAllowanceIsTheMarkersAndZeroWithoutOne) {
    EnsureLevelTypes();
    testing::TempDir dir;
    Json level = FixtureSource("monster_drop").Read();
    auto& objects = level["objects"];
    // Erasing moves the next element into slot i, so i-- cancels the loop's ++i and that element
    // is looked at too. At i = 0 the unsigned index wraps round and the increment brings it back
    // to 0.
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]["name"] == "CountOfPops") objects.erase(i--);
    const auto file = dir.Path() / "no_marker.json";
    // The stream is a temporary, destroyed at the end of this statement; the file is therefore
    // flushed and closed before Load opens it.
    std::ofstream(file) << level.dump();

    LevelRunner runner;
    ASSERT_TRUE(runner.Load(LevelSource::FromReference(file.string()))) << runner.error();
    EXPECT_FALSE(runner.universe()->isPopStar);
    runner.SetTaps({{10, "Monster_1", {}}});
    const LevelResult r = runner.Run();
    EXPECT_EQ(r.outcome, LevelOutcome::Won);
    EXPECT_EQ(r.allowance, 0);
    EXPECT_EQ(r.pops, 1);
    EXPECT_EQ(r.stars, 2);  // the win and the cookie; one pop is over an allowance of 0
}

// The equal step count is the strict part: the main scene around the level must neither delay the
// tap nor change the moment of the win.
TEST(LevelRunner, PlaysTheSameInsideTheMainScene) {
    LevelRunOptions options;
    options.withMainScene = true;
    const LevelResult inside = PlayFixture("monster_drop", {{10, "Monster_1", {}}}, options);
    const LevelResult alone = PlayFixture("monster_drop", {{10, "Monster_1", {}}});
    EXPECT_EQ(inside.outcome, LevelOutcome::Won);
    EXPECT_EQ(inside.stars, alone.stars);
    EXPECT_EQ(inside.pops, alone.pops);
    EXPECT_EQ(inside.steps, alone.steps);
}

TEST(LevelRunner, ALevelThatCannotBeUsedIsRefusedWithTheFileAndTheReason) {
    EnsureLevelTypes();
    testing::TempDir dir;
    struct Case {
        const char* name;
        const char* text;  ///< nullptr: no file at all
        const char* reason;
    };
    // The cases fail at successive stages: finding the file, parsing it, resolving a prefab,
    // reading a field, and finally the level rules. The last one has a Universe and a CheckStates
    // so that the portal is what is wrong with it, which shows that Load applies LevelRules on top
    // of the loader's own checks.
    const Case cases[] = {
        {"absent.json", nullptr, "no such level file"},
        {"truncated.json", "{\"format\": 1, \"objects\": [", "parse error"},
        {"unknown_prefab.json", R"({"format": 1, "objects": [{"name": "X", "prefab": "Dragon"}]})",
         "unknown prefab 'Dragon'"},
        {"unknown_field.json",
         R"({"format": 1, "objects": [{"name": "U", "prefab": "Universe", "components": [{"type": "Universe", "luck": 3}]}]})",
         "luck"},
        {"lonely_portal.json",
         R"({"format": 1, "objects": [{"name": "Universe", "prefab": "Universe"}, {"name": "CheckStates", "prefab": "CheckStates"},
                                      {"name": "Portal_1", "prefab": "Portal"}]})",
         "object 'Portal_1': component 'Portal': field 'nextPortal': the portal has no partner"},
    };
    for (const Case& c : cases) {
        const auto file = dir.Path() / c.name;
        // With a null text nothing is written and the path stays absent. Otherwise the temporary
        // stream closes the file before the load.
        if (c.text) std::ofstream(file) << c.text;
        // A new runner for each case, so an error left by the previous one cannot satisfy the
        // checks.
        LevelRunner runner;
        EXPECT_FALSE(runner.Load(LevelSource::FromReference(file.string()))) << c.name;
        EXPECT_NE(runner.error().find(file.string()), std::string::npos) << runner.error();
        EXPECT_NE(runner.error().find(c.reason), std::string::npos) << runner.error();
        // A refused level leaves no scene behind, not even when it was refused only by the rules.
        EXPECT_EQ(runner.levelScene(), nullptr) << c.name;
    }
    // A scene name looks in the assets' levels.
    LevelRunner runner;
    // Without a ".json" ending the reference is taken as a scene name, so the error must show the
    // file that the name was turned into.
    EXPECT_FALSE(runner.Load(LevelSource::FromReference("Level_9_99")));
    EXPECT_NE(runner.error().find("levels/Level_9_99.json"), std::string::npos) << runner.error();
}

TEST(LevelSource, NamesAndFiles) {
    // The directory need not exist: these checks concern only how names and paths are put
    // together.
    const auto assets = std::filesystem::path("/game/assets");
    const LevelSource named = LevelSource::FromReference("Level_2_7", {}, assets);
    EXPECT_EQ(named.sceneName, "Level_2_7");
    EXPECT_EQ(named.file, assets / "levels" / "Level_2_7.json");
    // Stage 2, level 7 leads to the same file as the name "Level_2_7".
    EXPECT_EQ(LevelSource::FromStageLevel(2, 7, assets).file, named.file);

    // A relative file is found beside the replay that names it.
    const auto solutions = test::FixtureLevelsDir() / "solutions";
    // Joined to the solutions directory, "../jumper.json" climbs back to the fixture directory.
    // The result is normalised, so no ".." remains in it, and the scene name is the file name
    // without its extension.
    const LevelSource beside = LevelSource::FromReference("../jumper.json", solutions, assets);
    EXPECT_EQ(beside.sceneName, "jumper");
    EXPECT_EQ(beside.file, (test::FixtureLevelsDir() / "jumper.json").lexically_normal());
    // With an empty base directory the path stays as written, and the assets directory is not used
    // for a file reference.
    EXPECT_EQ(LevelSource::FromReference("odd.json", {}, assets).file,
              std::filesystem::path("odd.json"));
}

}  // namespace
}  // namespace wr
