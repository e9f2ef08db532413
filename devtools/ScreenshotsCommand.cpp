/*
 * Binds the options of one subcommand to fields of the object, which CLI11 fills while it parses,
 * and then hands them to RunScreenTour. The object must stay in place until parsing is done,
 * because CLI11 keeps references to those fields.
 */
#include "devtools/ScreenshotsCommand.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "devtools/OptionChecks.h"
#include "i18n/LocalisationManager.h"

namespace wr {

ScreenshotsCommand::ScreenshotsCommand(CLI::App& app) {
    command_ = app.add_subcommand(
        "screenshots", "Play the game headless through every screen and save a picture of each");
    command_->add_option("dir", options_.outputDir, "Folder for the PNG files")
        ->required()
        ->check(OptionChecks::Path());
    command_->add_option("--size", size_, "Screen size in pixels (W H; default 1280 720)")
        ->expected(2)
        ->check(OptionChecks::Count(200, 8192));
    // The accepted codes come from LocalisationManager, so a language added there is accepted here
    // too; the list in the help text is written by hand.
    std::vector<std::string> codes;
    for (int i = 0; i < LocalisationManager::kLanguageCount; ++i)
        codes.emplace_back(
            LocalisationManager::Code(static_cast<LocalisationManager::Language>(i)));
    command_
        ->add_option("--lang", options_.language,
                     "Play in this language (EN, FR, IT, DE, ES, RU, VI, TR, PT, ZH_CN, JA, KO); "
                     "the pictures' names end in _CODE")
        ->check(CLI::IsMember(codes));
}

bool ScreenshotsCommand::chosen() const {
    return command_->parsed();
}

int ScreenshotsCommand::Run() {
    return Run(std::cout);
}

int ScreenshotsCommand::Run(std::ostream& out) {
    // Without --size the vector stays empty and the 1280 by 720 of ScreenTourOptions stands.
    if (size_.size() == 2) {
        options_.width = size_[0];
        options_.height = size_[1];
    }
    return RunScreenTour(options_, out);
}

}  // namespace wr
