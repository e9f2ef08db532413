/*
 * Tells the tools which objects of a running level answer a tap, which object a name stands for,
 * and whether two moments of a game match. Tap targets come from a walk over the scene tree that
 * keeps objects with a suitable component, then tries points on each until the top-collider lookup
 * returns that very object. The hashes feed chosen fields one after another into a single
 * accumulator, so the order of objects and fields is part of the result.
 */
#include "devtools/LevelInspector.h"

#include <bit>
#include <cmath>
#include <functional>

#include "level/Elevator.h"
#include "level/Junior.h"
#include "level/LevelRest.h"
#include "level/Monster.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TapRanking.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

namespace {

/// Grid of the solver's memo key.
constexpr float kKeyPositionStep = 0.02f;

/// FNV-1a, 64 bits.
class Hasher {
  public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 1099511628211ull;
        }
    }
    void Int(long long v) { Bytes(&v, sizeof v); }
    void Bool(bool v) { Int(v ? 1 : 0); }
    void Float(float v) {
        // The bit pattern goes in, not the numeric value: 0.0 and -0.0 compare equal as floats yet
        // hash differently.
        const uint32_t bits = std::bit_cast<uint32_t>(v);
        Bytes(&bits, sizeof bits);
    }
    void Vec(Vec2 v) {
        Float(v.x);
        Float(v.y);
    }
    uint64_t value() const { return value_; }

  private:
    uint64_t value_ = 1469598103934665603ull;
};

/// Every body's simulation and type and, while it is simulated, its pose (with `pose`) and
/// velocities.
void HashBodies(Hasher& h, const Runtime& runtime, bool pose) {
    for (const Rigidbody2D* body : runtime.FindObjectsOfType<Rigidbody2D>(true)) {
        h.Bool(body->isSimulated());
        h.Int(static_cast<int>(body->bodyType()));
        if (!body->isSimulated()) continue;
        if (pose) {
            h.Vec(body->position());
            h.Float(body->rotation());
        }
        h.Vec(body->velocity());
        h.Float(body->angularVelocity());
    }
}

void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
    // The parent is visited before its children, and FindObject's notion of the first match rests
    // on this order.
    visit(object);
    for (const auto& child : object.children()) Walk(*child, visit);
}

void ForEachObject(const Scene& scene, const std::function<void(GameObject&)>& visit) {
    for (const auto& root : scene.roots()) Walk(*root, visit);
}

/// Worth a tap: the tap bursts, reverses or releases something.
bool WorthATap(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* monster = dynamic_cast<const Monster*>(c.get());
            monster && !monster->isIce && !LevelRest::IsBursting(*monster))
            return true;
        if (dynamic_cast<const Elevator*>(c.get())) return true;
        if (auto* junior = dynamic_cast<const Junior*>(c.get()); junior && junior->isFly)
            return true;
    }
    return false;
}

/// Points over the object's colliders, most natural first: its position, then each collider's
/// centre, then a grid over each collider's shape.
std::vector<Vec2> CandidatePoints(const GameObject& object) {
    // The object's own position must stay at index 0: TapTargets reads that index as the sign that
    // a tap by name will do.
    std::vector<Vec2> points{object.WorldPosition()};
    for (const auto& c : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(c.get());
        if (!collider) continue;
        const Vec2 centre = collider->offset();
        points.push_back(object.TransformPoint(centre));
        Vec2 half;
        if (auto* box = dynamic_cast<const BoxCollider2D*>(collider)) {
            half = box->size() * 0.5f;
        } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(collider)) {
            // Inside the inscribed square.
            half = Vec2{circle->radius(), circle->radius()} * 0.7f;
        }
        // A box of 2 by 1 has half extents 1 and 0.5, so its points lie 0.6 and 0.3 from the
        // centre along each axis; a circle of radius 1 gives 0.42. The middle is skipped because
        // the centre is already listed.
        for (float fx : {-0.6f, 0.0f, 0.6f})
            for (float fy : {0.6f, 0.0f, -0.6f})
                if (fx != 0 || fy != 0)
                    points.push_back(
                        object.TransformPoint(centre + Vec2{half.x * fx, half.y * fy}));
    }
    return points;
}

// Rounds to the nearest multiple of step: with 0.02, 1.237 is 61.85 steps, becomes 62 and returns
// as about 1.24, the same as 1.243 does.
float Quantise(float v, float step) {
    return std::nearbyint(v / step) * step;
}

}  // namespace

ReplayTap TapTarget::ToTap(long long step) const {
    ReplayTap tap;
    tap.step = step;
    // A tap by name aims at the object's position, so it is used only when that very point reached
    // the object and some name finds it; otherwise the tap carries the world point.
    if (atPosition && !reference.empty()) {
        tap.object = reference;
    } else {
        tap.at = point;
    }
    return tap;
}

std::vector<TapTarget> LevelInspector::TapTargets(const Runtime& runtime, const Scene& level) {
    std::vector<TapTarget> out;
    const InputSystem* input = runtime.GetSystem<InputSystem>();
    std::function<GameObject*(Vec2)> topAt;
    // The input system's own lookup comes first, so the answers agree with it; without it one is
    // built from the physics world, and with neither the result is empty.
    if (input && input->topColliderAt) {
        topAt = input->topColliderAt;
    } else if (PhysicsWorld::Find(runtime)) {
        topAt = TapRanking::HookFor(runtime);
    } else {
        return out;
    }
    ForEachObject(level, [&](GameObject& object) {
        if (!WorthATap(object)) return;
        const std::vector<Vec2> points = CandidatePoints(object);
        for (size_t i = 0; i < points.size(); ++i) {
            // The first point where this object is on top wins; an object covered at every
            // candidate point yields no target.
            if (topAt(points[i]) != &object) continue;
            TapTarget target;
            target.object = &object;
            target.point = points[i];
            target.atPosition = i == 0;
            // A reference counts only if looking it up leads back to this object. With two active
            // objects called 'Gift', the name finds the first, so the second falls back to its
            // path.
            if (FindObject(level, object.name) == &object) {
                target.reference = object.name;
            } else if (FindObject(level, object.Path()) == &object) {
                target.reference = object.Path();
            }
            out.push_back(std::move(target));
            break;
        }
    });
    return out;
}

uint64_t LevelInspector::StateHash(Runtime& runtime) {
    Hasher h;
    h.Int(runtime.time().physicsSteps);
    for (const auto& scene : runtime.scenes().loaded()) {
        ForEachObject(*scene, [&](GameObject& object) {
            h.Bool(object.activeSelf());
            h.Bool(object.activeInHierarchy());
            h.Vec(object.local.position);
            h.Float(object.local.rotation);
            h.Vec(object.local.scale);
        });
    }
    HashBodies(h, runtime, false);
    for (const Animator* animator : runtime.FindObjectsOfType<Animator>(true))
        h.Int(animator->GetInteger("state"));
    if (const Universe* u = Universe::instance) {
        for (bool flag :
             {u->cookieCollected, u->isWin, u->isLose, u->firstTap, u->canTap, u->preWin,
              u->isPopStar, u->isCookieStar, u->isAlarmy, u->isDoings, u->stateDone})
            h.Bool(flag);
        h.Int(u->countOfPops);
        h.Int(u->tutorialQue);
    }
    return h.value();
}

uint64_t LevelInspector::StepHash(const Runtime& runtime) {
    Hasher h;
    // The pose comes from the bodies here, as no object transforms are hashed. The step count is
    // not included, so LevelRunner keeps it beside the hash in settledStep_.
    HashBodies(h, runtime, true);
    if (const Universe* u = Universe::instance) {
        for (bool flag : {u->cookieCollected, u->firstTap, u->preWin, u->isDoings}) h.Bool(flag);
        h.Int(u->countOfPops);
        h.Int(u->tutorialQue);
    }
    return h.value();
}

uint64_t LevelInspector::SearchKey(const Runtime& runtime) {
    Hasher h;
    for (const Rigidbody2D* body : runtime.FindObjectsOfType<Rigidbody2D>(true)) {
        const bool active = body->isActiveAndEnabled();
        h.Bool(active);
        // An inactive body adds nothing but its flag, so the place where it was switched off does
        // not split otherwise equal states.
        if (!active) continue;
        const GameObject& object = body->gameObject();
        const Vec2 p = object.WorldPosition();
        h.Float(Quantise(p.x, kKeyPositionStep));
        h.Float(Quantise(p.y, kKeyPositionStep));
        // Whole turns are removed before rounding to a degree: 725.3 becomes 5.3 and then 5.
        h.Float(Quantise(std::fmod(object.WorldRotation(), 360.0f), 1.0f));
    }
    for (const Elevator* elevator : runtime.FindObjectsOfType<Elevator>(true)) {
        h.Bool(elevator->isActiveAndEnabled());
        h.Bool(elevator->isLeft);
    }
    for (const Junior* junior : runtime.FindObjectsOfType<Junior>(true)) h.Bool(junior->isFly);
    // The pops made are left out on purpose: the same scene reached with more pops is no better.
    if (const Universe* u = Universe::instance) {
        h.Bool(u->cookieCollected);
        h.Bool(u->isDoings);
    }
    return h.value();
}

GameObject* LevelInspector::FindObject(const Scene& level, const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) return level.Find(nameOrPath);
    GameObject* active = nullptr;
    GameObject* inactive = nullptr;
    ForEachObject(level, [&](GameObject& object) {
        if (object.name != nameOrPath) return;
        // The walk cannot be stopped midway, so the null checks keep the first match of each kind.
        // An inactive 'Gift' met before an active one still loses to it.
        if (object.activeInHierarchy()) {
            if (!active) active = &object;
        } else if (!inactive) {
            inactive = &object;
        }
    });
    return active ? active : inactive;
}

}  // namespace wr
