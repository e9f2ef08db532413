#include "devtools/LevelRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <spdlog/fmt/fmt.h>

#include "devtools/LevelFile.h"
#include "devtools/LevelInspector.h"
#include "devtools/LevelRules.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "level/LevelRest.h"
#include "level/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TapRanking.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Deployment.h"
#include "platform/store/Store.h"
#include "screens/WinMenu.h"
#include "services/RemoteConfigManager.h"

namespace wr {

namespace {

/// The main scene the game opens with.
constexpr const char* kMainScene = "Game";
/// Real seconds beyond the time limit after which a frozen game (time scale 0) is given up.
constexpr double kFrozenGrace = 60;
/// Real seconds of frames in which the game asks for its remote configuration (it asks 1 s
/// after start).
constexpr double kFetchAskedWithin = 5;
/// Longest wait for the remote configuration's answer: past the HTTP client's own timeout
/// (10 s in all), which ends every request first.
constexpr std::chrono::milliseconds kAnswerWait{15000};

/// The runtime's input system, with taps on the level wired to the physics world: a tap goes
/// to the object of the top-most collider at the point.
InputSystem& EnsureInput(Runtime& runtime) {
    InputSystem* input = runtime.GetSystem<InputSystem>();
    if (!input) input = runtime.AddSystem<InputSystem>(runtime);
    if (!input->topColliderAt) input->topColliderAt = TapRanking::HookFor(runtime);
    return *input;
}

/// A seed for the frame-length generator, apart from the game's own sequence.
constexpr uint64_t kFrameSeedSalt = 0x6672616D65ull;

}  // namespace

/// Calls the runner back after every physics step (systems step after the world, which is
/// added first), so what it notes is tied to the step clock, not to the frames.
class LevelRunner::SettleWatch : public RuntimeSystem {
  public:
    explicit SettleWatch(LevelRunner& runner) : runner_(runner) {}
    void StepPhysics(double /*dt*/) override { runner_.WatchStep(); }

  private:
    LevelRunner& runner_;
};

const char* LevelOutcomeName(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::Won:
            return "won";
        case LevelOutcome::Lost:
            return "lost";
        case LevelOutcome::Undecided:
            break;
    }
    return "undecided";
}

int LevelStars(bool cookieCollected, int pops, int allowance) {
    return 1 + (cookieCollected ? 1 : 0) + (pops <= allowance ? 1 : 0);
}

Json LevelResult::ToJson() const {
    // Milliseconds are plenty for game seconds, and keep the line short.
    const double roundedSeconds = std::round(seconds * 1000) / 1000;
    Json json{{"outcome", LevelOutcomeName(outcome)},
              {"stars", stars},
              {"pops", pops},
              {"allowance", allowance},
              {"cookie", cookie},
              {"steps", steps},
              {"seconds", roundedSeconds},
              {"settledStep", settledStep},
              {"settledHash", fmt::format("{:016x}", settledHash)}};
    if (winScreenStars >= 0) json["winScreenStars"] = winScreenStars;
    return json;
}

LevelSource LevelSource::FromStageLevel(int stage, int level,
                                        const std::filesystem::path& assetsDir) {
    return FromReference("Level_" + std::to_string(stage) + "_" + std::to_string(level), {},
                         assetsDir);
}

LevelSource LevelSource::FromReference(const std::string& reference,
                                       const std::filesystem::path& baseDir,
                                       const std::filesystem::path& assetsDir) {
    LevelSource source;
    const bool isFile = reference.find('/') != std::string::npos ||
                        (reference.size() > 5 && reference.ends_with(".json"));
    if (!isFile) {
        source.sceneName = reference;
        source.file = assetsDir / "levels" / (reference + ".json");
        return source;
    }
    std::filesystem::path file(reference);
    if (file.is_relative() && !baseDir.empty() && std::filesystem::exists(baseDir / file))
        file = baseDir / file;
    source.file = file.lexically_normal();
    source.sceneName = file.stem().string();
    return source;
}

const Json& LevelSource::Read() {
    if (!document) document = std::make_shared<const Json>(LevelFile::Read(file));
    return *document;
}

LevelRunner::LevelRunner(LevelRunOptions options)
    : options_(std::move(options)), frameRandom_(options_.seed ^ kFrameSeedSalt) {}

LevelRunner::~LevelRunner() = default;

bool LevelRunner::Load(LevelSource level) {
    // A runner loaded again starts afresh; the old game goes first, as this thread's runtime
    // is the one made last.
    universe_ = nullptr;
    host_.reset();
    feeder_.Clear();
    taps_.clear();
    delivered_.clear();
    outcome_ = LevelOutcome::Undecided;
    endWinScreenStars_ = -1;
    settledStep_ = -1;
    settledHash_ = 0;
    frameRandom_.Seed(options_.seed ^ kFrameSeedSalt);
    level_ = std::move(level);
    error_.clear();
    try {
        level_.Read();
    } catch (const std::exception& e) {
        error_ = e.what();
        return false;
    }

    GameOptions game;
    game.dataDir = options_.dataDir;
    game.assetsDir = options_.assetsDir;
    game.headless = true;
    game.seed = options_.seed;
    game.startScene = options_.withMainScene ? kMainScene : level_.sceneName;
    // A level's run is the same whatever an ad SDK would do.
    game.houseAds = false;
    game.remoteConfigUrl = options_.remoteConfigUrl;
    game.caFile = options_.caFile;
    host_ = std::make_unique<GameHost>(game);
    // One game per progress: a tool never plays on a folder another game is using.
    if (const SaveProblem problem = host_->store().Problem();
        problem.kind == SaveProblem::Kind::InUse) {
        error_ = problem.detail;
        host_.reset();
        return false;
    }
    Runtime& rt = host_->runtime();
    EnsureInput(rt);
    rt.AddSystem<SettleWatch>(*this);

    // The level is built from the document read once, and checked against the level rules
    // before anything in it wakes up; a reload (the restart key) goes the same way.
    std::shared_ptr<const Json> document = level_.document;
    const std::string file = level_.file.string();
    const bool checkRules = options_.checkRules;
    rt.scenes().RegisterBuilder(level_.sceneName, [document, file, checkRules, &rt](Scene& scene) {
        SceneLoader(rt.resources()).BuildScene(*document, file, scene);
        if (checkRules) LevelRules::Enforce(scene, file);
    });

    if (!host_->Start()) {
        error_ = rt.scenes().lastError();
        if (error_.empty()) error_ = "scene '" + game.startScene + "' did not load";
        return false;
    }
    if (options_.withMainScene) {
        // The main scene's managers take their first frame before the level comes in on top.
        host_->StepFrame();
        WaitForRemoteConfig();
        if (GameManager* manager = GameManager::instance) {
            // The level's pictures follow the tale being played; a level file outside the
            // tales plays as tale 1.
            int stage = 1, number = 1;
            if (std::sscanf(level_.sceneName.c_str(), "Level_%d_%d", &stage, &number) != 2)
                stage = number = 1;
            manager->currentStage = stage;
            manager->currentLevel = number;
        }
        if (!rt.scenes().LoadScene(level_.sceneName)) {
            error_ = rt.scenes().lastError();
            return false;
        }
    }
    universe_ = Universe::instance;
    if (!universe_) {
        error_ = file + ": the level has no Universe";
        return false;
    }
    startSteps_ = rt.time().physicsSteps;
    startTime_ = rt.time().gameTime;
    startRealTime_ = rt.time().realTime;
    // Universe has taken the allowance at creation; without the game manager it never spends
    // it, with it each pop lowers countOfPops, so it is read before any tap.
    allowance_ = universe_->countOfPops;
    return true;
}

void LevelRunner::WaitForRemoteConfig() {
    const Deployment* deployment = runtime().GetSystem<Deployment>();
    HttpClient* client = runtime().GetSystem<HttpClient>();
    const RemoteConfigManager* remote = RemoteConfigManager::instance;
    if (!deployment || deployment->remoteConfigUrl.empty() || !client || !remote) return;
    using Fetch = RemoteConfigManager::Fetch;
    const double until = runtime().time().realTime + kFetchAskedWithin;
    while (remote->fetch() == Fetch::NotAsked && runtime().time().realTime < until)
        host_->StepFrame();
    // The answer comes back on this thread, as in a frame; no frame runs meanwhile, so the
    // level starts on the same frame however long the server takes.
    if (remote->fetch() == Fetch::Asked) client->WaitIdle(kAnswerWait);
}

void LevelRunner::SetTaps(std::vector<ReplayTap> taps) {
    taps_.resize(delivered_.size());
    taps_.insert(taps_.end(), taps.begin(), taps.end());
    feeder_.Set(std::move(taps));
}

void LevelRunner::AddTap(const ReplayTap& tap) {
    taps_.push_back(tap);
    feeder_.Add(tap);
}

long long LevelRunner::steps() const {
    return host_ ? host_->runtime().time().physicsSteps - startSteps_ : 0;
}

double LevelRunner::seconds() const {
    return host_ ? host_->runtime().time().gameTime - startTime_ : 0;
}

Scene* LevelRunner::levelScene() const {
    return host_ ? host_->runtime().scenes().GetSceneByName(level_.sceneName) : nullptr;
}

GameObject* LevelRunner::FindLevelObject(const std::string& nameOrPath) const {
    const Scene* scene = levelScene();
    return scene ? LevelInspector::FindObject(*scene, nameOrPath) : nullptr;
}

double LevelRunner::NextFrameSeconds() {
    const double jitter =
        options_.frameJitter > 0 ? options_.frameJitter * frameRandom_.Range(-1.0f, 1.0f) : 0;
    return (1 + jitter) / options_.frameRate;
}

void LevelRunner::StepFrame() {
    if (!host_) return;
    feeder_.DeliverDue(EnsureInput(runtime()), levelScene(), steps());
    while (delivered_.size() < taps_.size() - feeder_.pending()) {
        delivered_.push_back(taps_[delivered_.size()]);
        delivered_.back().step = steps();
    }
    const bool winBefore = universe_ && universe_->isWin;
    const bool loseBefore = universe_ && universe_->isLose;
    host_->virtualClock()->Advance(NextFrameSeconds());
    runtime().Frame();
    WatchOutcome(winBefore, loseBefore);
}

void LevelRunner::WatchStep() {
    if (settledStep_ >= 0 || !universe_) return;
    // Called inside the step, before the runtime counts it.
    const long long step = steps() + 1;
    const long long limitStep = std::llround(options_.timeLimit / TimeState::kFixedDeltaTime);
    if (!LevelRest::OutcomeUnderWay(runtime()) && step < limitStep) return;
    settledStep_ = step;
    settledHash_ = LevelInspector::StepHash(runtime());
}

void LevelRunner::WatchOutcome(bool winBefore, bool loseBefore) {
    // A restarted level has a Universe of its own; the one watched is the live one.
    Universe* live = Universe::instance;
    if (decided()) {
        universe_ = live;
        return;
    }
    if (live != universe_) {
        universe_ = live;
        return;
    }
    if (!universe_ || !universe_->stateDone) return;
    // Universe handles a loss before a win raised with it; a flag raised only after it acted
    // in this frame (by a later animation event) does not change what it decided.
    const bool lost = loseBefore || (!winBefore && universe_->isLose);
    outcome_ = lost ? LevelOutcome::Lost : LevelOutcome::Won;
    endSteps_ = steps();
    endTime_ = seconds();
    endPops_ = universe_->tutorialQue;
    endCookie_ = universe_->cookieCollected;
    // Universe fills the win screen in the frame it decides the win.
    const MenuManager* menus = MenuManager::instance;
    const auto* win = menus ? dynamic_cast<const WinMenu*>(menus->winMenu) : nullptr;
    if (outcome_ == LevelOutcome::Won && win && win->onScene)
        endWinScreenStars_ = win->countOfStars;
}

bool LevelRunner::timedOut() const {
    if (!host_) return true;
    if (seconds() + 1e-9 >= options_.timeLimit) return true;
    // A game frozen at time scale 0 would never reach the limit in game time.
    return host_->runtime().time().realTime - startRealTime_ >= options_.timeLimit + kFrozenGrace;
}

LevelResult LevelRunner::Run() {
    while (host_ && !decided() && !timedOut()) StepFrame();
    return Result();
}

LevelResult LevelRunner::Result() const {
    LevelResult result;
    result.outcome = outcome_;
    result.allowance = allowance_;
    result.warnings = feeder_.warnings();
    result.deliveredTaps = delivered_;
    if (decided()) {
        result.pops = endPops_;
        result.cookie = endCookie_;
        result.steps = endSteps_;
        result.seconds = endTime_;
    } else {
        result.pops = universe_ ? universe_->tutorialQue : 0;
        result.cookie = universe_ && universe_->cookieCollected;
        result.steps = steps();
        result.seconds = seconds();
    }
    if (outcome_ == LevelOutcome::Won)
        result.stars = LevelStars(result.cookie, result.pops, result.allowance);
    result.winScreenStars = endWinScreenStars_;
    if (host_) result.stateHash = LevelInspector::StateHash(host_->runtime());
    const bool settled = settledStep_ >= 0;
    result.settledStep = settled ? settledStep_ : result.steps;
    result.settledHash =
        settled || !host_ ? settledHash_ : LevelInspector::StepHash(host_->runtime());
    return result;
}

uint64_t LevelRunner::StateHash() const {
    return host_ ? LevelInspector::StateHash(host_->runtime()) : 0;
}

LevelResult LevelRunner::Play(const Replay& replay, const LevelSource& level,
                              const LevelRunOptions& options, std::string& error) {
    LevelRunner runner(options);
    if (!runner.Load(level)) {
        error = runner.error();
        return {};
    }
    error = runner.UnknownObject(replay.taps);
    if (!error.empty()) return {};
    runner.SetTaps(replay.taps);
    return runner.Run();
}

std::string LevelRunner::UnknownObject(const std::vector<ReplayTap>& taps) const {
    for (size_t i = 0; i < taps.size(); ++i) {
        const ReplayTap& tap = taps[i];
        if (tap.at || FindLevelObject(tap.object)) continue;
        return fmt::format("tap {} at step {}: {} has no object '{}'", i, tap.step,
                           level_.sceneName, tap.object);
    }
    return {};
}

}  // namespace wr
