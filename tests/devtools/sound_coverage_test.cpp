/*
 * Checks the report of clips that can never be heard in the game. A clip counts as played when
 * something asks for it and a SoundManager lists it. The requests are gathered from several
 * places: names in the code, the fields of objects, and animation events. The first tests look at
 * single sources of names; the fixture then feeds objects and an animation controller into one
 * SoundCoverage and asks which clips of a given list remain unplayed.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "audio/SoundPlay.h"
#include "devtools/SoundCoverage.h"
#include "platform/anim/AnimController.h"
#include "platform/audio/AudioSource.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// The time is fixed at 0 because these tests look only at the call and its argument; leaving the
// argument out gives an event with no name.
AnimEvent Event(const char* call, OperationArg arg = OperationArg::None()) {
    return {0, call, std::move(arg)};
}

TEST(SoundCoverage, AnEventAsksForTheNamesItsRandomPickCanGive) {
    struct Case {
        AnimEvent event;
        std::vector<std::string> names;
    };
    // The random calls add a number to the stem: PlaySoundRnd gives 1 to 3, PlaySoundRnd2 gives 1
    // and 3 to 6, without 2. An integer argument yields no name, and DoWin yields none even with a
    // clip's name as its argument, since it is not a sound call.
    const Case cases[] = {
        {Event("PlaySound", OperationArg::String("doorOpen")), {"doorOpen"}},
        // Without a name PlaySound plays the SoundPlay's own soundName, counted with its object.
        {Event("PlaySound"), {}},
        {Event("PlaySound", OperationArg::Int(2)), {}},
        {Event("PlaySoundRnd", OperationArg::String("burst")), {"burst1", "burst2", "burst3"}},
        {Event("PlaySoundRnd2", OperationArg::String("fidget")),
         {"fidget1", "fidget3", "fidget4", "fidget5", "fidget6"}},
        {Event("DoWin", OperationArg::String("doorOpen")), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundCoverage::EventSounds(c.event), c.names)
            << c.event.call << " " << c.event.arg.s;
}

TEST(SoundCoverage, TheCodesNamesIncludeTheCandySoundsOfEveryFly) {
    const std::vector<std::string> code = SoundCoverage::CodeSounds();
    for (const char* name : {"candy_1", "candy_2", "candy_3"})
        EXPECT_NE(std::find(code.begin(), code.end(), name), code.end()) << name;
    // The order is part of the result, so callers may rely on a sorted list.
    EXPECT_TRUE(std::is_sorted(code.begin(), code.end()));
}

/// A game of objects switched off: the coverage reads their fields, nothing wakes up.
class SoundCoverageOfObjects : public ::testing::Test {
  protected:
    // The start-up music is named "intro" in every case, so the flag alone decides whether that
    // clip has been asked for.
    void Manager(std::vector<std::string> sounds, bool playMusicOnStart = false) {
        coverage.AddObject(*game.Build(
            "SoundManager",
            [&](GameObject& o) {
                auto* m = o.AddComponent<SoundManager>();
                m->sounds = std::move(sounds);
                m->startMusic = "intro";
                m->playMusicOnStart = playMusicOnStart;
            },
            nullptr, false));
    }
    void Player(const std::string& soundName) {
        coverage.AddObject(*game.Build(
            "Player", [&](GameObject& o) { o.AddComponent<SoundPlay>()->soundName = soundName; },
            nullptr, false));
    }
    // The clip set on an AudioSource counts as a request as well, which lets a test ask for a clip
    // that no manager lists.
    void Source(const std::string& clip) {
        coverage.AddObject(*game.Build(
            "Source", [&](GameObject& o) { o.AddComponent<AudioSource>()->clip = clip; }, nullptr,
            false));
    }

    // Declared before coverage, so it is destroyed after it and the objects outlive the coverage
    // that was given them.
    test::TestRuntime game;
    SoundCoverage coverage;
};

TEST_F(SoundCoverageOfObjects, AClipIsPlayedWhenSomethingAsksForItAndAManagerListsIt) {
    Manager({"played", "listedOnly", "fromEvent", "intro", "tapByOther", "music"});
    Player("played");
    Source("notListed");
    coverage.AddController(*AnimController::Parse(Json::parse(R"({"format": 1, "clips": {
        "a": {"length": 1, "events": [{"time": 0.5, "call": "PlaySound", "string": "fromEvent"}]}}})"),
                                                  "anim/t.json"));

    using U = SoundCoverage::Unplayed;
    // Three clips pass: "played" through the SoundPlay, "fromEvent" through the animation and
    // "tapByOther" through the code. "intro" and "listedOnly" are listed but never asked for,
    // whereas "notListed" is asked for but not listed, hence the different reason.
    EXPECT_EQ(
        coverage.UnplayedOf(
            {"fromEvent", "intro", "listedOnly", "music", "notListed", "played", "tapByOther"}),
        (std::vector<U>{
            {"intro", "nothing plays it: no code, SoundPlay or animation event asks for it"},
            {"listedOnly", "nothing plays it: no code, SoundPlay or animation event asks for it"},
            {"notListed", "no SoundManager lists it in its sounds, so it is never found"},
        }))
        << "the start-up music counts only while it is switched on; the code asks for "
           "tapByOther; the \"music\" alias is left unplayed on purpose";
}

// The counterpart of the case above, where the same "intro" was reported: only the flag differs,
// and now nothing is left over.
TEST_F(SoundCoverageOfObjects, TheStartUpMusicCountsWhileItIsSwitchedOn) {
    Manager({"intro"}, true);
    EXPECT_TRUE(coverage.UnplayedOf({"intro"}).empty());
}

}  // namespace
}  // namespace wr
