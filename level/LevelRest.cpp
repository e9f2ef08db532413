#include "level/LevelRest.h"

#include <cmath>

#include "level/Jenny.h"
#include "level/Monster.h"
#include "level/MoveObjectByPoints.h"
#include "level/Universe.h"
#include "level/UprightCheck.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

namespace {

/// The monster's "state" while it bursts.
constexpr int kBurstState = 3;
/// Jenny's "state" in her win jump and in the laugh that ends her win.
constexpr int kJennyWinJump = 3;
constexpr int kJennyLaugh = 4;

}  // namespace

bool LevelRest::IsBursting(const Monster& monster) {
    return monster.animator && monster.animator->GetInteger("state") == kBurstState;
}

bool LevelRest::AtRest(const Runtime& runtime) {
    for (const Rigidbody2D* body : runtime.FindObjectsOfType<Rigidbody2D>()) {
        if (body->bodyType() != BodyType::Dynamic || !body->isSimulated() || body->isSleeping())
            continue;
        if (!UprightCheck::IsAtRest(body->velocity())) return false;
        if (std::fabs(body->angularVelocity()) > kRestSpin) return false;
    }
    for (const Monster* monster : runtime.FindObjectsOfType<Monster>())
        if (IsBursting(*monster)) return false;
    // A path mover never stops, and what it carries or meets changes with the moment.
    for (const MoveObjectByPoints* mover : runtime.FindObjectsOfType<MoveObjectByPoints>())
        if (!mover->points.empty()) return false;
    return true;
}

bool LevelRest::OutcomeUnderWay(const Runtime& runtime) {
    if (const Universe* u = Universe::instance; u && (u->isDoings || u->isWin || u->isLose))
        return true;
    for (const Jenny* jenny : runtime.FindObjectsOfType<Jenny>()) {
        if (jenny->startJump) return true;
        const int state = jenny->animator ? jenny->animator->GetInteger("state") : 0;
        if (state == kJennyWinJump || state == kJennyLaugh) return true;
    }
    return false;
}

}  // namespace wr
