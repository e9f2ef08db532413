/*
 * Checks the game's content by building it in headless games and playing its levels, and writes
 * what it finds into one ContentReport. Run goes through resources, scenes, levels, sounds, tales
 * and languages, or through a single level when a file is given. The sets of known text ids and
 * clip names are filled once and serve the checks that look for missing names. On the way, the
 * checks gather in sounds_ which sounds the animations and objects can play, so the sound check
 * has to come after them. Errors in a content file are mostly caught file by file, so that one
 * broken file does not hide the others.
 */
#include "devtools/ContentCheck.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "audio/SoundPlay.h"
#include "devtools/DesignPass.h"
#include "devtools/FrameRateCheck.h"
#include "devtools/HintCardCheck.h"
#include "devtools/LanguageCheck.h"
#include "devtools/LevelRules.h"
#include "devtools/LevelRunner.h"
#include "devtools/OpeningCheck.h"
#include "devtools/QuietLog.h"
#include "devtools/Replay.h"
#include "devtools/Solver.h"
#include "devtools/SoundCoverage.h"
#include "devtools/TaleContentCheck.h"
#include "game/GameHost.h"
#include "i18n/LocalisedText.h"
#include "level/Cookie.h"
#include "platform/anim/AnimController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace wr {

namespace fs = std::filesystem;

namespace {

/// The "*.json" files of a folder whose stem starts with `prefix`, sorted by name so the
/// report reads in a stable order (Level_1_2 before Level_1_10).
std::vector<fs::path> JsonFiles(const fs::path& dir, const std::string& prefix = "") {
    // A folder that does not exist gives an empty list and no error, so a caller for whom that is
    // a problem has to test for it, as Run does for the levels.
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& p = entry.path();
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix; the empty default accepts any name.
        if (entry.is_regular_file() && p.extension() == ".json" &&
            p.stem().string().rfind(prefix, 0) == 0)
            files.push_back(p);
    }
    // Natural order: runs of digits compare as numbers.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        // Walks both names together, comparing character by character until both stand at a digit.
        // For Level_1_2 and Level_1_10 the walk is level up to the last numbers, and 2 < 10
        // decides.
        const std::string x = a.stem().string(), y = b.stem().string();
        size_t i = 0, j = 0;
        while (i < x.size() && j < y.size()) {
            if (std::isdigit(static_cast<unsigned char>(x[i])) &&
                std::isdigit(static_cast<unsigned char>(y[j]))) {
                size_t ie = i, je = j;
                while (ie < x.size() && std::isdigit(static_cast<unsigned char>(x[ie]))) ++ie;
                while (je < y.size() && std::isdigit(static_cast<unsigned char>(y[je]))) ++je;
                // The whole run is read as one number, so it must fit a long long, or std::stoll
                // throws.
                const long long nx = std::stoll(x.substr(i, ie - i)),
                                ny = std::stoll(y.substr(j, je - j));
                if (nx != ny) return nx < ny;
                // Equal numbers are skipped as a whole even when their runs differ in length, as 1
                // and 01 do, which is why the two names have an index each.
                i = ie;
                j = je;
            } else {
                if (x[i] != y[j]) return x[i] < y[j];
                ++i;
                ++j;
            }
        }
        // One name has run out, and the one with less left goes first: Level_1 comes before
        // Level_1_2.
        return x.size() - i < y.size() - j;
    });
    return files;
}

// Climbs from the object to its root and puts each parent's name in front, giving a path such as
// Canvas/Panel/Button. A root object gives just its own name.
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Visits a parent before its children, depth first, from each root in turn. The walk is held in a
// std::function so that the lambda can call itself.
void ForEachObject(const Scene& scene, const std::function<void(const GameObject&)>& visit) {
    std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
        visit(object);
        for (const auto& child : object.children()) walk(*child);
    };
    for (const auto& root : scene.roots()) walk(*root);
}

/// One line for each operation that the animation `controller` of `object` calls and no
/// component of the object answers: the animator would only log it, and what the event stands
/// for (a sound, the end of an outcome) would not happen. A controller that does not load
/// gives none here, as CheckResources reports it.
std::vector<std::string> UnansweredEvents(const GameObject& object, const std::string& controller) {
    std::shared_ptr<const AnimController> loaded;
    try {
        loaded = AnimController::Load(object.runtime().resources(), controller);
    } catch (const std::exception&) {
        return {};
    }
    // A component answers when its type information lists an operation of that name. One without
    // type information cannot answer.
    const auto answers = [&object](const std::string& call) {
        return std::any_of(
            object.components().begin(), object.components().end(),
            [&call](const auto& c) { return c->typeInfo() && c->typeInfo()->FindOperation(call); });
    };
    // A set, because a clip may call the same operation at several moments, and one line is enough
    // for them. It also puts the lines in order.
    std::set<std::string> lines;
    for (const AnimClip& clip : loaded->clips)
        for (const AnimEvent& event : clip.events)
            if (!answers(event.call))
                lines.insert("animation '" + controller + "': clip '" + clip.name + "' calls '" +
                             event.call + "', which no component of the object answers");
    return {lines.begin(), lines.end()};
}

// Options for a game without a window that reads the assets under check.
GameOptions ScratchGame(const fs::path& assetsDir) {
    GameOptions game;
    game.assetsDir = assetsDir;
    game.headless = true;
    return game;
}

}  // namespace

ContentCheck::ContentCheck(ContentCheckOptions options) : options_(std::move(options)) {}

// Names are paths below the art folder without the extension: ui/icon_star stands for
// art/ui/icon_star.svg. An error while looking counts as not found.
bool ContentCheck::SpriteExists(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(options_.assetsDir / "art" / (name + ".svg"), ec);
}

// Fills textIds_ and clipNames_ on the first call. A failure to read the text table goes to
// `problems`, or is dropped when that is null; the clip names are gathered in either case.
void ContentCheck::LoadNames(std::vector<std::string>* problems) {
    if (namesLoaded_) return;
    // Set before the work, so a table that fails is neither read nor reported a second time.
    // textIds_ then stays empty, and any text id an object uses counts as missing.
    namesLoaded_ = true;
    const fs::path localisation = options_.assetsDir / "text" / "localisation.json";
    try {
        const std::optional<std::string> text = Resources::ReadFile(localisation);
        if (!text) throw SceneError(localisation.string() + ": cannot be read");
        const Json document = Resources::ParseJson(*text, localisation.string());
        const auto table = document.find("Localisation");
        if (table == document.end() || !table->is_object())
            throw SceneError(localisation.string() + ": no \"Localisation\" table");
        // Only the ids are kept, as the checks here ask whether a text exists and not what it
        // says.
        for (const auto& [id, value] : table->items()) textIds_.insert(id);
    } catch (const std::exception& e) {
        if (problems) problems->push_back(e.what());
    }
    // A clip is named by its description file's stem (aliases are files of their own), so the
    // names are known without rendering a sample; CheckResources renders them all.
    for (const fs::path& file : JsonFiles(options_.assetsDir / "sounds"))
        clipNames_.insert(file.stem().string());
}

// Looks through the components of every object for names of sprites, controllers, sounds and texts
// that the assets do not have. An empty name mostly means that nothing was chosen and is passed
// over.
std::vector<std::string> ContentCheck::MissingNames(const Scene& scene) {
    LoadNames(nullptr);
    std::vector<std::string> missing;
    std::error_code ec;
    ForEachObject(scene, [&](const GameObject& object) {
        // Gives lines such as: object 'Canvas/Logo': sprite 'ui/logo' does not exist.
        auto say = [&](const std::string& what, const std::string& name) {
            missing.push_back("object '" + PathOf(object) + "': " + what + " '" + name +
                              "' does not exist");
        };
        for (const auto& component : object.components()) {
            const Component* c = component.get();
            // The casts are tried in turn and the first that fits is taken, so a component is
            // checked as one kind only. Put a derived type before its base when adding one.
            if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
                if (!sprite->sprite.empty() && !SpriteExists(sprite->sprite))
                    say("sprite", sprite->sprite);
            } else if (auto* image = dynamic_cast<const Image*>(c)) {
                if (!image->sprite.empty() && !SpriteExists(image->sprite))
                    say("sprite", image->sprite);
            } else if (auto* animator = dynamic_cast<const Animator*>(c)) {
                if (animator->controller.empty()) continue;
                // The events are looked at only when the controller's file is there, so a missing
                // controller gives one line.
                if (!fs::is_regular_file(
                        options_.assetsDir / AnimController::FileFor(animator->controller), ec))
                    say("animation controller", animator->controller);
                else
                    for (const std::string& line : UnansweredEvents(object, animator->controller))
                        missing.push_back("object '" + PathOf(object) + "': " + line);
            } else if (auto* play = dynamic_cast<const SoundPlay*>(c)) {
                if (!play->soundName.empty() && !clipNames_.count(play->soundName))
                    say("sound", play->soundName);
            } else if (auto* source = dynamic_cast<const AudioSource*>(c)) {
                if (!source->clip.empty() && !clipNames_.count(source->clip))
                    say("sound", source->clip);
            } else if (auto* manager = dynamic_cast<const SoundManager*>(c)) {
                for (const std::string& name : manager->sounds)
                    if (!name.empty() && !clipNames_.count(name)) say("sound", name);
                // Here an empty name is reported too: a manager told to play music at the start
                // needs a clip to play.
                if (manager->playMusicOnStart && !clipNames_.count(manager->startMusic))
                    say("sound", manager->startMusic);
            } else if (auto* text = dynamic_cast<const LocalisedText*>(c)) {
                if (!text->ID.empty() && !textIds_.count(text->ID)) say("text id", text->ID);
            }
        }
    });
    return missing;
}

void ContentCheck::CheckResources(ContentReport& report) {
    // In a full run this is the first use of the names, so a broken text table is reported here.
    // The later calls from MissingNames pass null and find the work done.
    LoadNames(&report.problems);
    // Every sound through the synthesiser, as the game renders them at start.
    const SoundLibrary sounds = SoundLibrary::Load(
        options_.assetsDir / "sounds", static_cast<unsigned>(std::max(0, options_.threads)));
    for (const std::string& error : sounds.Errors()) report.problems.push_back(error);
    // Compares the names taken from the files with the clips rendered, so a description that
    // yielded nothing under its own name is noticed.
    for (const std::string& name : clipNames_)
        if (!sounds.Find(name))
            report.problems.push_back((options_.assetsDir / "sounds" / (name + ".json")).string() +
                                      ": gives no clip");

    // One game serves the whole method: its resources load the controllers and its runtime carries
    // the scratch scenes of the prefabs.
    GameHost host(ScratchGame(options_.assetsDir));
    Runtime& rt = host.runtime();

    for (const fs::path& file : JsonFiles(options_.assetsDir / "anim")) {
        // The try is inside the loop, so a controller that fails to load costs one line and the
        // next file is still checked.
        try {
            const auto controller = AnimController::Load(rt.resources(), file.stem().string());
            // Remembered for CheckSounds, which reports the clips that nothing plays.
            sounds_.AddController(*controller);
            for (const AnimClip& clip : controller->clips) {
                for (const AnimEvent& event : clip.events)
                    for (const std::string& sound : SoundCoverage::EventSounds(event))
                        if (!clipNames_.count(sound))
                            report.problems.push_back(file.string() + ": clip '" + clip.name +
                                                      "': sound '" + sound + "' does not exist");
                for (const AnimTrack& track : clip.tracks) {
                    // Only tracks that animate the sprite have picture names in their keys. An
                    // empty name in such a key is accepted.
                    if (track.property != AnimProperty::Sprite) continue;
                    for (const AnimKey& key : track.keys)
                        if (!key.sprite.empty() && !SpriteExists(key.sprite))
                            report.problems.push_back(file.string() + ": clip '" + clip.name +
                                                      "': sprite '" + key.sprite +
                                                      "' does not exist");
                }
            }
        } catch (const std::exception& e) {
            report.problems.push_back(e.what());
        }
    }
    for (const fs::path& file : JsonFiles(options_.assetsDir / "text")) {
        // These files only have to be readable, valid JSON; what they say is not looked at here.
        const std::optional<std::string> text = Resources::ReadFile(file);
        try {
            if (!text) throw SceneError(file.string() + ": cannot be read");
            Resources::ParseJson(*text, file.string());
        } catch (const std::exception& e) {
            report.problems.push_back(e.what());
        }
    }
    for (const fs::path& file : JsonFiles(options_.assetsDir / "prefabs")) {
        try {
            // Each prefab alone in a scene of its own that is never loaded: nothing wakes up.
            Scene scratch(rt, "Prefab_" + file.stem().string());
            // The smallest entry that places a prefab, a name and the prefab's own name, so
            // BuildObject treats it like an object entry that refers to a prefab.
            const Json entry = {{"name", file.stem().string()}, {"prefab", file.stem().string()}};
            SceneLoader(rt.resources()).BuildObject(entry, file.string(), scratch, nullptr);
            Survey(scratch, file, report);
        } catch (const std::exception& e) {
            report.problems.push_back(e.what());
        }
    }
}

// Does two things with a built scene: reports its missing names under the file's name, and hands
// its objects to sounds_. A scene that skips this step leaves its sounds out of what CheckSounds
// counts as played.
void ContentCheck::Survey(const Scene& scene, const fs::path& file, ContentReport& report) {
    for (const std::string& line : MissingNames(scene))
        report.problems.push_back(file.string() + ": " + line);
    ForEachObject(scene, [this](const GameObject& object) { sounds_.AddObject(object); });
}

void ContentCheck::CheckScenes(ContentReport& report) {
    GameHost host(ScratchGame(options_.assetsDir));
    Runtime& rt = host.runtime();
    for (const fs::path& file : JsonFiles(options_.assetsDir / "scenes")) {
        try {
            const std::optional<std::string> text = Resources::ReadFile(file);
            if (!text) throw SceneError(file.string() + ": cannot be read");
            // Built but not loaded into the scene manager. It lives for one turn of the loop, so
            // it is gone before the next file and before the host whose runtime it uses.
            Scene scratch(rt, file.stem().string());
            SceneLoader(rt.resources())
                .BuildScene(Resources::ParseJson(*text, file.string()), file.string(), scratch);
            Survey(scratch, file, report);
        } catch (const std::exception& e) {
            report.problems.push_back(e.what());
        }
    }
}

void ContentCheck::CheckTales(ContentReport& report) {
    GameHost host(ScratchGame(options_.assetsDir));
    TaleContentFindings tales = CheckTaleContent(host.runtime().scenes());
    report.problems.insert(report.problems.end(), tales.problems.begin(), tales.problems.end());
    // This text is a note and not a problem; an empty one adds nothing.
    if (!tales.comingSoon.empty()) report.notes.push_back(tales.comingSoon);
}

// Takes a level through building, the opening and hint card checks, its replay, the solver and the
// design pass, and adds one line to report.levels. Failures after the build do not stop the later
// steps, so a level can give several problems.
void ContentCheck::CheckLevel(const fs::path& file, ContentReport& report) {
    LevelContentLine line;
    line.level = file.stem().string();
    auto fail = [&](const std::string& reason) {
        report.problems.push_back(file.string() + ": " + reason);
    };

    // Built and ruled first: a level that does not load is not played.
    {
        // The host and the scratch scene live in this block only, so they are gone before the
        // level is played below.
        GameHost host(ScratchGame(options_.assetsDir));
        Runtime& rt = host.runtime();
        try {
            const std::optional<std::string> text = Resources::ReadFile(file);
            if (!text) throw SceneError(file.string() + ": cannot be read");
            Scene scratch(rt, line.level);
            SceneLoader(rt.resources())
                .BuildScene(Resources::ParseJson(*text, file.string()), file.string(), scratch);
            LevelRules::Enforce(scratch, file.string());
            Survey(scratch, file, report);
            ForEachObject(scratch, [&](const GameObject& object) {
                // The cookie decides how many stars count as the best result further down.
                if (object.GetComponent<Cookie>()) line.hasCookie = true;
            });
        } catch (const std::exception& e) {
            report.problems.push_back(e.what());
            // The level still gets its line, with the fields at their defaults, so it does not
            // vanish from the report.
            report.levels.push_back(line);
            return;
        }
    }
    // A win with two stars is thus complete on a level without a cookie and a problem on one that
    // has it.
    const int bestStars = line.hasCookie ? 3 : 2;

    LevelRunOptions run;
    run.assetsDir = options_.assetsDir;
    const LevelSource level = LevelSource::FromReference(file.string(), {}, options_.assetsDir);
    for (const std::string& problem : OpeningCheck::Problems(level, run)) fail(problem);
    for (const std::string& problem : HintCardCheck::Problems(level, run)) fail(problem);

    // The replay has the level's file name in a folder next to it: levels/Level_1_2.json goes with
    // levels/solutions/Level_1_2.json.
    const fs::path solution = file.parent_path() / "solutions" / file.filename();
    try {
        // A replay that cannot be loaded throws, is reported as not usable, and the solver below
        // still runs.
        const Replay replay = Replay::Load(solution);
        // The level's warnings would repeat for every run of it.
        QuietLog quiet(spdlog::level::err);
        FrameRateCheck frames(
            replay,
            LevelSource::FromReference(replay.level, solution.parent_path(), options_.assetsDir),
            run);
        const std::string& error = frames.error();
        // The result of the steady run fills the report's line first; a win found by the solver
        // replaces some of these values later.
        const LevelResult& result = frames.steady();
        line.allowance = result.allowance;
        line.replayStars = result.stars;
        line.replayWon = result.outcome == LevelOutcome::Won;
        // -1 stands for no known win, as a number of pops is never negative.
        line.minimumPops = line.replayWon ? result.pops : -1;
        // Only the first that applies is reported: a run that went wrong says nothing about
        // winning, and one that did not win nothing about its stars.
        if (!error.empty()) {
            fail("replay " + solution.string() + ": " + error);
        } else if (!line.replayWon) {
            fail("the replay " + solution.string() + " does not win (" +
                 LevelOutcomeName(result.outcome) + ")");
        } else if (result.stars < bestStars) {
            fail("the replay " + solution.string() + " wins with " + std::to_string(result.stars) +
                 " stars, not " + std::to_string(bestStars));
        }
        // Other frame rates are compared only when the steady run won without an error, since a
        // failed run is no standard to hold them against.
        if (error.empty() && line.replayWon)
            for (const FrameRate& other : kContentFrameRates) {
                const std::vector<std::string> differences = frames.Differences(other);
                if (differences.empty()) continue;
                std::string text;
                // The differences at one rate become one problem, joined by semicolons. A jitter
                // of 0.05 is written as 5%.
                for (const std::string& d : differences) text += (text.empty() ? "" : "; ") + d;
                fail(fmt::format(
                    "the replay {} plays otherwise at {} Hz{}: {}", solution.string(), other.rate,
                    other.jitter > 0 ? fmt::format(" with {:g}% jitter", other.jitter * 100) : "",
                    text));
            }
        // A replay may refer to its level in another form than the bare name. Only when the text
        // differs is the reference resolved and the file name compared, so another spelling of the
        // same level passes.
        if (replay.level != line.level &&
            LevelSource::FromReference(replay.level, solution.parent_path(), options_.assetsDir)
                    .file.filename() != file.filename())
            fail("the replay " + solution.string() + " plays '" + replay.level +
                 "', not this level");
    } catch (const std::exception& e) {
        fail(std::string("no usable replay: ") + e.what());
    }
    // Provisional: this is what the replay shows, and it stands when the solver is left out or
    // finds no win.
    line.threeStars = line.hasCookie && line.replayStars == 3;

    // The quick check leaves out the search for a solution and keeps the replay's figures.
    if (!options_.quick) {
        SolverOptions solver;
        solver.run = run;
        solver.threads = options_.threads;
        solver.maxSimulations = options_.maxSimulations;
        const auto start = std::chrono::steady_clock::now();
        SolverResult result;
        {
            // The block ends the quiet logging as soon as the search is over, before the results
            // are judged.
            QuietLog quiet(spdlog::level::err);
            result = Solver(solver).Solve(level);
        }
        line.solveSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        line.solved = result.solved;
        // A level that did not load is kept apart from one without a win. When the search was
        // stopped by a limit the message says so, because then finding no win does not prove that
        // there is none.
        if (!result.loaded) {
            fail("the solver could not load it: " + result.error);
        } else if (!result.solved) {
            fail("the solver found no win (" + std::to_string(result.simulations) +
                 " simulations, " + std::to_string(result.depth) + " pops deep" +
                 (result.limited ? ", stopped by a limit" : "") + ")");
        } else {
            // Pops and stars may come from different wins: fewestResult gives the smallest number
            // of pops, bestResult the stars.
            line.minimumPops = result.fewestResult.pops;
            line.allowance = result.allowance;
            line.threeStars = result.threeStars;
            if (result.bestResult.stars < bestStars)
                fail("the solver's best win has " + std::to_string(result.bestResult.stars) +
                     " stars, not " + std::to_string(bestStars) +
                     (result.limited ? " (stopped by a limit)" : ""));
        }
    }
    if (options_.design) {
        QuietLog quiet(spdlog::level::err);
        // Runs before this level's line is added below. The second argument is empty here; the
        // folder for the curve is passed only where Run checks the tales.
        DesignPass(DesignOptions(), {}).CheckLevel(file, solution, report);
    }
    report.levels.push_back(line);
}

// Starts from the caller's probe settings but replaces the assets folder and thread count with
// those of this check, so the design pass looks at the same content.
DesignProbeOptions ContentCheck::DesignOptions() const {
    DesignProbeOptions design = options_.designProbe;
    design.run.assetsDir = options_.assetsDir;
    design.threads = options_.threads;
    return design;
}

// Compares both ways: sounds that the code plays must have a description, and clips with a
// description must be played by something. It relies on clipNames_ and sounds_ having been filled
// by the earlier checks.
void ContentCheck::CheckSounds(ContentReport& report) {
    const fs::path dir = options_.assetsDir / "sounds";
    for (const std::string& name : SoundCoverage::CodeSounds())
        if (!clipNames_.count(name))
            report.problems.push_back("the game's code plays '" + name + "', which " +
                                      (dir / (name + ".json")).string() + " does not give");
    for (const SoundCoverage::Unplayed& unplayed : sounds_.UnplayedOf(clipNames_))
        report.problems.push_back((dir / (unplayed.clip + ".json")).string() + ": " +
                                  unplayed.reason);
}

ContentReport ContentCheck::Run() {
    ContentReport report;
    if (!options_.levelFile.empty()) {
        // With a single level the other checks are left out. CheckSounds among them would make no
        // sense here, as one level does not show which sounds the rest of the game plays.
        CheckLevel(options_.levelFile, report);
        if (options_.design) DesignPass(DesignOptions(), options_.curveDir).CheckTales(report);
        return report;
    }
    CheckResources(report);
    CheckScenes(report);
    const std::vector<fs::path> levels = JsonFiles(options_.assetsDir / "levels");
    // Without this, a wrong assets folder would pass the level check simply because the loop below
    // has nothing to do.
    if (levels.empty())
        report.problems.push_back((options_.assetsDir / "levels").string() + ": no levels");
    for (const fs::path& file : levels) CheckLevel(file, report);
    // Has to follow the resources, scenes and levels: a sound used only in a level would otherwise
    // be reported as unplayed.
    CheckSounds(report);
    CheckTales(report);
    LanguageCheck::AddTo(options_.assetsDir, report);
    // Comes after the levels, when their design findings and lines are already in the report.
    if (options_.design) DesignPass(DesignOptions(), options_.curveDir).CheckTales(report);
    return report;
}

}  // namespace wr
