#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace wr {

class Collider;
class GameObject;
class PhysicsWorld;
class Runtime;

/// Which collider a tap on the level reaches: the one the player sees on top at the point.
/// "On top" follows drawing: the SpriteRenderer of the collider's object (else the first one
/// below it, else the nearest above it) with the highest sorting layer, then the highest
/// sorting order; colliders without any sprite rank below all others; ties go to the collider
/// created last. Shapes are where the last physics step left them
/// (PhysicsWorld::CollidersContaining).
class TapRanking {
  public:
    /// Ranks the colliders of `world`, which must outlive it.
    explicit TapRanking(const PhysicsWorld& world) : world_(world) {}

    /// The top-most collider at a world point; nullptr over nothing.
    Collider* TopColliderAt(Vec2 point, bool includeTriggers = true) const;
    /// Every collider at a world point, top-most first.
    std::vector<Collider*> CollidersAt(Vec2 point, bool includeTriggers = true) const;

    /// An InputSystem::topColliderAt hook: the object of the top-most collider in the
    /// runtime's physics world, nullptr while it has none. `runtime` must outlive the hook.
    static std::function<GameObject*(Vec2 world)> HookFor(const Runtime& runtime);

  private:
    const PhysicsWorld& world_;
};

}  // namespace wr
