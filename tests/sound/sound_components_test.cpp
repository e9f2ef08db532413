/*
 * Checks two small components that drive the sound manager: one plays a named sound at its start
 * or on request, the other is a button that steps through the mute states. Both fixtures create a
 * manager and run a frame first, so that its stored switches are applied before the component
 * acts. Played sounds are then read from the manager's channel lists, while the button is judged
 * by its active icons, the stored keys and the mute flags. The random choices are tested through
 * plain functions that take the draw as an argument.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "audio/SoundButton.h"
#include "audio/SoundPlay.h"
#include "sound/SoundScene.h"

namespace wr {
namespace {

using test::Clips;

class SoundPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manager = &scene.Manager();
        scene.Frames(1);
    }
    /// A SoundPlay made as a scene would make it; it starts with the next frame.
    SoundPlay& Player(const std::string& soundName, bool playOnAwake, bool loop) {
        // The object stays inactive until the fields are set, so that the component does not wake
        // with an empty name and default flags.
        GameObject* o = scene.main->CreateObject("Player");
        o->SetActive(false);
        auto* player = o->AddComponent<SoundPlay>();
        player->soundName = soundName;
        player->playOnAwake = playOnAwake;
        player->loop = loop;
        o->SetActive(true);
        return *player;
    }

    test::SoundScene scene;
    SoundManager* manager = nullptr;
};

// One start situation, with `plays` as the expected outcome. A sound needs both playOnAwake and a
// name that is not empty, and `loop` is only passed on to the source.
struct StartCase {
    const char* soundName;
    bool playOnAwake;
    bool loop;
    bool plays;
};

class SoundPlayStart : public SoundPlayTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SoundPlayStart, PlaysItsSoundWhenTheObjectStarts) {
    const StartCase c = GetParam();
    Player(c.soundName, c.playOnAwake, c.loop);
    EXPECT_TRUE(manager->soundClips_ch1.empty()) << "not before the first frame";
    scene.Frames(1);
    // The silent cases end here, because the checks below read the first entry of the list.
    if (!c.plays) {
        EXPECT_TRUE(manager->soundClips_ch1.empty());
        return;
    }
    ASSERT_EQ(Clips(manager->soundClips_ch1), std::vector<std::string>{c.soundName});
    SoundCell* cell = manager->soundClips_ch1[0];
    EXPECT_EQ(cell->source()->loop, c.loop);
    EXPECT_EQ(cell->ID, "sound");
    EXPECT_EQ(cell->source()->volume, 1);
    EXPECT_EQ(cell->gameObject().WorldPosition(), (Vec2{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(SoundPlay, SoundPlayStart,
                         ::testing::Values(StartCase{"portal_loop", true, true, true},
                                           StartCase{"cookie", true, false, true},
                                           StartCase{"cookie", false, true, false},
                                           StartCase{"", true, true, false}));

TEST_F(SoundPlayTest, PlaySoundPlaysTheNameOrElseItsOwnSoundWithoutLoop) {
    // The player itself is set to loop and not to play at its start. So the four entries come from
    // the calls alone, and none of them may take over the loop setting.
    SoundPlay& player = Player("portal_loop", false, true);
    scene.Frames(1);
    player.PlaySound("cookie");
    player.PlaySound("");
    // An animation event without an argument names no sound either.
    player.gameObject().SendOperation("PlaySound", OperationArg::None());
    player.gameObject().SendOperation("PlaySound", OperationArg::String("elevator"));
    EXPECT_EQ(Clips(manager->soundClips_ch1),
              (std::vector<std::string>{"cookie", "portal_loop", "portal_loop", "elevator"}));
    for (SoundCell* cell : manager->soundClips_ch1) EXPECT_FALSE(cell->source()->loop);
}

// Draws 0 to 33 give 1, which is 34 values, 34 to 66 give 2 and 67 to 99 give 3, with 33 values
// each. The edges are checked separately because the counts alone would not show a swapped range.
TEST(SoundPlayVariants, RndSplitsTheHundredDrawsIntoThirds) {
    std::map<int, int> counts;
    for (int r = 0; r < 100; ++r) ++counts[SoundPlay::RndVariant(r)];
    EXPECT_EQ(counts, (std::map<int, int>{{1, 34}, {2, 33}, {3, 33}}));
    EXPECT_EQ(SoundPlay::RndVariant(33), 1);
    EXPECT_EQ(SoundPlay::RndVariant(34), 2);
    EXPECT_EQ(SoundPlay::RndVariant(66), 2);
    EXPECT_EQ(SoundPlay::RndVariant(67), 3);
}

// The draws split into 0-15 for 1, 16-33 for 6, 34-45 for 3, 46-60 for 4, 61-75 for 5 and 76-99
// for 6 again. Variant 6 therefore gets 18 + 24 = 42 draws of the hundred.
TEST(SoundPlayVariants, Rnd2NeverPicksTwoAndSixIsMostFrequent) {
    std::map<int, int> counts;
    for (int r = 0; r < 100; ++r) ++counts[SoundPlay::Rnd2Variant(r)];
    EXPECT_EQ(counts, (std::map<int, int>{{1, 16}, {3, 12}, {4, 15}, {5, 15}, {6, 42}}));
    const std::array<std::pair<int, int>, 10> edges{
        {{0, 1}, {15, 1}, {16, 6}, {33, 6}, {34, 3}, {45, 3}, {46, 4}, {61, 5}, {75, 5}, {76, 6}}};
    for (auto [r, variant] : edges) EXPECT_EQ(SoundPlay::Rnd2Variant(r), variant) << r;
}

TEST_F(SoundPlayTest, RandomVariantsAppendTheDigitToTheName) {
    SoundPlay& player = Player("", false, false);
    scene.Frames(1);
    // No frame runs in the loop, so the entries pile up and can be checked together. The second
    // method can also pick 4 and 5, but the test library has no candy_4 or candy_5, so those calls
    // leave no entry.
    for (int i = 0; i < 30; ++i) {
        player.PlaySoundRnd("candy_");
        player.PlaySoundRnd2("candy_");
    }
    ASSERT_FALSE(manager->soundClips_ch1.empty());
    for (const std::string& clip : Clips(manager->soundClips_ch1))
        EXPECT_TRUE(clip == "candy_1" || clip == "candy_2" || clip == "candy_3" ||
                    clip == "candy_6")
            << clip;
}

// Leaves the button's object inactive with its icons attached, so that each test decides when it
// is switched on and refreshed for the first time.
class SoundButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manager = &scene.Manager();
        scene.Frames(1);
        GameObject* o = scene.main->CreateObject("SoundToggle");
        o->SetActive(false);
        button = o->AddComponent<SoundButton>();
        // Each pair holds the address of an icon field, so the loop can both create the child
        // object and store it in the button.
        for (auto [icon, name] :
             {std::pair{&button->iconMusic, "iconMusic"},
              std::pair{&button->iconSound, "iconSound"}, std::pair{&button->iconMute, "iconMute"}})
            *icon = scene.game.runtime.CreateObject(name, o);
    }
    /// Which icons are on: "music", "sound", "mute" joined by "+".
    std::string Shown() const {
        std::string shown;
        for (auto [icon, name] :
             {std::pair{button->iconMusic, "music"}, std::pair{button->iconSound, "sound"},
              std::pair{button->iconMute, "mute"}})
            if (icon->activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
        return shown;
    }

    test::SoundScene scene;
    SoundManager* manager = nullptr;
    SoundButton* button = nullptr;
};

TEST_F(SoundButtonTest, ThreeClicksCycleBackToAllOnStoringEachStep) {
    button->gameObject().SetActive(true);
    EXPECT_EQ(Shown(), "music") << "refreshed when switched on";
    struct Step {
        const char* shown;
        int music, sfx;
        size_t clicksHeard;
    };
    // A stored 1 means muted. From everything on, the clicks mute the music, then the effects too,
    // then switch both back on. The icons "music", "sound" and "mute" stand for all on, effects
    // only and nothing.
    const Step steps[] = {{"sound", 1, 0, 1}, {"mute", 1, 1, 0}, {"music", 0, 0, 1}};
    for (const Step& step : steps) {
        // Emptying the lists first makes the channel size count only the coming click. The switch
        // is changed before the click sounds: the muting click leaves 0 entries, and the one that
        // turns the effects back on leaves 1.
        manager->ClearSounds();
        button->BT_Click();
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(scene.store().GetInt("music"), step.music) << step.shown;
        EXPECT_EQ(scene.store().GetInt("sfx"), step.sfx) << step.shown;
        EXPECT_EQ(manager->musicMute, step.music == 1) << step.shown;
        EXPECT_EQ(manager->sfxMute, step.sfx == 1) << step.shown;
        EXPECT_EQ(manager->soundClips_ch3.size(), step.clicksHeard)
            << step.shown << ": the click that mutes the effects is silent";
    }
}

struct Icon {
    bool musicMute, sfxMute;
    const char* shown;
};

class SoundButtonRefresh : public SoundButtonTest, public ::testing::WithParamInterface<Icon> {};

TEST_P(SoundButtonRefresh, ManualUpdateShowsTheIconOfTheSwitches) {
    button->gameObject().SetActive(true);
    // After this call and the next line two icons are on, so a refresh that only switches icons on
    // and never off would fail.
    button->SetMute(1);
    button->iconMusic->SetActive(true);  // a mixed-up look the refresh must sort out
    manager->musicMute = GetParam().musicMute;
    manager->sfxMute = GetParam().sfxMute;
    button->ManualUpdate();
    EXPECT_EQ(Shown(), GetParam().shown);
}

// The last row, effects muted with music on, is not reached by the three clicks of the cycle, and
// it is the one state that shows two icons.
INSTANTIATE_TEST_SUITE_P(SoundButton, SoundButtonRefresh,
                         ::testing::Values(Icon{false, false, "music"}, Icon{true, false, "sound"},
                                           Icon{true, true, "mute"},
                                           Icon{false, true, "music+sound"}));

TEST_F(SoundButtonTest, SetMuteShowsExactlyOneIconOfAKnownType) {
    button->gameObject().SetActive(true);
    const std::pair<int, const char*> types[] = {{0, "mute"}, {1, "sound"}, {2, "music"}};
    for (auto [type, shown] : types) {
        button->SetMute(type);
        EXPECT_EQ(Shown(), shown);
    }
    // The known types end with 2, so "music" is showing when the unknown numbers arrive, and it
    // must still be the only icon after each of them.
    for (int unknown : {-1, 3, 99}) {
        button->SetMute(unknown);
        EXPECT_EQ(Shown(), "music") << unknown;
    }
}

TEST_F(SoundButtonTest, TheButtonIsWiredByName) {
    button->gameObject().SetActive(true);
    // The operations are found by their names as strings, so renaming a method would still compile
    // and only fail at run time. The returned 1 guards against that.
    EXPECT_EQ(button->gameObject().SendOperation("BT_Click", OperationArg::None()), 1);
    EXPECT_TRUE(manager->musicMute);
    EXPECT_EQ(button->gameObject().SendOperation("SetMute", OperationArg::Int(0)), 1);
    EXPECT_EQ(Shown(), "mute");
}

}  // namespace
}  // namespace wr
