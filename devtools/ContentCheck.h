#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "devtools/DesignProbe.h"
#include "devtools/DesignRules.h"
#include "devtools/FrameRateCheck.h"
#include "devtools/SoundCoverage.h"
#include "platform/core/Resources.h"

namespace wr {

class Scene;

/// The frame rates the check replays each solution at besides 60 Hz: slow, fast, and steady
/// but jittered frames (three of kFairPlayFrameRates).
inline constexpr FrameRate kContentFrameRates[] = {{30, 0}, {144, 0}, {60, 0.5}};

struct ContentCheckOptions {
    std::filesystem::path assetsDir = DefaultAssetsDir();
    /// Simulations at once for the solver; 0 takes the hardware threads.
    int threads = 0;
    /// Skip the solver: the replays alone show each level can be won.
    bool quick = false;
    /// The solver's budget per level; a level whose search runs out of it without a
    /// three-star win is reported as such.
    long long maxSimulations = 4000;
    /// Also measure how each level plays and judge it by the design rules (DesignPass); its
    /// attempts run on `threads` too.
    bool design = false;
    DesignProbeOptions designProbe;
    /// With `design`: the folder each tale's difficulty curve is drawn into; empty draws none.
    std::filesystem::path curveDir;
    /// Check only this level file (its replay in "solutions/" beside it) and nothing else.
    std::filesystem::path levelFile;
};

/// One level's line of the report.
struct LevelContentLine {
    std::string level;
    /// From the replay, or from the solver when it ran: fewest pops it found.
    int minimumPops = -1;
    int allowance = 0;
    bool hasCookie = false;
    /// The replay won with the level's best star count; the solver found a three-star win
    /// (or, with `quick`, the replay earned three stars).
    bool replayWon = false;
    int replayStars = 0;
    bool threeStars = false;
    bool solved = false;
    double solveSeconds = 0;
};

/// What the whole check found.
struct ContentReport {
    std::vector<LevelContentLine> levels;
    /// With the design pass: each level's figures, and the tale rules broken.
    std::vector<DesignLevel> design;
    std::vector<DesignBreach> taleBreaches;
    /// Every broken rule, one line each, naming the file.
    std::vector<std::string> problems;
    /// Facts worth a line that break no rule: the tales still to come, the languages line.
    std::vector<std::string> notes;
    bool ok() const { return problems.empty(); }
};

/// The content check of the shipped assets:
///
/// - every level (assets/levels/*.json) and scene (assets/scenes/*.json) builds without error,
///   and every level keeps the level rules (LevelRules);
/// - every animation controller (assets/anim/*.json), text file (assets/text/*.json), sound
///   description (assets/sounds/*.json, through the synthesiser's library) and prefab loads;
/// - every name those scenes and prefabs give exists: sprites (SpriteRenderer, Image and the
///   animations' sprite keys) as assets/art/NAME.svg, animation controllers, sound clips
///   (SoundPlay, AudioSource, SoundManager, the animations' sound events and the code's own
///   names) and localised text ids (LocalisedText);
/// - every event of an object's animation is answered by a component of that object;
/// - every sound clip can be played (SoundCoverage);
/// - no level asks for a move before the player can see it (OpeningCheck);
/// - every hint card is seen whole, off the HUD, at the usual window sizes (HintCardCheck);
/// - every level has its replay in assets/levels/solutions/ and it wins with the most stars
///   the level offers (three with a cookie, two without), and plays the same at each of
///   kContentFrameRates (FrameRateCheck);
/// - unless `quick`, the solver finds a win of every level and, with a cookie, a three-star one;
/// - no tale can be played while it lacks levels (CheckTaleContent); the tales still to come
///   are a note;
/// - the texts of every offered language (LanguageCheck): its counts are a note.
/// - with `design`, every level and tale keeps the design rules (DesignPass).
///
/// Runs on the calling thread (the solver spreads its simulations over `threads`).
class ContentCheck {
  public:
    explicit ContentCheck(ContentCheckOptions options = {});

    ContentReport Run();

    /// The names a built scene gives that do not exist, one "object 'A/B': sprite 'x' does
    /// not exist" line each, and the animation events its objects do not answer. Reads the
    /// localisation's ids and the clip names on first use.
    std::vector<std::string> MissingNames(const Scene& scene);

  private:
    void LoadNames(std::vector<std::string>* problems);
    void CheckResources(ContentReport& report);
    void CheckScenes(ContentReport& report);
    /// The names the code asks for exist, and every clip can be played; after everything else,
    /// which feeds `sounds_`.
    void CheckSounds(ContentReport& report);
    /// CheckTaleContent on the assets' scenes.
    void CheckTales(ContentReport& report);
    /// MissingNames of `scene`, built from `file`, into the report; counts its sounds.
    void Survey(const Scene& scene, const std::filesystem::path& file, ContentReport& report);
    void CheckLevel(const std::filesystem::path& file, ContentReport& report);
    bool SpriteExists(const std::string& name) const;
    /// The design pass's options: the check's assets and threads.
    DesignProbeOptions DesignOptions() const;

    ContentCheckOptions options_;
    bool namesLoaded_ = false;
    std::set<std::string> textIds_;
    std::set<std::string> clipNames_;
    SoundCoverage sounds_;
};

}  // namespace wr
