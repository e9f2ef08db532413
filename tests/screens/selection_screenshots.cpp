// Usage: selection_screenshots OUTPUT_DIR [WIDTH HEIGHT] [--story]
//
// Plays the road through the tale screen, two level lists and the tale 1 cartoon headless on
// the cut-down main scene of the selection tests, and captures:
//   tales_tale2_locked.png   the tale screen on tale 2, locked at 0/30
//   tales_tale2_open.png     the same page once 30 stars are earned
//   levels_tale1_stars.png   tale 1's level list with some stars
//   levels_tale2_page2.png   tale 2's level list on its second page
//   cartoon_caption.png      the tale 1 cartoon with a caption half typed
// With --story it goes on through the whole tale 1 cartoon, one story_NN.png every 1.5 s.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/RenderSystem.h"
#include "progress/Progress.h"
#include "screens/SelectionFixture.h"

namespace {

using wr::Progress;

bool Capture(wr::RenderSystem& render, const std::filesystem::path& dir, const char* name) {
    const bool ok = render.Screenshot(dir / name);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", (dir / name).string().c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const bool story = argc > 1 && std::string(argv[argc - 1]) == "--story";
    const int args = story ? argc - 1 : argc;
    if (args != 2 && args != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [WIDTH HEIGHT] [--story]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const int width = args == 4 ? std::atoi(argv[2]) : 1280;
    const int height = args == 4 ? std::atoi(argv[3]) : 720;

    wr::test::SelectionGame game(width, height);
    wr::RenderSystem* render = wr::RenderSystem::AddHeadless(game.game.runtime, width, height);
    if (!render || !game.Load()) return 1;
    bool ok = true;

    game.ShowTales();
    game.tales().BT_Right();
    game.RunFor(1.2);
    ok &= Capture(*render, dir, "tales_tale2_locked.png");

    for (int level = 1; level <= 10; ++level) Progress::SaveLevel(4, level, 1, {1, 1, 1}, 0, 0);
    game.tales().ManualUpdate();
    game.Frames(2);
    ok &= Capture(*render, dir, "tales_tale2_open.png");

    const int stars[][3] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}};
    for (int level = 1; level <= 6; ++level) {
        const int* s = stars[level - 1];
        Progress::SaveLevel(1, level, 1, {s[0], s[1], s[2]}, 0, 0);
    }
    game.tales().curToggle = 0;
    game.tales().BT_Stage(1);
    game.RunFor(1.8);
    ok &= Capture(*render, dir, "levels_tale1_stars.png");

    game.levels(1).BT_Back();
    game.RunFor(1.5);
    game.tales().curToggle = 1;
    Progress::SaveLevel(2, 1, 1, {1, 1, 1}, 0, 0);
    game.tales().BT_Stage(2);
    game.RunFor(1.5);
    game.levels(2).BT_Right();
    game.RunFor(1.5);
    ok &= Capture(*render, dir, "levels_tale2_page2.png");

    game.levels(2).BT_Back();
    game.RunFor(1.5);
    game.tales().curToggle = 0;
    Progress::Clear();
    game.tales().BT_Stage(1);
    game.RunFor(0.55 + 2.6);  // the curtain, then 2 s into the story: the first caption half typed
    ok &= Capture(*render, dir, "cartoon_caption.png");
    for (int shot = 2; story && shot <= 19; ++shot) {
        game.RunFor(1.5);
        char name[32];
        std::snprintf(name, sizeof name, "story_%02d.png", shot);
        ok &= Capture(*render, dir, name);
    }
    return ok ? 0 : 1;
}
