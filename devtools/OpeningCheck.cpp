/*
 * Plays a level untouched inside the main scene and reports the first thing that goes wrong before
 * the player has had time to look at it. Problems calls Watch, which steps a LevelRunner and asks
 * HarmNow about the heroes and Universe before each watched frame. Times count from the level's
 * load, and Describe restates them relative to the curtain.
 */
#include "devtools/OpeningCheck.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "devtools/QuietLog.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "level/Jenny.h"
#include "level/Junior.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"

namespace wr {

namespace {

/// A hero's "state" once it has met a spike or the dead line.
constexpr int kDeathState = -1;

bool Dying(const Animator* animator) {
    return animator && animator->GetInteger("state") == kDeathState;
}

/// The first harm the level shows now, in words; empty while there is none.
std::string HarmNow(const Runtime& runtime, const Universe* universe) {
    // The heroes are asked before isLose, so a death that also loses the level is reported with
    // its cause.
    for (const Junior* junior : runtime.FindObjectsOfType<Junior>())
        if (Dying(junior->animator))
            return junior->spiked ? "Junior meets a spike" : "Junior crosses the dead line";
    for (const Jenny* jenny : runtime.FindObjectsOfType<Jenny>())
        if (Dying(jenny->animator))
            return jenny->spiked ? "Jenny meets a spike" : "Jenny crosses the dead line";
    if (universe && universe->isLose) return "the level is lost";
    return {};
}

}  // namespace

std::string OpeningResult::Describe() const {
    if (kept())
        return fmt::format(
            "{}: with no tap, nothing is lost and no hero meets a hazard in the {:g} s after "
            "the curtain opens (it opens {:.2f} s after the load)",
            level, OpeningCheck::kGraceSeconds, curtainOpen);
    // Negative when the harm came first: with curtainOpen 1, a harmAt of 0.75 reads "0.25 s
    // before" and one of 2.5 reads "1.50 s after".
    const double after = harmAt - curtainOpen;
    return fmt::format(
        "{}: with no tap, {} {:.2f} s {} the curtain opens ({:.2f} s after the load)", level, harm,
        std::abs(after), after < 0 ? "before" : "after", harmAt);
}

OpeningResult OpeningCheck::Watch(LevelSource level, LevelRunOptions options) {
    OpeningResult result;
    result.level = level.sceneName;
    options.withMainScene = true;
    QuietLog quiet(spdlog::level::err);
    LevelRunner runner(options);
    if (!runner.Load(std::move(level))) {
        // kept() is false for a harmAt of 0 or more, so a level that fails to load counts as
        // broken.
        result.harmAt = 0;
        result.harm = "does not load: " + runner.error();
        return result;
    }
    // Universe takes taps from its first frame, when it also starts opening the curtain.
    while (!runner.universe()->canTap && !runner.timedOut()) runner.StepFrame();
    const Shutter* curtain = MenuManager::instance ? MenuManager::instance->shutter : nullptr;
    result.curtainOpen = runner.seconds() + (curtain ? curtain->timeToHide : 0);
    // If canTap comes at 0.02 s and the fade takes 0.5 s, the curtain is open at 0.52 and the
    // watch ends at 3.52. Harm during the fade counts too, as the loop starts at once.
    const double end = result.curtainOpen + kGraceSeconds;
    while (runner.seconds() < end && !runner.timedOut()) {
        result.harm = HarmNow(runner.runtime(), Universe::instance);
        if (!result.harm.empty()) {
            result.harmAt = runner.seconds();
            break;
        }
        runner.StepFrame();
    }
    return result;
}

std::vector<std::string> OpeningCheck::Problems(LevelSource level, LevelRunOptions options) {
    const OpeningResult result = Watch(std::move(level), std::move(options));
    // Watch has returned, so its QuietLog has put the threshold back; under the err level this
    // info line would be dropped.
    spdlog::info("{}", result.Describe());
    if (result.kept()) return {};
    return {result.Describe()};
}

}  // namespace wr
