/*
 * Adds the "pictures" subcommand and carries it out: Run makes the output folder, starts a
 * GameDriver, waits until the main menu is up, then hands the stages and folder to the scene's
 * Screenshoter and polls until its walk ends. Each stage of this has to succeed before the next
 * begins, and a failure is written to the stream and returned as 1.
 */
#include "devtools/PicturesCommand.h"

#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>

#include "devtools/GameDriver.h"
#include "devtools/Screenshoter.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace wr {

namespace {
constexpr double kStartLimitSeconds = 60;  ///< real time on the virtual clock
constexpr double kSecondsPerLevel = 10;    ///< real time: the walk's wait and the loading
constexpr int kMostLevelsOfAStage = 30;
}  // namespace

PicturesCommand::PicturesCommand(CLI::App& app) {
    // The options are bound to dir_, stages_ and size_ themselves, which parsing fills later, so
    // this object must stay alive and in place until then. An option left out keeps its member's
    // initial value.
    command_ = app.add_subcommand(
        "pictures", "Play the levels of some stages headless and save a picture of each");
    command_->add_option("dir", dir_, "Folder for the PNG files")->required();
    command_->add_option("--stages", stages_, "First and last stage (default 4 5)")
        ->expected(2)
        ->check(CLI::Range(1, 5));
    command_->add_option("--size", size_, "Screen size in pixels (W H; default 1280 720)")
        ->expected(2)
        ->check(CLI::Range(200, 8192));
}

bool PicturesCommand::chosen() const {
    return command_->parsed();
}

int PicturesCommand::Run() {
    return Run(std::cout);
}

int PicturesCommand::Run(std::ostream& out) {
    std::error_code error;
    std::filesystem::create_directories(dir_, error);
    // create_directories also returns false for a folder that already exists, so its result is
    // ignored and the folder itself is checked.
    if (error || !std::filesystem::is_directory(dir_)) {
        out << "FAILED: cannot make the folder " << dir_.string() << "\n";
        return 1;
    }
    GameDriverOptions options;
    options.width = size_[0];
    options.height = size_[1];
    GameDriver game(options);
    Screenshoter* shooter = nullptr;
    const bool ready =
        game.Start() && game.RunUntil(
                            [&] {
                                GameObject* object = game.Find("Screenshoter");
                                shooter = object ? object->GetComponent<Screenshoter>() : nullptr;
                                // The order matters: instance is tested before mainMenu is read
                                // through it. Waiting for the Preloader scene to go keeps the walk
                                // from starting during startup.
                                return shooter && MenuManager::instance &&
                                       MenuManager::instance->mainMenu->onScene &&
                                       !game.runtime().scenes().GetSceneByName("Preloader");
                            },
                            kStartLimitSeconds);
    if (!ready) {
        out << "FAILED: the main scene with its Screenshoter did not come up\n";
        return 1;
    }
    shooter->folder = dir_.string();
    // Either order is accepted: "--stages 5 4" walks 4 to 5, which also keeps the stage count
    // below positive.
    shooter->firstStage = std::min(stages_[0], stages_[1]);
    shooter->lastStage = std::max(stages_[0], stages_[1]);
    shooter->Screenshot();
    const int stages = shooter->lastStage - shooter->firstStage + 1;
    // For stages 4 to 5 the limit is 2 × 30 × 10 = 600 s; a walk that finishes earlier ends the
    // wait as soon as walking() is false.
    const bool ended = game.RunUntil([&] { return !shooter->walking(); },
                                     stages * kMostLevelsOfAStage * kSecondsPerLevel);
    out << (ended ? "walked" : "FAILED: the walk did not end, after") << " stages "
        << shooter->firstStage << " to " << shooter->lastStage << " into " << dir_.string() << "\n";
    return ended ? 0 : 1;
}

}  // namespace wr
