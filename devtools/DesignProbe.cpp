#include "devtools/DesignProbe.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include <spdlog/fmt/fmt.h>

#include "devtools/FrameRateCheck.h"
#include "devtools/LevelInspector.h"
#include "devtools/Solver.h"
#include "level/Cookie.h"
#include "level/Junior.h"
#include "level/LevelRest.h"
#include "level/MoveObjectByPoints.h"
#include "level/Senior.h"
#include "level/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/WorkerPool.h"
#include "platform/input/TapRanking.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace wr {

namespace {

/// The cookie's reach for a finger: the circle a tap on it lands in.
constexpr float kCookieRadius = 0.35f;
/// How far a tap is moved off its point for the touch figure, in world units.
constexpr float kTouchOffset = 0.3f;
/// The random tapper's taps fall within this many seconds after the level opens.
constexpr double kRandomSpan = 8;
/// Rushes: every tappable within these many seconds, in the level's order and reversed.
constexpr double kRushSpreads[] = {0, 0.06, 0.1, 0.2};
/// The human model's timing, seconds.
constexpr double kHumanFirstTap[] = {1, 5};
constexpr double kHumanGap[] = {0.2, 1.0};
/// The gap an ordering's taps keep after the level has come to rest, seconds.
constexpr double kOrderingGap = 0.3;
/// A level still moving this long after a tap gets the next one anyway, seconds.
constexpr double kMostRestWait = 3;
/// Beside Senior: within this distance of his side, world units.
constexpr float kSideReach = 1.0f;

long long StepsOf(double seconds) {
    return std::llround(seconds / TimeState::kFixedDeltaTime);
}

/// A generator for attempt `index` of model `model`, apart from every other attempt's.
Random AttemptRandom(uint64_t seed, uint64_t model, uint64_t index) {
    return Random(seed * 0x9E3779B97F4A7C15ull + model * 0x100000001B3ull + index);
}

/// Runs `work(i)` for every i in [0, count) on at most `threads` of the process's workers.
void ForEachIndex(size_t count, int threads, const std::function<void(size_t)>& work) {
    WorkerPool::Shared().ParallelFor(count, work, threads);
}

/// Where a won or stuck attempt left Junior beside Senior rather than on him.
struct SidePlace {
    bool sideWin = false;
    bool wedge = false;
};

/// Junior's place at the end: off the sides of Senior's contact box (his centre not over it,
/// so he cannot be resting on its top) and not above it by more than kSideReach counts as
/// beside him; a win there is a side win, an undecided rest touching him or within kSideReach
/// of his side is a wedge.
SidePlace PlaceBesideSenior(const LevelRunner& runner, LevelOutcome outcome) {
    SidePlace place;
    Runtime& runtime = const_cast<LevelRunner&>(runner).runtime();
    const Junior* junior = runtime.FindObjectOfType<Junior>();
    const Senior* senior = runtime.FindObjectOfType<Senior>();
    if (!junior || !senior || !senior->senior) return place;
    const GameObject& contact = *senior->senior;
    const BoxCollider2D* box = contact.GetComponent<BoxCollider2D>();
    if (!box) return place;
    const Vec2 scale = contact.WorldScale();
    const Vec2 half{box->size().x * std::abs(scale.x) / 2, box->size().y * std::abs(scale.y) / 2};
    const Vec2 centre = contact.WorldPosition();
    const Vec2 hero = junior->gameObject().WorldPosition();
    const float dx = std::abs(hero.x - centre.x);
    if (hero.y >= centre.y + half.y + kSideReach || dx <= half.x) return place;
    if (outcome == LevelOutcome::Won) place.sideWin = true;
    if (outcome == LevelOutcome::Undecided && (junior->collSenior || dx <= half.x + kSideReach))
        place.wedge = true;
    return place;
}

/// Plays on until the outcome, the time limit, or a rest undecided with every tap delivered
/// (the rest after which the game offers the restart): an attempt there goes nowhere.
LevelResult Finish(LevelRunner& runner) {
    while (!runner.decided() && !runner.timedOut() &&
           !(runner.pendingTaps() == 0 && runner.universe() && runner.universe()->restOffered()))
        runner.StepFrame();
    return runner.Result();
}

struct Attempt {
    LevelResult result;
    SidePlace place;
    /// Undecided with nothing left that a tap would act on: no player can end it but by a
    /// restart. An undecided rest with tappables left only waits for the player's next tap.
    bool deadEnd = false;
};

/// Plays a fixed list of taps.
Attempt PlayTaps(const LevelSource& level, const LevelRunOptions& options,
                 std::vector<ReplayTap> taps) {
    Attempt attempt;
    LevelRunner runner(options);
    if (!runner.Load(level)) return attempt;
    runner.SetTaps(std::move(taps));
    attempt.result = Finish(runner);
    attempt.place = PlaceBesideSenior(runner, attempt.result.outcome);
    attempt.deadEnd = attempt.result.outcome == LevelOutcome::Undecided &&
                      LevelInspector::TapTargets(runner.runtime(), *runner.levelScene()).empty();
    return attempt;
}

/// Plays `taps` in their order (their steps ignored): the first at `firstStep`, each later
/// one `gap()` steps after the level has come to rest from the one before (or kMostRestWait
/// after it, if it keeps moving).
LevelResult PlayAfterRest(const LevelSource& level, const LevelRunOptions& options,
                          const std::vector<ReplayTap>& taps, long long firstStep,
                          const std::function<long long()>& gap) {
    LevelRunner runner(options);
    if (!runner.Load(level)) return {};
    for (size_t i = 0; i < taps.size(); ++i) {
        ReplayTap tap = taps[i];
        if (i == 0) {
            tap.step = firstStep;
        } else {
            const long long tapped = runner.steps();
            runner.StepFrame();
            while (!runner.decided() && !runner.timedOut() &&
                   !LevelRest::AtRest(runner.runtime()) &&
                   runner.steps() - tapped < StepsOf(kMostRestWait))
                runner.StepFrame();
            tap.step = runner.steps() + gap();
        }
        runner.AddTap(tap);
        while (runner.pendingTaps() > 0 && !runner.decided() && !runner.timedOut())
            runner.StepFrame();
    }
    return Finish(runner);
}

/// Plays `taps` with tap `moved` going to its point (its object's place at that moment)
/// plus `offset`.
LevelResult PlayMoved(const LevelSource& level, const LevelRunOptions& options,
                      const std::vector<ReplayTap>& taps, size_t moved, Vec2 offset) {
    LevelRunner runner(options);
    if (!runner.Load(level)) return {};
    runner.SetTaps({taps.begin(), taps.begin() + static_cast<std::ptrdiff_t>(moved)});
    const ReplayTap& tap = taps[moved];
    while (runner.steps() < tap.step && !runner.decided() && !runner.timedOut()) runner.StepFrame();
    Vec2 point = tap.at.value_or(Vec2{});
    if (!tap.at) {
        const GameObject* object = runner.FindLevelObject(tap.object);
        if (!object) return Finish(runner);
        point = object->WorldPosition();
    }
    runner.AddTap({tap.step, "", point + offset});
    for (size_t i = moved + 1; i < taps.size(); ++i) runner.AddTap(taps[i]);
    return Finish(runner);
}

std::vector<ReplayTap> Shifted(std::vector<ReplayTap> taps, size_t from, long long by) {
    for (size_t i = from; i < taps.size(); ++i) taps[i].step += by;
    return taps;
}

/// The run of shifts around 0 (index `reach` of `stars`) that keep at least `atLeast` stars.
int StarWindow(const std::vector<int>& stars, int reach, int atLeast) {
    if (stars[reach] < atLeast) return 0;
    int low = reach, high = reach;
    while (low > 0 && stars[low - 1] >= atLeast) --low;
    while (high + 1 < static_cast<int>(stars.size()) && stars[high + 1] >= atLeast) ++high;
    return high - low + 1;
}

/// The tappables at the level's start, as replay taps would name them.
std::vector<TapTarget> StartTargets(const LevelSource& level, const LevelRunOptions& options,
                                    std::vector<std::string>* coveredByCookie) {
    LevelRunner runner(options);
    if (!runner.Load(level)) return {};
    runner.StepFrame();
    std::vector<TapTarget> targets =
        LevelInspector::TapTargets(runner.runtime(), *runner.levelScene());
    const Cookie* cookie = runner.runtime().FindObjectOfType<Cookie>();
    const PhysicsWorld* physics = PhysicsWorld::Find(runner.runtime());
    if (cookie && physics && coveredByCookie) {
        const auto within = [](const GameObject& object, const GameObject& owner) {
            for (const GameObject* o = &object; o; o = o->parent())
                if (o == &owner) return true;
            return false;
        };
        const Vec2 centre = cookie->gameObject().WorldPosition();
        for (const TapTarget& target : targets) {
            bool covered = false;
            for (int ring = 0; ring <= 2 && !covered; ++ring)
                for (int k = 0; k < 16 && !covered; ++k) {
                    const float r = kCookieRadius * static_cast<float>(ring) / 2;
                    const float a = static_cast<float>(k) * 3.14159265f / 8;
                    const Vec2 p = centre + Vec2{r * std::cos(a), r * std::sin(a)};
                    const std::vector<Collider*> here = TapRanking(*physics).CollidersAt(p);
                    if (here.empty() || !within(here.front()->gameObject(), cookie->gameObject()))
                        continue;
                    covered = std::any_of(here.begin() + 1, here.end(), [&](const Collider* c) {
                        return within(c->gameObject(), *target.object);
                    });
                }
            if (covered) coveredByCookie->push_back(target.object->name);
        }
    }
    for (TapTarget& target : targets) target.object = nullptr;  // the game goes with runner
    return targets;
}

/// The time the level's cookie takes round its loop of way points, from one arrival at its
/// start to the next; 0 when it does not travel.
double CookieCycle(const LevelSource& level, const LevelRunOptions& options) {
    LevelRunner runner(options);
    if (!runner.Load(level)) return 0;
    const Cookie* cookie = runner.runtime().FindObjectOfType<Cookie>();
    const MoveObjectByPoints* mover =
        cookie ? cookie->gameObject().GetComponent<MoveObjectByPoints>() : nullptr;
    if (!mover || mover->points.empty() || mover->speed <= 0) return 0;
    const long long limit = StepsOf(2 * DesignFigures::kCookieCycleLimit);
    std::vector<long long> backAtStart;
    int before = mover->currPoint;
    while (backAtStart.size() < 2 && runner.steps() < limit && !runner.decided()) {
        runner.StepFrame();
        if (before == -1 && mover->currPoint == 0) backAtStart.push_back(runner.steps());
        before = mover->currPoint;
    }
    if (backAtStart.size() < 2) return DesignFigures::kCookieCycleLimit;
    return std::min(DesignFigures::kCookieCycleLimit,
                    (backAtStart[1] - backAtStart[0]) * TimeState::kFixedDeltaTime);
}

double Rate(int count, int of) {
    return of > 0 ? static_cast<double>(count) / of : 0;
}

}  // namespace

DesignProbe::DesignProbe(DesignProbeOptions options) : options_(std::move(options)) {}

DesignFigures DesignProbe::Measure(LevelSource level, const Replay& solution, std::string& error) {
    DesignFigures out;
    out.level = level.sceneName;
    try {
        level.Read();
    } catch (const std::exception& e) {
        error = e.what();
        return out;
    }
    const int threads = options_.threads > 0 ? options_.threads : WorkerPool::UsableCpus();
    const LevelRunOptions& run = options_.run;
    const uint64_t seed = options_.seed;

    const Attempt steady = PlayTaps(level, run, solution.taps);
    {
        LevelRunner probe(run);
        if (!probe.Load(level)) {
            error = probe.error();
            return out;
        }
        out.topStars = probe.universe() && probe.universe()->isCookieStar ? 3 : 2;
    }
    out.solutionWon = steady.result.outcome == LevelOutcome::Won;
    const std::vector<ReplayTap>& taps = solution.taps;

    // Random tapping: a random subset of the tappables, each at a random time.
    const std::vector<TapTarget> targets = StartTargets(level, run, &out.coveredByCookie);
    std::vector<Attempt> random(targets.empty() ? 0 : options_.randomAttempts);
    ForEachIndex(random.size(), threads, [&](size_t i) {
        Random rng = AttemptRandom(seed, 1, i);
        std::vector<ReplayTap> attempt;
        const size_t first = static_cast<size_t>(rng.Range(0, static_cast<int>(targets.size())));
        for (size_t t = 0; t < targets.size(); ++t)
            if (t == first || rng.Value() < 0.5f)
                attempt.push_back(targets[t].ToTap(StepsOf(rng.Range(0.0f, float(kRandomSpan)))));
        std::stable_sort(attempt.begin(), attempt.end(),
                         [](const ReplayTap& a, const ReplayTap& b) { return a.step < b.step; });
        random[i] = PlayTaps(level, run, std::move(attempt));
    });
    int wins = 0, topWins = 0, undecided = 0;
    for (const Attempt& a : random) {
        wins += a.result.outcome == LevelOutcome::Won;
        topWins += a.result.outcome == LevelOutcome::Won && a.result.stars >= out.topStars;
        undecided += a.deadEnd;
        out.sideWins += a.place.sideWin;
        out.wedges += a.place.wedge;
    }
    out.randomAttempts = static_cast<int>(random.size());
    out.randomWinRate = Rate(wins, out.randomAttempts);
    out.randomTopRate = Rate(topWins, out.randomAttempts);
    out.undecidedRate = Rate(undecided, out.randomAttempts);

    // Rushes: everything at the solution's first moment, at once or spread, both ways round.
    std::vector<std::vector<ReplayTap>> rushes;
    const long long rushStart = taps.empty() ? StepsOf(1) : taps.front().step;
    for (double spread : kRushSpreads)
        for (bool reversed : {false, true}) {
            std::vector<ReplayTap> rush;
            for (size_t t = 0; t < targets.size(); ++t) {
                const double at = targets.size() > 1 ? spread * t / (targets.size() - 1) : 0;
                rush.push_back(
                    targets[reversed ? targets.size() - 1 - t : t].ToTap(rushStart + StepsOf(at)));
            }
            if (!rush.empty()) rushes.push_back(std::move(rush));
        }
    std::vector<Attempt> rushed(rushes.size());
    ForEachIndex(rushes.size(), threads,
                 [&](size_t i) { rushed[i] = PlayTaps(level, run, rushes[i]); });
    out.rushes = static_cast<int>(rushed.size());
    for (const Attempt& a : rushed)
        out.rushTopWins += a.result.outcome == LevelOutcome::Won && a.result.stars >= out.topStars;

    if (out.solutionWon && !taps.empty()) {
        // Timing windows: tap i and every later one shifted together by −reach .. +reach steps.
        const int reach = options_.windowReach;
        const size_t span = 2 * static_cast<size_t>(reach) + 1;
        std::vector<int> stars(taps.size() * span, -1);
        ForEachIndex(stars.size(), threads, [&](size_t k) {
            const size_t tap = k / span;
            const long long by = static_cast<long long>(k % span) - reach;
            const long long earliest = tap > 0 ? taps[tap - 1].step : 0;
            if (taps[tap].step + by < earliest) return;
            const LevelResult r = PlayTaps(level, run, Shifted(taps, tap, by)).result;
            stars[k] = r.outcome == LevelOutcome::Won ? r.stars : 0;
        });
        for (size_t tap = 0; tap < taps.size(); ++tap) {
            const std::vector<int> row(stars.begin() + tap * span,
                                       stars.begin() + (tap + 1) * span);
            out.topWindows.push_back(StarWindow(row, reach, out.topStars));
            out.winWindows.push_back(StarWindow(row, reach, 1));
        }
        out.smallestTopWindow = *std::min_element(out.topWindows.begin(), out.topWindows.end());
        out.smallestWinWindow = *std::min_element(out.winWindows.begin(), out.winWindows.end());

        // Late starts of the whole solution.
        const int lates = std::max(1, options_.lateStarts);
        std::vector<char> lateWins(lates, 0), lateCookies(lates, 0);
        ForEachIndex(lateWins.size(), threads, [&](size_t i) {
            const double late = lates > 1 ? options_.lateStartSeconds * i / (lates - 1) : 0;
            const LevelResult r = PlayTaps(level, run, Shifted(taps, 0, StepsOf(late))).result;
            lateWins[i] = r.outcome == LevelOutcome::Won;
            lateCookies[i] = lateWins[i] && r.cookie;
        });
        out.lateStartRate = Rate(std::accumulate(lateWins.begin(), lateWins.end(), 0), lates);
        // The late starts sweep the solution across the cookie's loop: their share that
        // catch it is the share of each loop in which a start does.
        if (out.topStars == 3) out.cookieCycle = CookieCycle(level, run);
        out.cookieCatchWindow =
            out.cookieCycle *
            Rate(std::accumulate(lateCookies.begin(), lateCookies.end(), 0), lates);

        // Orderings of the winning set, each tap a moment after the level comes to rest.
        std::vector<std::vector<ReplayTap>> orders;
        std::vector<size_t> order(taps.size());
        std::iota(order.begin(), order.end(), 0);
        const auto named = [&](const std::vector<size_t>& o) {
            std::vector<ReplayTap> sequence;
            for (size_t i : o) sequence.push_back(taps[i]);
            return sequence;
        };
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return taps[a].object < taps[b].object; });
        do {
            orders.push_back(named(order));
        } while (static_cast<int>(orders.size()) < options_.maxOrderings &&
                 std::next_permutation(order.begin(), order.end(), [&](size_t a, size_t b) {
                     return taps[a].object < taps[b].object;
                 }));
        std::vector<char> topOrders(orders.size(), 0);
        ForEachIndex(orders.size(), threads, [&](size_t i) {
            const LevelResult r = PlayAfterRest(level, run, orders[i], taps.front().step,
                                                [] { return StepsOf(kOrderingGap); });
            topOrders[i] = r.outcome == LevelOutcome::Won && r.stars >= out.topStars;
        });
        out.orderings = static_cast<int>(orders.size());
        out.topOrderings = std::accumulate(topOrders.begin(), topOrders.end(), 0);

        // Touch: each tap 0.3 units off in each of eight directions.
        std::vector<char> kept(taps.size() * 8, 0);
        ForEachIndex(kept.size(), threads, [&](size_t k) {
            const float a = static_cast<float>(k % 8) * 3.14159265f / 4;
            const LevelResult r = PlayMoved(
                level, run, taps, k / 8, {kTouchOffset * std::cos(a), kTouchOffset * std::sin(a)});
            kept[k] = r.outcome == LevelOutcome::Won && r.stars >= out.topStars;
        });
        out.offsetTaps = static_cast<int>(kept.size());
        out.offsetLosses = out.offsetTaps - std::accumulate(kept.begin(), kept.end(), 0);

        // The human model plays the solution's taps at a human pace.
        std::vector<char> humanTop(options_.humanAttempts, 0);
        ForEachIndex(humanTop.size(), threads, [&](size_t i) {
            Random rng = AttemptRandom(seed, 2, i);
            const long long first =
                StepsOf(rng.Range(static_cast<float>(kHumanFirstTap[0]), float(kHumanFirstTap[1])));
            const LevelResult r = PlayAfterRest(level, run, taps, first, [&rng] {
                return StepsOf(rng.Range(static_cast<float>(kHumanGap[0]), float(kHumanGap[1])));
            });
            humanTop[i] = r.outcome == LevelOutcome::Won && r.stars >= out.topStars;
        });
        out.humanTopRate = Rate(std::accumulate(humanTop.begin(), humanTop.end(), 0),
                                static_cast<int>(humanTop.size()));

        FrameRateCheck frames(solution, level, run);
        for (const FrameRate& rate : kFairPlayFrameRates)
            for (const std::string& difference : frames.Differences(rate))
                out.frameRateDifferences.push_back(fmt::format(
                    "{:g} Hz{}: {}", rate.rate,
                    rate.jitter > 0 ? fmt::format(" ±{:g}%", rate.jitter * 100) : "", difference));
    }
    out.difficulty = 1 - out.humanTopRate;

    if (options_.solverSimulations > 0) {
        SolverOptions solver;
        solver.run = run;
        solver.threads = threads;
        solver.maxSimulations = options_.solverSimulations;
        out.solverSimulations = Solver(solver).Solve(level).simulations;
    }
    return out;
}

}  // namespace wr
