#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/Replay.h"
#include "devtools/ReplayFeeder.h"
#include "game/GameHost.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

namespace wr {

class GameObject;
class Scene;
class Universe;

/// Which level to play: a scene name and the file it is built from. The parsed document is
/// kept (and shared between copies), so many runs of one level read and parse the file once.
struct LevelSource {
    /// The scene's name: "Level_1_3", or a level file's stem.
    std::string sceneName;
    /// The level file.
    std::filesystem::path file;
    /// The parsed file, filled by Read; read-only, shared by every thread playing the level.
    std::shared_ptr<const Json> document;

    /// "Level_S_N" from the assets folder.
    static LevelSource FromStageLevel(int stage, int level,
                                      const std::filesystem::path& assetsDir = DefaultAssetsDir());
    /// A scene name ("Level_1_3", from assets/levels) or, when it contains a '/' or ends in
    /// ".json", a level file; a relative file is looked for in `baseDir` first (the folder of
    /// the replay that names it), then in the working folder.
    static LevelSource FromReference(const std::string& reference,
                                     const std::filesystem::path& baseDir = {},
                                     const std::filesystem::path& assetsDir = DefaultAssetsDir());

    /// Reads and parses the file once (LevelFile::Read); throws SceneError naming the file.
    const Json& Read();
};

struct LevelRunOptions {
    std::filesystem::path assetsDir = DefaultAssetsDir();
    /// Where the store lives; empty keeps it in memory.
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    /// Game seconds after the level's load at which an attempt without an outcome is given up
    /// as undecided.
    double timeLimit = 30;
    /// Play inside the main scene ("Game", with its managers) instead of the level by itself.
    bool withMainScene = false;
    /// Refuse levels that break the level rules (LevelRules) when they load.
    bool checkRules = true;
    /// Frames per second of real time the game is driven at; positive and finite.
    double frameRate = 60;
    /// How much each frame's length varies: 1/frameRate × (1 + frameJitter × u), u uniform
    /// in [-1, 1], drawn from a generator of the runner's own seeded from `seed`, so the
    /// level's own random draws stay as they are. 0 to kMaxFrameJitter.
    double frameJitter = 0;
    /// With the main scene: the remote configuration's address instead of the deployment's
    /// (GameOptions), and the certificates to trust for it ("": the system's). When there is
    /// an address, the level loads only after the game's one fetch has ended, so it plays with
    /// the fetched A/B switches.
    std::optional<std::string> remoteConfigUrl;
    std::string caFile;

    static constexpr double kMaxFrameJitter = 0.9;
};

enum class LevelOutcome { Undecided, Won, Lost };

/// "won", "lost", "undecided".
const char* LevelOutcomeName(LevelOutcome outcome);

/// How an attempt ended.
struct LevelResult {
    LevelOutcome outcome = LevelOutcome::Undecided;
    /// 0 unless won; then 1 + cookie + (pops within the allowance).
    int stars = 0;
    /// The star count the win screen was given, -1 when none was shown (a level played by
    /// itself, or not won).
    int winScreenStars = -1;
    /// Pops made (Universe::tutorialQue).
    int pops = 0;
    /// The level's pop allowance as Universe took it at creation (0 without a CountOfPops).
    int allowance = 0;
    bool cookie = false;
    /// Physics steps and game seconds from the level's load to the outcome (or the limit).
    long long steps = 0;
    double seconds = 0;
    /// StateHash at the end.
    uint64_t stateHash = 0;
    /// Physics steps from the level's load to the step after which the outcome was under way
    /// (LevelRest::OutcomeUnderWay), or to the time limit's step when none came.
    long long settledStep = 0;
    /// LevelInspector::StepHash after that step: what the physics decided, on the step clock,
    /// so it is the same at every frame rate (the end's StateHash also holds the poses of
    /// animations that run on frame time).
    uint64_t settledHash = 0;
    /// The taps as they went out: each stamped with the steps done when its frame started.
    /// The replay's own stamps at 60 Hz; at other frame rates a stamp may come later, as
    /// frames start only at some steps (at 30 Hz two steps pass in some frames).
    std::vector<ReplayTap> deliveredTaps;
    /// Taps that could not be delivered (their object was gone), and the like.
    std::vector<std::string> warnings;

    /// {"outcome", "stars", "pops", "allowance", "cookie", "steps", "seconds", "settledStep",
    /// "settledHash" (16 hex digits)}, and "winScreenStars" when a win screen was shown.
    Json ToJson() const;
};

/// The star count of a won attempt: the win itself, one for collecting the cookie, one for
/// making no more pops than the allowance (an allowance of 0 without a CountOfPops marker).
int LevelStars(bool cookieCollected, int pops, int allowance);

/// Plays one level headless, on a game of its own: loads the level (by itself, or inside the
/// main scene), delivers taps at their physics steps through the input system, the same way
/// a finger's tap reaches the level, and watches Universe for the outcome.
///
/// Tap timing: a tap stamped with step k goes out in the first frame that starts with at
/// least k physics steps done since the level loaded (input comes first in a frame, so the
/// tap is seen before that frame's steps). A tap on an object is a tap at that object's world
/// position at that moment. Frames last 1/frameRate s of real time (with the options' jitter);
/// the physics steps at 0.02 s of game time whatever the frame length.
///
/// The outcome is read when Universe has handled it (`stateDone`): lost when `isLose` was
/// raised first or together with `isWin` (the loss wins a tie, as in Universe), else won.
///
/// The runner builds a GameHost of its own on the calling thread and must stay on it; runs on
/// several threads at once are independent. The game's class-wide instances (Universe's
/// among them) are per thread, so a thread has one live runner at a time.
class LevelRunner {
  public:
    explicit LevelRunner(LevelRunOptions options = {});
    ~LevelRunner();
    LevelRunner(const LevelRunner&) = delete;
    LevelRunner& operator=(const LevelRunner&) = delete;

    /// Loads the level; false with `error()` naming the file, the object and the reason.
    bool Load(LevelSource level);
    const std::string& error() const { return error_; }

    /// Taps to deliver, in step order (replaces any not yet delivered). Set after Load, which
    /// starts without any.
    void SetTaps(std::vector<ReplayTap> taps);
    /// Adds one tap after those already set.
    void AddTap(const ReplayTap& tap);
    /// Taps set but not yet delivered.
    size_t pendingTaps() const { return feeder_.pending(); }

    /// One frame of the options' length: first the taps that are due, then the frame.
    void StepFrame();
    /// Frames until the outcome is decided or the time limit passes.
    LevelResult Run();

    bool decided() const { return outcome_ != LevelOutcome::Undecided; }
    bool timedOut() const;
    /// The result so far (undecided while running).
    LevelResult Result() const;

    /// Physics steps and game seconds since the level loaded.
    long long steps() const;
    double seconds() const;

    /// A deterministic hash of the game: every object's activity and transform in the loaded
    /// scenes, every body's velocity, and Universe's flags and counters. Equal on two runs of
    /// one replay, step for step.
    uint64_t StateHash() const;

    GameHost& host() { return *host_; }
    Runtime& runtime() { return host_->runtime(); }
    Universe* universe() const { return universe_; }
    Scene* levelScene() const;
    const LevelSource& level() const { return level_; }
    const LevelRunOptions& options() const { return options_; }

    /// The object a replay tap names: a path from the level's roots ("A/B"), else the first
    /// active object of that name in the level (depth first), else nullptr.
    GameObject* FindLevelObject(const std::string& nameOrPath) const;

    /// Why `taps` cannot be played on the loaded level: "tap 2 at step 61: Level_1_3 has no
    /// object 'Nobody'" for the first tap that names an object the level does not hold (active
    /// or not, by FindLevelObject's rule); empty when every tap can find its object.
    std::string UnknownObject(const std::vector<ReplayTap>& taps) const;

    /// Plays `replay`'s taps on `level` (usually the replay's own level, resolved with
    /// LevelSource::FromReference). A level that does not load, or a tap on an object it does
    /// not have (UnknownObject), gives an undecided result and `error` naming the file, the
    /// object and the reason.
    static LevelResult Play(const Replay& replay, const LevelSource& level,
                            const LevelRunOptions& options, std::string& error);

    /// Real seconds of the next frame, drawn from the options' rate and jitter.
    double NextFrameSeconds();

  private:
    class SettleWatch;
    void WatchOutcome(bool winBefore, bool loseBefore);
    /// Main scene: frames until the remote configuration's fetch has been asked, then its
    /// answer (or the HTTP client's own timeout); nothing when there is no address.
    void WaitForRemoteConfig();
    /// After every physics step: notes the step and state at which the outcome came under way.
    void WatchStep();

    LevelRunOptions options_;
    LevelSource level_;
    std::unique_ptr<GameHost> host_;
    Universe* universe_ = nullptr;
    std::string error_;
    ReplayFeeder feeder_;
    std::vector<ReplayTap> taps_;       ///< every tap set, in order
    std::vector<ReplayTap> delivered_;  ///< taps_ gone out so far, stamped as they went
    LevelOutcome outcome_ = LevelOutcome::Undecided;
    long long startSteps_ = 0;
    double startTime_ = 0;
    double startRealTime_ = 0;
    Random frameRandom_;
    long long settledStep_ = -1;  ///< -1 until the outcome is under way or the limit passed
    uint64_t settledHash_ = 0;
    long long endSteps_ = 0;
    double endTime_ = 0;
    int endPops_ = 0;
    bool endCookie_ = false;
    int endWinScreenStars_ = -1;
    int allowance_ = 0;
};

}  // namespace wr
