#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace wr {

struct ScreenTourOptions {
    std::filesystem::path outputDir;
    int width = 1280;
    int height = 720;
    /// A language code ("DE", "ZH_CN") the game is played in, as if chosen on the settings
    /// screen; each picture's name then ends in "_" and the code. Empty: the device's language
    /// (English headless).
    std::string language;
};

/// Plays the game headless from the preloader on an empty store, the way a player goes, and
/// saves a picture of every screen on the road as a PNG in the output folder: the preloader,
/// the main menu and its dialogs, the tale screen locked and open, two level lists, the
/// cartoon with a caption half typed, a level's HUD, pause, the skip dialog, the Alarmy zoom,
/// the win screen with three stars and with one star and its offer, the award pop-up, the
/// awards list, the rate prompt, the settings, the credits, the developer menu and its display
/// panel. Where the road depends on chance or on an ad service
/// (the rate prompt's timer, a ready video), the tour opens the screen itself.
///
/// Prints one line per picture ("wrote PATH" or "FAILED PATH"); returns the exit code: 0 when
/// every picture was saved.
int RunScreenTour(const ScreenTourOptions& options, std::ostream& out);

}  // namespace wr
