/*
 * Runs the Preloader and PreloaderScript components headless in a MainSceneGame and checks the
 * resolution they ask for, the years in the legal text and the message line shown while the main
 * scene loads. The resolution tests only create the component and read what a recording display
 * was asked for. The message tests share a fixture that wires the script by hand to two bare
 * objects, then steps frames and reads the line back against real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "flow/MainSceneFixture.h"
#include "flow/Preloader.h"
#include "flow/PreloaderScript.h"
#include "platform/render/RecordedResolution.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace wr {
namespace {

// --- Resolution ----------------------------------------------------------------------------------

struct ResolutionCase {
    // The screen size the device reports before the component exists.
    int screenWidth, screenHeight;
    // The size handed to the recording display, which can be turned against the screen's, as in
    // the last case.
    float nativeWidth, nativeHeight;
    // The size the one request must carry.
    int width, height;
};

class PreloaderResolution : public ::testing::TestWithParam<ResolutionCase> {};

// No frame is stepped here: adding the component to an active object is enough for the request to
// be made.
TEST_P(PreloaderResolution, LargeScreensRenderAt1920Or1280OverTheNativeWidth) {
    const ResolutionCase c = GetParam();
    test::MainSceneGame game;
    Runtime& rt = game.game.runtime;
    rt.device().screenWidth = c.screenWidth;
    rt.device().screenHeight = c.screenHeight;
    // The display must be in place, and the screen size set, before the component is added,
    // because the request is made during AddComponent.
    auto* display =
        rt.AddSystem<RecordedResolution>(Vec2{c.nativeWidth, c.nativeHeight}, &rt.device());
    rt.scenes().CreateScene("Preloader").CreateObject("Preloader")->AddComponent<Preloader>();
    ASSERT_EQ(display->requests.size(), 1u);
    EXPECT_EQ(display->requests[0], (RecordedResolution::Request{c.width, c.height, true}));
    // The recorder was given the device, and a request changes the size the device reports from
    // then on.
    EXPECT_EQ(rt.device().screenWidth, c.width);
}

// A width above 1920 becomes 1920, one above 1280 becomes 1280, and the height keeps the ratio:
// 2400x1080 is scaled by 1920/2400 = 0.8, which gives 864. Exactly 1920, exactly 1280 and anything
// smaller stay as they are. With 1281 the height comes to 720 * 1280 / 1281 = 719.4, so 719 is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Preloader, PreloaderResolution,
    ::testing::Values(ResolutionCase{2400, 1080, 2400, 1080, 1920, 864},
                      ResolutionCase{1600, 720, 1600, 720, 1280, 576},
                      ResolutionCase{1920, 1080, 1920, 1080, 1920, 1080},
                      ResolutionCase{1280, 720, 1280, 720, 1280, 720},
                      ResolutionCase{3840, 2160, 3840, 2160, 1920, 1080},
                      ResolutionCase{1281, 720, 1281, 720, 1280, 719},
                      ResolutionCase{800, 480, 800, 480, 800, 480},
                      // The larger side decides, whichever way the screen is held.
                      ResolutionCase{1080, 2400, 2400, 1080, 1920, 864}));

// No display is added by the test, yet one is found afterwards. The scale is 1920/2560 = 0.75, and
// 1440 * 0.75 = 1080.
TEST(Preloader, AHeadlessGameRecordsTheResolutionAgainstItsOwnScreen) {
    test::MainSceneGame game;
    Runtime& rt = game.game.runtime;
    rt.device().screenWidth = 2560;
    rt.device().screenHeight = 1440;
    rt.scenes().CreateScene("Preloader").CreateObject("Preloader")->AddComponent<Preloader>();
    auto* display = rt.GetSystem<RecordedResolution>();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->requests, (std::vector<RecordedResolution::Request>{{1920, 1080, true}}));
}

// --- Legal notice --------------------------------------------------------------------------------

TEST(Preloader, TheLegalNoticeRunsFrom2010ToTheCurrentYear) {
    test::MainSceneGame game;
    using namespace std::chrono;
    // The clock is set before the component runs. A day in mid-June keeps the year the same in
    // every time zone.
    game.game.clock.SetNow(sys_days{year{2031} / 6 / 15});
    Scene& scene = game.game.runtime.scenes().CreateScene("Preloader");
    GameObject* legal = scene.CreateObject("Legal");
    auto* text = legal->AddComponent<Text>();
    GameObject* o = scene.CreateObject("Preloader");
    // The object is off while the component is added, so its start-up code finds the text field
    // already filled in.
    o->SetActive(false);
    o->AddComponent<Preloader>()->text = text;
    o->SetActive(true);
    game.Frames(1);
    // The range is spelled out here so that the test does not rest on LegalNotice alone, which the
    // next check uses for the whole text.
    EXPECT_NE(text->text.find("2010\u20132031"), std::string::npos) << text->text;
    EXPECT_EQ(text->text, Preloader::LegalNotice(2031));
}

// --- Messages ------------------------------------------------------------------------------------

class PreloaderMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime& rt = game.game.runtime;
        // A main scene that loads at once, so the first look after 0.5 s finds it done.
        rt.scenes().RegisterBuilder("Game", [](Scene&) {});
        Scene& scene = rt.scenes().CreateScene("Preloader");
        dots = scene.CreateObject("Dots");
        // Both objects start switched off, so when one is seen on, the script has done it.
        dots->SetActive(false);
        loading = scene.CreateObject("Loading");
        text = loading->AddComponent<Text>();
        loading->SetActive(false);
        GameObject* o = scene.CreateObject("Script");
        // Switched off until both fields are wired, for the same reason as in the legal notice
        // test.
        o->SetActive(false);
        auto* script = o->AddComponent<PreloaderScript>();
        script->dots = dots;
        script->loading = loading;
        o->SetActive(true);
        game.Frames(1);  // the scene starts
        // Times in the tests count from here, after the first frame, and not from the creation of
        // the game.
        start = game.realTime();
    }
    /// The message line `seconds` of real time after the scene started.
    std::string At(double seconds) {
        while (game.realTime() < start + seconds - 1e-9) game.Frames(1);
        // A hidden line reads "(off)" so that it can be told from a visible line with empty text,
        // which is a state of its own in the expected sequence.
        return loading->activeSelf() ? text->text : "(off)";
    }

    test::MainSceneGame game;
    GameObject* dots = nullptr;
    GameObject* loading = nullptr;
    Text* text = nullptr;
    double start = 0;
};

// The loading message is up by 0.15 s, the line goes blank at 0.6 s, the first message follows at
// 1.6 s and the others one second apart. The nine messages end near 10.6 s, so watching for 14 s
// also shows that nothing comes after the last blank.
TEST_F(PreloaderMessages, ALoadDoneWithinHalfASecondBlanksTheLineAt06AndCyclesTheMessages) {
    EXPECT_EQ(At(0.05), "(off)");
    EXPECT_EQ(At(0.15), PreloaderScript::kLoadingMessage);
    EXPECT_TRUE(game.game.runtime.scenes().GetSceneByName("Game")) << "loaded on top";
    EXPECT_FALSE(dots->activeSelf());
    // Every change of the line from now on, with the time it was seen first.
    std::vector<std::pair<std::string, double>> shown{{At(0.55), 0.55}};
    while (game.realTime() < start + 14) {
        // Asks for one frame more each time, so a line that is up for a single frame would still
        // be noticed.
        const std::string line = At(game.realTime() - start + 1.0 / 60);
        if (line != shown.back().first) shown.push_back({line, game.realTime() - start});
    }
    const std::vector<std::string> expected{PreloaderScript::kLoadingMessage,
                                            "",
                                            "Caching graphics..",
                                            "Generating landscapes..",
                                            "Searching monsters..",
                                            "Creating levels..",
                                            "Creating the game mood..",
                                            "Drinking a coffee..",
                                            "Almost loaded..",
                                            "A few moments, please..",
                                            "Almost done..",
                                            ""};
    // Must stop the test on a mismatch, since the loops below index both lists together.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shown[i].first, expected[i]) << i;
    EXPECT_TRUE(dots->activeSelf());
    // A frame of 1/60 s rounds each wait up.
    constexpr double kFrame = 1.0 / 60;
    EXPECT_NEAR(shown[1].second, 0.6, 2 * kFrame) << "blank at 0.6 s";
    EXPECT_NEAR(shown[2].second, 1.6, 3 * kFrame) << "the first message a second later";
    for (size_t i = 3; i < shown.size(); ++i) {
        // A wait may end late by the rounding to frames but not early, hence the tight lower bound
        // and the looser upper one.
        EXPECT_GE(shown[i].second - shown[i - 1].second, 1 - 1e-9) << expected[i - 1];
        EXPECT_LE(shown[i].second - shown[i - 1].second, 1 + 2 * kFrame) << expected[i - 1];
    }
}

TEST_F(PreloaderMessages, TheMessagesGoOnWhileTheGameIsFrozen) {
    game.game.runtime.SetTimeScale(0);
    // 2.1 s falls in the middle of the first message, which runs from about 1.6 s to 2.6 s. Waits
    // on scaled time would not have ended at scale 0.
    EXPECT_EQ(At(2.1), "Caching graphics..");
}

}  // namespace
}  // namespace wr
