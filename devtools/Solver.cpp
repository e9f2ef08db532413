#include "devtools/Solver.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "devtools/LevelInspector.h"
#include "level/LevelRest.h"
#include "level/Universe.h"
#include "platform/core/Runtime.h"
#include "platform/core/WorkerPool.h"

namespace wr {

namespace {

/// One tap sequence played from the start to its next decision point (or its end).
struct Probe {
    std::vector<ReplayTap> taps;
    bool loaded = true;
    std::string error;
    /// The attempt ended (won, lost) or ran out of time: nothing to tap after it.
    bool finished = false;
    LevelResult result;
    /// Where the next tap would go, and on what.
    long long decisionStep = 0;
    /// The level was still moving at the decision (the wait ran out).
    bool moving = false;
    /// Waits taken since the last tap.
    int waits = 0;
    std::vector<TapTarget> targets;
    uint64_t key = 0;
    int allowance = 0;
    bool hasCookie = false;
};

long long StepsOf(double seconds) {
    return static_cast<long long>(std::ceil(seconds / TimeState::kFixedDeltaTime - 1e-9));
}

/// Plays `taps`, then decides where the next tap would go: at the first step from
/// `notBefore` on at which the level has been at rest for the settle time, or `maxWait` after
/// `notBefore` if it keeps moving.
Probe Simulate(const LevelSource& level, const SolverOptions& options, std::vector<ReplayTap> taps,
               long long notBefore, int waits) {
    Probe probe;
    probe.taps = std::move(taps);
    probe.waits = waits;
    LevelRunner runner(options.run);
    if (!runner.Load(level)) {
        probe.loaded = false;
        probe.error = runner.error();
        return probe;
    }
    probe.allowance = runner.universe()->countOfPops;
    probe.hasCookie = runner.universe()->isCookieStar;
    runner.SetTaps(probe.taps);

    const long long maxWait = std::max(1LL, StepsOf(options.maxWait));
    const long long settle = StepsOf(options.settle);
    long long restSince = -1;
    for (;;) {
        runner.StepFrame();
        if (runner.decided() || runner.timedOut()) {
            probe.finished = true;
            probe.result = runner.Result();
            return probe;
        }
        // An outcome under way is played out: nothing tapped now changes it.
        if (runner.pendingTaps() > 0 || !runner.universe() ||
            LevelRest::OutcomeUnderWay(runner.runtime()))
            continue;
        if (LevelRest::AtRest(runner.runtime())) {
            if (restSince < 0) restSince = runner.steps();
        } else {
            restSince = -1;
        }
        if (runner.steps() < notBefore) continue;
        if (restSince >= 0 && runner.steps() - restSince >= settle) break;
        if (runner.steps() - notBefore >= maxWait) {
            probe.moving = true;
            break;
        }
    }
    probe.decisionStep = runner.steps();
    probe.targets = LevelInspector::TapTargets(runner.runtime(), *runner.levelScene());
    if (probe.targets.empty()) {
        // Nothing left to tap: whatever happens now happens by itself.
        probe.result = runner.Run();
        probe.finished = true;
        return probe;
    }
    for (TapTarget& target : probe.targets) target.object = nullptr;  // the game goes with runner
    probe.key = LevelInspector::SearchKey(runner.runtime());
    probe.result = runner.Result();
    return probe;
}

bool BetterBest(const LevelResult& a, const LevelResult& b) {
    if (a.stars != b.stars) return a.stars > b.stars;
    if (a.pops != b.pops) return a.pops < b.pops;
    return a.steps < b.steps;
}

bool BetterFewest(const LevelResult& a, const LevelResult& b) {
    if (a.pops != b.pops) return a.pops < b.pops;
    if (a.stars != b.stars) return a.stars > b.stars;
    return a.steps < b.steps;
}

}  // namespace

Json SolverResult::ToJson() const {
    Json out{{"solved", solved}};
    if (!loaded) out["error"] = error;
    out["fewestPops"] = solved ? Json(fewestResult.pops) : Json(nullptr);
    out["threeStars"] = threeStars;
    out["stars"] = solved ? bestResult.stars : 0;
    out["allowance"] = allowance;
    out["cookie"] = hasCookie;
    out["simulations"] = simulations;
    out["depth"] = depth;
    out["limited"] = limited;
    if (solved) {
        out["best"] = best.ToJson();
        out["fewest"] = fewest.ToJson();
    }
    return out;
}

Solver::Solver(SolverOptions options) : options_(std::move(options)) {}

SolverResult Solver::Solve(LevelSource level) {
    SolverResult out;
    try {
        level.Read();
    } catch (const std::exception& e) {
        out.error = e.what();
        return out;
    }
    const int threads = options_.threads > 0 ? options_.threads : WorkerPool::UsableCpus();
    WorkerPool& pool = WorkerPool::Shared();
    // The replay names the level the way it was given: a scene name stays a scene name.
    const std::string levelReference =
        level.file == LevelSource::FromReference(level.sceneName, {}, options_.run.assetsDir).file
            ? level.sceneName
            : level.file.string();

    auto consider = [&](const Probe& probe) {
        if (!probe.finished || probe.result.outcome != LevelOutcome::Won) return;
        const Replay replay{levelReference, probe.taps};
        if (!out.solved || BetterBest(probe.result, out.bestResult)) {
            out.best = replay;
            out.bestResult = probe.result;
        }
        if (!out.solved || BetterFewest(probe.result, out.fewestResult)) {
            out.fewest = replay;
            out.fewestResult = probe.result;
        }
        out.solved = true;
    };

    const long long minWait = StepsOf(options_.minWait);
    Probe root = Simulate(level, options_, {}, 0, 0);
    out.simulations = 1;
    if (!root.loaded) {
        out.error = root.error;
        return out;
    }
    out.loaded = true;
    out.allowance = root.allowance;
    out.hasCookie = root.hasCookie;
    consider(root);

    const int maxPops = options_.maxPops >= 0
                            ? options_.maxPops
                            : std::max(root.allowance, static_cast<int>(root.targets.size())) + 2;
    // Most stars a win with `pops` pops could still earn.
    auto reachable = [&](int pops) {
        return 1 + (out.hasCookie ? 1 : 0) + (pops <= out.allowance ? 1 : 0);
    };

    std::unordered_set<uint64_t> seen;
    // Admits the probes worth going on from; the moving ones also get a branch that waits.
    auto admit = [&](std::vector<Probe>& probes, std::vector<Probe>& into,
                     std::vector<Probe>& waiting) {
        for (Probe& probe : probes) {
            if (!probe.loaded) continue;
            if (probe.finished) {
                consider(probe);
                continue;
            }
            if (!seen.insert(probe.key).second) continue;
            if (probe.moving && probe.waits < options_.waits) waiting.push_back(probe);
            into.push_back(std::move(probe));
        }
    };
    // The wait branches of `frontier`, followed until the level settles or the waits run out;
    // they join the frontier at the same pop count.
    auto followWaits = [&](std::vector<Probe>& frontier, std::vector<Probe> waiting) {
        while (!waiting.empty()) {
            if (out.simulations + static_cast<long long>(waiting.size()) >
                options_.maxSimulations) {
                out.limited = true;
                return;
            }
            std::vector<Probe> probes(waiting.size());
            pool.ParallelFor(
                waiting.size(),
                [&](size_t i) {
                    probes[i] = Simulate(level, options_, waiting[i].taps,
                                         waiting[i].decisionStep + 1, waiting[i].waits + 1);
                },
                threads);
            out.simulations += static_cast<long long>(waiting.size());
            std::vector<Probe> more;
            admit(probes, frontier, more);
            waiting = std::move(more);
        }
    };

    std::vector<Probe> frontier;
    {
        std::vector<Probe> first, waiting;
        first.push_back(std::move(root));
        admit(first, frontier, waiting);
        followWaits(frontier, std::move(waiting));
    }
    for (int pops = 1; !frontier.empty(); ++pops) {
        if (out.solved && out.bestResult.stars >= reachable(pops)) break;
        if (pops > maxPops) {
            out.limited = true;
            break;
        }
        struct Item {
            size_t parent;
            size_t target;
        };
        std::vector<Item> items;
        for (size_t p = 0; p < frontier.size(); ++p)
            for (size_t t = 0; t < frontier[p].targets.size(); ++t) items.push_back({p, t});
        if (out.simulations + static_cast<long long>(items.size()) > options_.maxSimulations) {
            out.limited = true;
            break;
        }
        out.depth = pops;
        std::vector<Probe> probes(items.size());
        pool.ParallelFor(
            items.size(),
            [&](size_t i) {
                const Probe& parent = frontier[items[i].parent];
                std::vector<ReplayTap> taps = parent.taps;
                taps.push_back(parent.targets[items[i].target].ToTap(parent.decisionStep));
                const long long notBefore = parent.decisionStep + minWait;
                probes[i] = Simulate(level, options_, std::move(taps), notBefore, 0);
            },
            threads);
        out.simulations += static_cast<long long>(items.size());

        std::vector<Probe> next, waiting;
        admit(probes, next, waiting);
        followWaits(next, std::move(waiting));
        frontier = std::move(next);
    }
    out.threeStars = out.solved && out.bestResult.stars == 3;
    return out;
}

}  // namespace wr
