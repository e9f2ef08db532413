#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactPairs.h"

class b2World;

namespace wr {

class ContactRecorder;
class GameObject;
class PhysicsBody;
class Rigidbody2D;

/// The 2D physics of one game instance: a single Box2D world for every loaded scene, gravity
/// (0, -9.81), stepped once per fixed step of 0.02 s by the runtime (phase 2 of the frame).
///
/// One step: (1) objects moved by something else than physics since the last step carry their
/// bodies along (see Rigidbody2D), pending MovePosition / MoveRotation are set up; (2) Box2D
/// steps (8 velocity, 3 position iterations); (3) the bodies' poses are written to their
/// objects, parents before children; (4) the contact and trigger messages of the step go out
/// (ContactPairs): all exits, then all enters, each in the order of the colliders' creation
/// (the pair's older collider first, and within a pair the older collider's object first).
/// Box2D only records during the step; no game code runs inside it.
///
/// A collider or body leaving the simulation (switched off, destroyed) ends its contacts at
/// once, with exit messages to both sides, as it leaves.
///
/// Added to the runtime when it is set up (`runtime.AddSystem<PhysicsWorld>()`) or on first use
/// by `Of`; the latter must not happen inside another system's hook. Main thread only.
class PhysicsWorld : public RuntimeSystem {
  public:
    static constexpr float kGravity = -9.81f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The runtime's world, created (and added to it) on first use.
    static PhysicsWorld& Of(Runtime& runtime);
    /// The runtime's world, or nullptr when it has none yet.
    static PhysicsWorld* Find(const Runtime& runtime);

    /// One step of `dt` seconds (the runtime always passes 0.02).
    void StepPhysics(double dt) override;

    Vec2 gravity() const;
    /// Refused (logged) when not finite or beyond 1000 units/s².
    void SetGravity(Vec2 gravity);

    /// Every collider whose shape contains a world point, triggers included, oldest first (in
    /// the order of their creation). Shapes are where the last step left them; a point that is
    /// not finite or beyond the usable world is in none.
    std::vector<Collider*> CollidersContaining(Vec2 world) const;

    /// Who touches whom as of the last step.
    const ContactPairs& contacts() const { return contacts_; }

    /// Bodies in the world (simulated or not) and those taking part in the simulation.
    size_t bodyCount() const;
    size_t simulatedBodyCount() const;
    long long stepCount() const { return steps_; }
    /// The Box2D world itself, read only: for benchmarks that step a copy of it bare.
    const b2World& box2d() const { return *world_; }

  private:
    friend class Collider;
    friend class Rigidbody2D;

    /// What happens to a collider's contacts when it leaves its body.
    enum class Leaving {
        Deliver,  ///< exit messages now
        Keep,     ///< it is moving to another fixture; the next step decides
        Drop,     ///< teardown: forget them silently
    };

    // Colliders.
    void RegisterCollider(Collider& collider);
    void UnregisterCollider(Collider& collider, bool quiet);
    /// Attaches or detaches the collider as its state asks.
    void RefreshCollider(Collider& collider);
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider, Leaving leaving);
    /// Builds (or rebuilds) the collider's fixture from its current shape and placement.
    void BuildFixture(Collider& collider);
    void DestroyFixture(Collider& collider);
    /// Its shape changed: a new fixture, contacts kept.
    void RebuildFixture(Collider& collider);
    /// Leaves and enters again: contacts end now (exits) and begin anew on the next step.
    void ReenterCollider(Collider& collider);
    void ApplyMaterial(Collider& collider);
    Collider::Placement PlacementOf(const Collider& collider, const PhysicsBody& body) const;
    unsigned PlacementVersion(const Collider& collider, const PhysicsBody& body) const;

    // Bodies.
    PhysicsBody& BodyOf(Rigidbody2D& rigidbody);
    PhysicsBody& CreateBody(GameObject& object, Rigidbody2D* rigidbody);
    void DestroyBody(PhysicsBody& body);
    void DestroyRigidbody(Rigidbody2D& rigidbody, bool quiet);
    void UpdateBodyEnabled(PhysicsBody& body);
    void Teleport(PhysicsBody& body, Vec2 position, float degrees);
    /// Teleports the body and writes its new pose to the object at once (Rigidbody2D setters).
    void PlaceBody(PhysicsBody& body, Vec2 position, float degrees);
    /// Sets the velocity that carries the body to its targets during the next step.
    void PlanMotion(PhysicsBody& body, float dt);
    void WakeAround(PhysicsBody& body);
    void ChangeBodyType(PhysicsBody& body);
    /// Writes the body's pose to its object (no version bump: physics moved it).
    void WriteBack(PhysicsBody& body, bool whole);
    /// The object's pose (and the hierarchy above it) changed: the body follows.
    void FollowObject(PhysicsBody& body);
    void SweepDeadBodies();

    // The step.
    void SyncBeforeStep(float dt);
    void SyncAfterStep();

    static unsigned ChainVersion(const GameObject& object, const GameObject* stop);
    static int DepthOf(const GameObject& object);
    static bool HasBodyAbove(const GameObject& object);

    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;  ///< creation order
    std::vector<PhysicsBody*> writeOrder_;              ///< by depth, then creation
    bool writeOrderDirty_ = false;
    bool hasDeadBodies_ = false;
    bool contactSearchNeeded_ = false;
    std::vector<Collider*> colliders_;  ///< registered, creation order
    ContactPairs::ColliderIndex colliderBySerial_;
    ContactPairs contacts_{colliderBySerial_};  ///< after the index it reads
    uint64_t nextColliderSerial_ = 0;
    uint64_t nextBodySerial_ = 0;
    long long steps_ = 0;
};

}  // namespace wr
