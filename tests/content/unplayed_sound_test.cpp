/*
 * Checks that ContentCheck reports a sound clip that nothing asks for, and drops the report once
 * an animation event names the clip. The fixture lists both clips in the sound manager but lets a
 * component ask for one, so being in the library does not count as being played. Each test runs
 * the quick check on that folder and searches the problem lines for a piece of text.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/ContentCheck.h"
#include "game/GameCatalog.h"
#include "support/TempDir.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBlip = R"({"format": 1, "type": "effect",
  "voices": [{"wave": "sine", "freq": 880, "env": {"attack": 0.001, "decay": 0.05, "sustain": 0}}]})";

/// An assets folder of two clips, both in the main scene's library; a SoundPlay asks for one,
/// and a door's animation for `doorSound` when that is given.
class UnplayedSound : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component types named in Game.json have to be registered before a check reads the
        // scene.
        RegisterGameTypes();
        for (const char* dir : {"sounds", "scenes", "anim", "levels"})
            fs::create_directories(assets.Path() / dir);
        Write("sounds/heard.json", kBlip);
        Write("sounds/unheard.json", kBlip);
        Write("scenes/Game.json", R"({"format": 1, "objects": [
          {"name": "SoundManager", "components": [{"type": "SoundManager", "sounds": ["heard", "unheard"]}]},
          {"name": "Speaker", "components": [{"type": "SoundPlay", "soundName": "heard", "playOnAwake": true}]}]})");
    }
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(assets.Path() / file) << text;
    }
    std::vector<std::string> Problems() {
        ContentCheckOptions options;
        options.assetsDir = assets.Path();
        options.quick = true;
        return ContentCheck(options).Run().problems;
    }
    static bool Has(const std::vector<std::string>& problems, const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    }

    testing::TempDir assets;
};

TEST_F(UnplayedSound, IsAProblemNamingItsFile) {
    const std::vector<std::string> problems = Problems();
    EXPECT_TRUE(Has(problems, "sounds/unheard.json: nothing plays it"));
    // The folder is part of the search on purpose: "heard.json" alone would also be found inside
    // "unheard.json".
    EXPECT_FALSE(Has(problems, "sounds/heard.json"));
    // The code's own names need their clips too; this folder has none of them.
    EXPECT_TRUE(Has(problems, "the game's code plays 'tapByOther'"));
}

TEST_F(UnplayedSound, IsPlayedOnceAnAnimationEventAsksForIt) {
    // An event's string counts as a use and is checked as a name too: the first event clears
    // 'unheard', the second asks for a clip that is not there.
    Write("anim/door.json", R"({"format": 1, "clips": {
      "open": {"length": 1, "events": [{"time": 0, "call": "PlaySound", "string": "unheard"},
                                       {"time": 0, "call": "PlaySound", "string": "creak"}]}}})");
    const std::vector<std::string> problems = Problems();
    EXPECT_FALSE(Has(problems, "unheard.json"));
    EXPECT_TRUE(Has(problems, "anim/door.json: clip 'open': sound 'creak' does not exist"));
}

}  // namespace
}  // namespace wr
