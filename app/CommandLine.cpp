/*
 * Turns the command line into either one subcommand run or a GameOptions value for the game host.
 * RunCommandLine binds the options to local variables, lets the subcommand objects add themselves
 * to the same CLI::App, parses, and then takes the first branch that applies: notify, the exit for
 * missing assets, a devtools command, or the game itself. The exit code of the branch taken is
 * passed back to the caller.
 */
#include "app/CommandLine.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "app/NotifyCommand.h"
#include "devtools/ContentCommand.h"
#include "devtools/LevelCommands.h"
#include "devtools/OptionChecks.h"
#include "devtools/PicturesCommand.h"
#include "devtools/ScreenshotsCommand.h"
#include "game/GameHost.h"
#include "platform/audio/ClipCache.h"
#include "platform/core/AssetsLocator.h"
#include "platform/core/Log.h"
#include "platform/render/RasterCache.h"
#include "platform/services/EventLog.h"

namespace wr {

namespace {

constexpr int kUsageError = 2;
constexpr int kNoAssets = 1;

/// $XDG_DATA_HOME/wobbleroot, or ~/.local/share/wobbleroot.
std::filesystem::path DefaultDataDir() {
    // An empty variable counts as unset, hence the extra test of the first character.
    // XDG_DATA_HOME=/srv/data gives /srv/data/wobbleroot.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "wobbleroot";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wobbleroot";
    // With neither variable set, the folder depends on where the program was started.
    return std::filesystem::current_path() / "wobbleroot-data";
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    // Taken before parsing, so the start-up time logged at the end includes parsing and the search
    // for the assets. A steady clock keeps changes of the system time out of it.
    const auto started = std::chrono::steady_clock::now();
    CLI::App app{"Wobbleroot: tap the monsters, bring Junior home to Senior."};
    app.set_version_flag("--version", std::string("wobbleroot ") + WR_VERSION);

    // CLI11 holds references to the variables bound below and writes them during parse, so they
    // must stay alive until then. An option that is not given leaves its variable at the initial
    // value.
    GameOptions options;
    std::string dataDir;
    bool headless = false;
    bool verbose = false;
    app.add_option("--data-dir", dataDir,
                   "Folder of the saved progress (default: the XDG data folder)")
        ->check(OptionChecks::Path());
    app.add_flag("--headless", headless,
                 "No window and no sound device; a virtual clock running as fast as it can");
    app.add_option("--seconds", options.seconds,
                   "Stop a headless run after this many seconds of game time")
        ->check(OptionChecks::Number(0, std::numeric_limits<double>::max(), false));
    app.add_option("--seed", options.seed, "Seed of the game's random source")
        ->check(OptionChecks::Count(0, std::numeric_limits<uint64_t>::max()));
    // The match is exact and case sensitive: "tablet" passes, "Tablet" is a usage error.
    app.add_option("--device", options.device, "Pretend to be a phone or a tablet")
        ->check(CLI::IsMember({"phone", "tablet"}));
    app.add_option("--scene", options.startScene,
                   "Start with this scene instead of the game (test scenes)");
    std::string screenshot;
    app.add_option("--screenshot", screenshot,
                   "With --headless: save the last frame to this PNG file")
        ->check(OptionChecks::Path());
    std::string cacheDir;
    app.add_option("--cache-dir", cacheDir,
                   "Folder of the rasterised pictures and synthesised sounds kept between runs "
                   "(default: the XDG cache folder; \"none\" keeps none)")
        ->check(OptionChecks::Path());
    app.add_flag("--quit-when-ready", options.quitWhenReady,
                 "Exit as soon as the main menu has been drawn (start-up timing; with --verbose "
                 "the time is logged)");
    app.add_flag("--verbose", verbose, "Write debug lines to the log");
    std::string remoteConfig, collector;
    app.add_option("--remote-config", remoteConfig,
                   "HTTPS address of the remote configuration (default: assets/deployment.json)");
    app.add_option("--collector", collector,
                   "Base address of an OpenTelemetry collector for the analytics events "
                   "(default: assets/deployment.json)");
    app.add_flag("--offline", options.offline,
                 "No network at all: remote defaults, events in the local log only");
    // The file is looked for during parse, so a wrong path ends with the usage error before a
    // GameHost is made.
    app.add_option("--ca-file", options.caFile,
                   "Trust the certificates in this file instead of the system's")
        ->check(CLI::ExistingFile);
    app.add_option("address", options.launchAddress,
                   "A wobbleroot: address the desktop started the game with (logged only)")
        ->check(
            [](const std::string& a) {
                // A CLI11 check returns an empty string to accept a value and the error text to
                // refuse it. rfind from position 0 can only match at the start, so "wobbleroot:x"
                // passes and "my-wobbleroot:x" does not.
                return a.rfind("wobbleroot:", 0) == 0 ? std::string()
                                                      : std::string("not a wobbleroot: address");
            },
            "wobbleroot:ADDRESS");
    // Construct these before parse and keep them until the end: chosen() and Run() are called on
    // the same objects below.
    LevelCommands levelCommands(app);
    ContentCommand contentCommand(app);
    ScreenshotsCommand screenshotsCommand(app);
    NotifyCommand notifyCommand(app);
    PicturesCommand picturesCommand(app);

    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must come before the general one, or they would end with kUsageError.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Goes to std::cerr because the log is set up only after parsing, once --verbose is known.
        std::cerr << "wobbleroot: " << e.what() << "\nRun 'wobbleroot --help' for the options.\n";
        return kUsageError;
    }

    InitLog(verbose);
    // Before the assets are looked for: a reminder needs none of them.
    if (notifyCommand.chosen()) return notifyCommand.Run();
    const AssetsLocator assets = AssetsLocator::ForThisProcess();
    const std::optional<std::filesystem::path> assetsDir = assets.Find();
    if (!assetsDir) {
        spdlog::error("{}", assets.NotFoundMessage());
        return kNoAssets;
    }
    // Names the folders passed over, up to the one chosen: if that is the third candidate, two
    // debug lines appear.
    for (const std::filesystem::path& skipped : assets.candidates()) {
        if (skipped == *assetsDir) break;
        spdlog::debug("no assets in {}", skipped.string());
    }
    spdlog::info("assets: {}", assetsDir->string());
    options.assetsDir = *assetsDir;
    // The devtools commands come after the asset search, so without an assets folder they too end
    // with kNoAssets.
    if (levelCommands.chosen()) return levelCommands.Run();
    if (contentCommand.chosen()) return contentCommand.Run();
    if (screenshotsCommand.chosen()) return screenshotsCommand.Run();
    if (picturesCommand.chosen()) return picturesCommand.Run();
    options.headless = headless;
    options.screenshot = screenshot;
    // The count tells a given option from an absent one, so an absent one leaves the GameOptions
    // value untouched.
    if (app.count("--remote-config")) options.remoteConfigUrl = remoteConfig;
    if (app.count("--collector")) options.collectorUrl = collector;
    options.eventLogDir = EventLog::DefaultDir();
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    // "none" leaves both cache folders as GameOptions initialises them. Any other given folder
    // serves pictures and sounds alike.
    if (cacheDir != "none") {
        options.rasterCacheDir =
            cacheDir.empty() ? RasterCache::DefaultDir() : std::filesystem::path(cacheDir);
        options.soundCacheDir =
            cacheDir.empty() ? ClipCache::DefaultDir() : std::filesystem::path(cacheDir);
    }
    GameHost host(options);
    const int code = host.Run();
    // A run that failed logs no time, as it says nothing about a normal start.
    if (options.quitWhenReady && code == 0) {
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - started;
        spdlog::debug("main menu ready after {:.1f} ms, {} frames", elapsed.count(),
                      host.runtime().time().frameCount);
    }
    return code;
}

}  // namespace wr
