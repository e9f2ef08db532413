#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/SoundCell.h"
#include "audio/SoundManager.h"
#include "devtools/LevelFixtures.h"
#include "platform/core/GameObject.h"

namespace wr {
namespace {

using test::EnsureLevelTypes;
using test::FixtureSource;

/// One fixture level played inside the main scene, and the sounds a player hears in it.
struct Heard {
    const char* name;
    const char* fixture;
    std::vector<ReplayTap> taps;
    LevelOutcome outcome;
    /// Clips that must be started; a name ending in '*' stands for any variant of it.
    std::vector<std::string> sounds;
};

void PrintTo(const Heard& heard, std::ostream* os) {
    *os << heard.name;
}

/// The clips the sound manager starts (its entries are objects "sound_" + clip), from the
/// level's load until the win screen has lit its stars or the lost level has closed the
/// curtain.
std::set<std::string> Record(LevelRunner& runner, LevelResult& result) {
    constexpr double kSecondsAfterTheOutcome = 2.5;
    std::set<std::string> clips;
    const auto listen = [&clips] {
        const SoundManager* sound = SoundManager::instance;
        if (!sound) return;
        for (const auto* channel :
             {&sound->soundClips_ch1, &sound->soundClips_ch2, &sound->soundClips_ch3})
            for (const SoundCell* cell : *channel)
                clips.insert(cell->gameObject().name.substr(std::string("sound_").size()));
    };
    while (!runner.decided() && !runner.timedOut()) {
        runner.StepFrame();
        listen();
    }
    result = runner.Result();
    for (int frame = 0; frame < kSecondsAfterTheOutcome * 60; ++frame) {
        runner.StepFrame();
        listen();
    }
    return clips;
}

class LevelSounds : public ::testing::TestWithParam<Heard> {};

TEST_P(LevelSounds, AreHeardAndChangeNothing) {
    const Heard& h = GetParam();
    EnsureLevelTypes();
    LevelResult result;
    std::set<std::string> clips;
    {
        // One live runner per thread: this one goes before the quiet run below.
        LevelRunOptions inside;
        inside.withMainScene = true;
        LevelRunner runner(inside);
        ASSERT_TRUE(runner.Load(FixtureSource(h.fixture))) << runner.error();
        runner.SetTaps(h.taps);
        clips = Record(runner, result);
    }
    EXPECT_EQ(LevelOutcomeName(result.outcome), std::string(LevelOutcomeName(h.outcome)));

    std::string all;
    for (const std::string& clip : clips) all += clip + " ";
    for (const std::string& sound : h.sounds) {
        const bool anyVariant = sound.back() == '*';
        const std::string stem = anyVariant ? sound.substr(0, sound.size() - 1) : sound;
        const bool heard = anyVariant ? clips.lower_bound(stem) != clips.end() &&
                                            clips.lower_bound(stem)->rfind(stem, 0) == 0
                                      : clips.count(stem) > 0;
        EXPECT_TRUE(heard) << sound << " not among: " << all;
    }

    // The same taps on the level by itself, without a sound manager: the same attempt. (The
    // state hashes differ: the main scene's objects count in one of them.)
    LevelRunner alone;
    ASSERT_TRUE(alone.Load(FixtureSource(h.fixture))) << alone.error();
    alone.SetTaps(h.taps);
    const LevelResult quiet = alone.Run();
    EXPECT_EQ(quiet.outcome, result.outcome);
    EXPECT_EQ(quiet.steps, result.steps);
    EXPECT_EQ(quiet.pops, result.pops);
    EXPECT_EQ(quiet.stars, result.stars);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelSounds,
    ::testing::Values(
        Heard{"AWinWithThreeStars",
              "monster_drop",
              {{10, "Monster_1", {}}},
              LevelOutcome::Won,
              {"curtainOpen", "monsterBurst*", "cookie", "seniorWakeUp", "juniorLand", "juniorWin",
               "winFanfare", "winStar1", "winStar2", "winStar3"}},
        Heard{
            "ALossOnTheSpikes",
            "elevator_spike",
            {},
            LevelOutcome::Lost,
            {"elevator_loop", "monsterBurst*", "spikeHit", "juniorDeath", "lose", "curtainClose"}},
        Heard{"AJumper",
              "jumper",
              {{10, "Monster_1", {}}},
              LevelOutcome::Won,
              {"jumperLaunch", "monsterJump"}},
        Heard{"AFloorButtonAndItsDoor",
              "button_door",
              {{12, "Monster_1", {}}},
              LevelOutcome::Won,
              {"floorButton", "elevator", "doorOpen"}},
        Heard{"JennyAndTheHat",
              "jenny_hat",
              {{5, "Senior/hat", {}}, {12, "Monster_1", {}}},
              LevelOutcome::Won,
              {"tapByOther", "juniorWin", "jennyLaugh", "hatBreak"}},
        Heard{"Wings", "wings_path", {{51, "Junior", {}}}, LevelOutcome::Won, {"wingsBurst"}}),
    [](const ::testing::TestParamInfo<Heard>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr
