#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

class GameObject;
class Rigidbody2D;

/// One Box2D body and what the world keeps about it. Internal to platform/physics: owned by
/// PhysicsWorld, reached by Rigidbody2D and Collider through their private pointers.
class PhysicsBody {
  public:
    /// Creates the b2Body (disabled) at the object's world pose, or at the origin when that
    /// pose is not usable (`poseValid` false; the body stays out of the simulation).
    PhysicsBody(b2World& world, GameObject& object, Rigidbody2D* rigidbody, uint64_t serial);
    /// The b2Body stays: the world destroys it (or drops it with the whole b2World).
    ~PhysicsBody() = default;
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    static b2BodyType TypeFor(BodyType type);

    /// Adds the collider's shape as a fixture (user data: the collider).
    b2Fixture* CreateFixture(Collider& collider, const Collider::Shape& shape);
    /// Sets the mass, centre of mass and inertia from the attached shapes (our fixtures carry
    /// no density, so Box2D never computes them itself).
    void RefreshMass();
    /// Whether the body should take part in the simulation now.
    bool WantsEnabled() const;
    /// The body's pose as world position and degrees.
    Vec2 Position() const { return {body->GetPosition().x, body->GetPosition().y}; }
    float RotationDegrees() const;

    GameObject& object;
    Rigidbody2D* rigidbody;  ///< nullptr: the static body of a lone collider
    b2Body* body = nullptr;
    uint64_t serial;
    std::vector<Collider*> colliders;  ///< attached, in attach order

    bool poseValid = true;       ///< the object's pose could be given to Box2D
    bool seenEnabled = true;     ///< Rigidbody2D::enabled as last seen
    bool dead = false;           ///< destroyed; the record goes at the next safe point
    unsigned syncedVersion = 0;  ///< sum of transform versions up the hierarchy, last followed
    int depth = 0;               ///< parents of its object: parents are written back first
    /// An object above carries a body of its own: when that one moves, this object's local
    /// pose must be written anew even if this body stood still.
    bool underBody = false;

    // Position writes: what was last written to the object, to skip bodies that did not move.
    b2Vec2 writtenPosition{0, 0};
    float writtenAngle = 0;
    /// The object leads this step (an animated kinematic body travelling to its pose): the
    /// pose is not written back.
    bool followingObject = false;

    // A move requested with MovePosition / MoveRotation for the next step.
    bool hasMoveTarget = false;
    bool hasRotationTarget = false;
    b2Vec2 moveTarget{0, 0};
    float rotationTarget = 0;  ///< radians

    // Velocity added for one step to carry out a move; taken back after the step.
    bool motionActive = false;
    b2Vec2 motionVelocity{0, 0};
    float motionAngularVelocity = 0;
};

}  // namespace wr
