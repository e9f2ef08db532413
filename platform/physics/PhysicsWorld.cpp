/*
 * Runs a Box2D world in step with the game objects: a step carries object changes into the bodies,
 * lets Box2D advance, writes moved bodies back to their transforms and then sends the contact
 * messages. A collider hangs on the body of the nearest Rigidbody2D at or above its object, or on
 * a static body of its own. Ending pairs can run game handlers in the middle of these methods, so
 * they copy lists and test state again afterwards. A destroyed body stays behind as a dead record
 * until a sweep at the start or end of a step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/FixtureQuery.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

namespace {

constexpr float kMaxGravity = 1000;
/// Poses this close count as the same: the write-back's round trip through degrees and parent
/// transforms is not exact, and a body must not be yanked for a rounding error.
constexpr float kPoseTolerance = 1e-5f;
/// A move farther than Box2D lets a body travel in one step is a jump, not a journey.
constexpr float kMaxStepTravel = 0.99f * b2_maxTranslation;
constexpr float kMaxStepTurn = 0.99f * b2_maxRotation;

// Relative above 1, absolute below: 1000 and 1000.005 are near (tolerance 0.01), 0 and 0.005 are
// not.
bool Near(float a, float b) {
    return std::fabs(a - b) <= kPoseTolerance * std::max(1.0f, std::fabs(a));
}

/// Bodies resting on `body` (or on `only`, one of its fixtures) must notice when it goes or
/// jumps away: Box2D leaves sleeping bodies floating otherwise.
void WakeTouching(b2Body* body, const b2Fixture* only) {
    // Box2D drops a contact together with its fixture or body, so this has to run before the
    // removal; afterwards the list no longer names the neighbours.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (only && c->GetFixtureA() != only && c->GetFixtureB() != only) continue;
        e->other->SetAwake(true);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : recorder_(std::make_unique<ContactRecorder>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, kGravity))) {
    world_->SetContactListener(recorder_.get());
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally go first (scenes unload before systems). Any left must not reach
    // back into a world that is gone; b2World frees the bodies and fixtures itself.
    world_->SetContactListener(nullptr);
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->fixture_ = nullptr;
        c->ownsBody_ = false;
    }
    for (auto& body : bodies_) {
        if (body->dead || !body->rigidbody) continue;
        body->rigidbody->world_ = nullptr;
        body->rigidbody->body_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    if (auto* world = runtime.GetSystem<PhysicsWorld>()) return *world;
    return *runtime.AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find(const Runtime& runtime) {
    return runtime.GetSystem<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!IsFinite(gravity) || gravity.Length() > kMaxGravity) {
        spdlog::error("physics: gravity ({}, {}) refused: it must be finite and at most {}",
                      gravity.x, gravity.y, kMaxGravity);
        return;
    }
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
    // Sleeping bodies are not integrated, so without waking they would hang still under the new
    // gravity.
    for (auto& body : bodies_)
        if (!body->dead && body->body->GetType() == b2_dynamicBody) body->body->SetAwake(true);
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::StepPhysics(double dt) {
    const float h = static_cast<float>(dt);
    // Tested after the conversion: a dt too small for float becomes 0, and the negated comparison
    // also turns NaN away.
    if (!(h > 0) || !std::isfinite(h)) return;
    // Dead records are freed here and at the end of the step, where none of the loops in between
    // still holds a reference to one.
    SweepDeadBodies();
    SyncBeforeStep(h);
    world_->Step(h, kVelocityIterations, kPositionIterations);
    ++steps_;
    SyncAfterStep();
    // Messages go out after the poses are written, so handlers read this step's transforms.
    contacts_.DeliverStepMessages(*recorder_);
    SweepDeadBodies();
}

void PhysicsWorld::SyncBeforeStep(float dt) {
    // A plain write to a component's `enabled` is noticed here. Handlers of the exit messages
    // this may send can add or remove colliders: index, and re-read the size.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        if (c->enabled != c->seenEnabled_) RefreshCollider(*c);
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        // The reference survives growth of bodies_, which holds unique_ptrs. `dead` is tested
        // again after calls that can run handlers, since one may destroy this body.
        PhysicsBody& body = *bodies_[i];
        if (body.dead) continue;
        if (body.rigidbody && body.rigidbody->enabled != body.seenEnabled) UpdateBodyEnabled(body);
        if (body.dead) continue;

        // One sum stands for the object and its parents: a change of transform at or above it
        // alters the number, and an unchanged number skips the pose work.
        const unsigned version = ChainVersion(body.object, nullptr);
        if (version != body.syncedVersion) {
            body.syncedVersion = version;
            FollowObject(body);
            if (body.dead) continue;
        }
        for (size_t k = 0; k < body.colliders.size(); ++k) {
            Collider* c = body.colliders[k];
            // FollowObject deals with the body's own object; a child can shift against the body
            // without any change above it, so it gets a version check of its own. Placement is
            // compared as well, because a new version need not mean a new place.
            if (&c->gameObject() == &body.object) continue;
            const unsigned placed = PlacementVersion(*c, body);
            if (placed == c->placementVersion_) continue;
            c->placementVersion_ = placed;
            if (PlacementOf(*c, body) != c->placement_) RebuildFixture(*c);
        }
        if (body.dead || !(body.hasMoveTarget || body.hasRotationTarget)) continue;

        b2Body* b = body.body;
        const b2Vec2 to = body.hasMoveTarget ? body.moveTarget : b->GetPosition();
        const float angle = body.hasRotationTarget ? body.rotationTarget : b->GetAngle();
        const bool tooFar = (to - b->GetPosition()).Length() > kMaxStepTravel ||
                            std::fabs(angle - b->GetAngle()) > kMaxStepTurn;
        // Velocity cannot carry a static or disabled body, nor a jump beyond the step limits, so
        // these are placed directly.
        if (tooFar || !b->IsEnabled() || b->GetType() == b2_staticBody) {
            body.hasMoveTarget = body.hasRotationTarget = false;
            body.followingObject = false;
            Teleport(body, {to.x, to.y}, angle * physics::kRadToDeg);
        } else {
            PlanMotion(body, dt);
        }
    }
    if (contactSearchNeeded_) {
        // Bodies that jumped or changed type find their new contacts now, so those begin in
        // this step rather than a step late (which would read as an exit and a new enter).
        contactSearchNeeded_ = false;
        const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    }
}

void PhysicsWorld::SyncAfterStep() {
    if (writeOrderDirty_) {
        writeOrder_.clear();
        for (auto& body : bodies_) {
            if (body->dead) continue;
            body->depth = DepthOf(body->object);
            body->underBody = HasBodyAbove(body->object);
            writeOrder_.push_back(body.get());
        }
        // Parents go first because a child's local pose is computed from the parent's new world
        // pose. If a parent moves from 0 to 1 while its child body stays at 5, the child gets
        // local 4; in reverse order it would get 5 and end up at 6.
        std::stable_sort(
            writeOrder_.begin(), writeOrder_.end(),
            [](const PhysicsBody* a, const PhysicsBody* b) { return a->depth < b->depth; });
        writeOrderDirty_ = false;
    }
    // Collected now and disabled after the loop: UpdateBodyEnabled sends exits, whose handlers
    // should find the other bodies' poses already written.
    std::vector<PhysicsBody*> runaways;
    for (PhysicsBody* body : writeOrder_) {
        if (body->dead) continue;
        b2Body* b = body->body;
        if (body->motionActive) {
            // The move lasted one step; what the step itself did to the velocity stays.
            b->SetLinearVelocity(b->GetLinearVelocity() - body->motionVelocity);
            b->SetAngularVelocity(b->GetAngularVelocity() - body->motionAngularVelocity);
            body->motionActive = false;
        }
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition();
        const float a = b->GetAngle();
        if (body->followingObject) {
            // The object already holds its target pose; noting Box2D's pose here keeps the next
            // comparison from taking the trip for movement to write back.
            body->followingObject = false;
            body->writtenPosition = p;
            body->writtenAngle = a;
            continue;
        }
        if (!body->underBody && p == body->writtenPosition && a == body->writtenAngle) continue;
        if (!physics::IsSanePoint({p.x, p.y}) || !physics::IsSaneRotation(a * physics::kRadToDeg)) {
            runaways.push_back(body);
            continue;
        }
        WriteBack(*body, body->underBody);
    }
    for (PhysicsBody* body : runaways) {
        if (body->dead) continue;
        spdlog::error(
            "physics: '{}': its body left the usable world at ({}, {}); it is taken out "
            "of the simulation until the object is moved back",
            body->object.Path(), body->body->GetPosition().x, body->body->GetPosition().y);
        // The object keeps its last written pose. FollowObject or PlaceBody sets poseValid again
        // once the object is moved back.
        body->poseValid = false;
        UpdateBodyEnabled(*body);
    }
}

void PhysicsWorld::WriteBack(PhysicsBody& body, bool whole) {
    const b2Vec2 p = body.body->GetPosition();
    const float a = body.body->GetAngle();
    GameObject& o = body.object;
    GameObject* parent = o.parent();
    // Only what changed is written, so an untouched rotation keeps its exact authored value.
    if (whole || !(p == body.writtenPosition)) {
        const Vec2 world{p.x, p.y};
        o.local.position = parent ? parent->InverseTransformPoint(world) : world;
    }
    if (whole || a != body.writtenAngle) {
        const float degrees = a * physics::kRadToDeg;
        // A body at 90 degrees under a parent at 30 gets a local rotation of 60.
        o.local.rotation = parent ? degrees - parent->WorldRotation() : degrees;
    }
    body.writtenPosition = p;
    body.writtenAngle = a;
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::RegisterCollider(Collider& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    // Serials grow and are not reused, so a pair or event kept by serial cannot come to mean a
    // later collider. The fixture comes later, through RefreshCollider.
    collider.serial_ = ++nextColliderSerial_;
    collider.seenEnabled_ = collider.enabled;
    colliders_.push_back(&collider);
    colliderBySerial_[collider.serial_] = &collider;
}

void PhysicsWorld::UnregisterCollider(Collider& collider, bool quiet) {
    if (collider.world_ != this) return;
    // The collider must still be in colliderBySerial_ while exits are sent, as messages find it
    // there; hence the index is cleaned afterwards.
    if (collider.body_) DetachCollider(collider, quiet ? Leaving::Drop : Leaving::Deliver);
    // Covers a collider that had no body and so was not detached above.
    contacts_.EndPairsOf({&collider}, !quiet);
    std::erase(colliders_, &collider);
    colliderBySerial_.erase(collider.serial_);
    collider.world_ = nullptr;
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    collider.seenEnabled_ = collider.enabled;
    const bool wanted = collider.isActiveAndEnabled();
    if (wanted && !collider.body_) {
        AttachCollider(collider);
    } else if (!wanted && collider.body_) {
        DetachCollider(collider, Leaving::Deliver);
    }
}

void PhysicsWorld::AttachCollider(Collider& collider) {
    Rigidbody2D* rigidbody = collider.gameObject().GetComponentInParent<Rigidbody2D>();
    PhysicsBody* body = nullptr;
    if (rigidbody) {
        // BodyOf may create the body and adopt colliders below it, but skips this one while its
        // body_ is null, so it is added once, here.
        body = &BodyOf(*rigidbody);
    } else {
        body = &CreateBody(collider.gameObject(), nullptr);
        collider.ownsBody_ = true;
    }
    collider.body_ = body;
    body->colliders.push_back(&collider);
    BuildFixture(collider);
    if (collider.ownsBody_) UpdateBodyEnabled(*body);
}

// `leaving` decides what becomes of the touching pairs: Deliver ends them with exits, Drop ends
// them silently, and Keep leaves them for a move to another body. Pairs are ended last because
// handlers may attach this collider again, and that needs finished bookkeeping.
void PhysicsWorld::DetachCollider(Collider& collider, Leaving leaving) {
    PhysicsBody* body = collider.body_;
    if (!body) return;
    DestroyFixture(collider);
    std::erase(body->colliders, &collider);
    collider.body_ = nullptr;
    if (collider.ownsBody_) {
        collider.ownsBody_ = false;
        DestroyBody(*body);
    } else if (!body->dead) {
        body->RefreshMass();
    }
    if (leaving != Leaving::Keep) contacts_.EndPairsOf({&collider}, leaving == Leaving::Deliver);
}

Collider::Placement PhysicsWorld::PlacementOf(const Collider& collider,
                                              const PhysicsBody& body) const {
    // Built from local transforms only, so a body that merely moves keeps the exact same
    // placement (a rebuilt fixture would lose its contacts' warm start).
    const GameObject& own = collider.gameObject();
    const GameObject& carrier = body.object;
    const Vec2 scale = own.WorldScale();
    Collider::Placement p;
    // Mirroring affects the offset, not the size: scale -2 with offset 1 gives centre -2 and scale
    // 2.
    p.scale = {std::fabs(scale.x), std::fabs(scale.y)};
    if (&own == &carrier) {
        p.center = {collider.offset_.x * scale.x, collider.offset_.y * scale.y};
        return p;
    }
    Vec2 point = collider.offset_;
    float rotation = 0;
    for (const GameObject* o = &own; o && o != &carrier; o = o->parent()) {
        // Offset 1 on a child with scale 2 at local x 3 becomes 1 * 2 + 3 = 5; a carrier scale of
        // 2 then makes it 10. The carrier's own rotation and position are left out because the
        // body has them.
        point =
            Rotate({point.x * o->local.scale.x, point.y * o->local.scale.y}, o->local.rotation) +
            o->local.position;
        rotation += o->local.rotation;
    }
    const Vec2 carrierScale = carrier.WorldScale();
    p.center = {point.x * carrierScale.x, point.y * carrierScale.y};
    p.rotation = rotation;
    return p;
}

// Stops below the body's object, whose own changes show in the version that leads to FollowObject.
unsigned PhysicsWorld::PlacementVersion(const Collider& collider, const PhysicsBody& body) const {
    return ChainVersion(collider.gameObject(), &body.object);
}

void PhysicsWorld::BuildFixture(Collider& collider) {
    PhysicsBody& body = *collider.body_;
    // Stored even when the shape is refused, so SyncBeforeStep waits for a changed placement
    // instead of trying again at every step.
    collider.placement_ = PlacementOf(collider, body);
    collider.placementVersion_ = PlacementVersion(collider, body);
    const Collider::Placement& at = collider.placement_;
    Collider::Shape shape;
    std::string problem;
    bool ok = physics::IsSanePoint(at.center) && physics::IsSaneRotation(at.rotation) &&
              IsFinite(at.scale);
    if (!ok) {
        problem = fmt::format(
            "its place in the body, ({}, {}) turned {} scaled ({}, {}), cannot "
            "be simulated",
            at.center.x, at.center.y, at.rotation, at.scale.x, at.scale.y);
    } else {
        ok = collider.MakeShape(at, shape, problem);
    }
    if (!ok) {
        // The same refusal is logged once; success clears the memory, so a later one is reported
        // again.
        if (problem != collider.refusedShape_) {
            spdlog::error("physics: {}: {}; it stays out of the simulation", collider.Describe(),
                          problem);
            collider.refusedShape_ = problem;
        }
        return;
    }
    collider.refusedShape_.clear();
    // RefreshMass reads shape_ and skips colliders without fixture_, so both are set before it
    // runs.
    collider.shape_ = shape;
    collider.fixture_ = body.CreateFixture(collider, shape);
    body.RefreshMass();
    if (body.body->IsEnabled()) {
        body.body->SetAwake(true);
        WakeAround(body);
    }
}

void PhysicsWorld::DestroyFixture(Collider& collider) {
    if (!collider.fixture_) return;
    b2Body* b = collider.body_->body;
    WakeTouching(b, collider.fixture_);
    b->DestroyFixture(collider.fixture_);
    collider.fixture_ = nullptr;
}

// The pair stays in ContactPairs during a rebuild. Destroying the fixture records an end, and the
// next step records a begin if the shapes still touch; DeliverStepMessages goes by the last event
// and sends nothing. If they no longer touch, the end stands and the exit goes out.
void PhysicsWorld::RebuildFixture(Collider& collider) {
    if (!collider.body_) return;
    DestroyFixture(collider);
    BuildFixture(collider);
    // BuildFixture refreshes the mass on success; after a refusal the old shape's share must be
    // taken out here.
    if (!collider.fixture_) collider.body_->RefreshMass();
}

// In contrast to RebuildFixture, this ends the pairs with exits, so a collider that still touches
// gets a fresh enter from the next step, with the trigger kind read anew.
void PhysicsWorld::ReenterCollider(Collider& collider) {
    if (!collider.body_) return;
    DestroyFixture(collider);
    collider.body_->RefreshMass();
    contacts_.EndPairsOf({&collider}, true);
    // A handler of those exits may have switched it off or moved it.
    if (collider.body_ && !collider.fixture_ && collider.isActiveAndEnabled())
        BuildFixture(collider);
}

void PhysicsWorld::ApplyMaterial(Collider& collider) {
    if (!collider.fixture_) return;
    collider.fixture_->SetFriction(collider.material_.friction);
    collider.fixture_->SetRestitution(collider.material_.bounciness);
    // Contacts mix the two materials when they begin; running ones must mix again.
    for (b2ContactEdge* e = collider.body_->body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (c->GetFixtureA() != collider.fixture_ && c->GetFixtureB() != collider.fixture_)
            continue;
        c->ResetFriction();
        c->ResetRestitution();
    }
}

// ---------------------------------------------------------------------------------------------
// Bodies

PhysicsBody& PhysicsWorld::BodyOf(Rigidbody2D& rigidbody) {
    if (rigidbody.body_) return *rigidbody.body_;
    PhysicsBody& body = CreateBody(rigidbody.gameObject(), &rigidbody);
    rigidbody.world_ = this;
    rigidbody.body_ = &body;
    // Colliders below that belonged to a body further up, or had static bodies of their own,
    // belong to this one now.
    std::vector<Collider*> below;
    rigidbody.gameObject().GetComponentsInChildren(below);
    for (Collider* c : below) {
        if (c->world_ != this || !c->body_ || c->body_ == &body) continue;
        // A collider under another Rigidbody2D further down stays with that one.
        if (c->gameObject().GetComponentInParent<Rigidbody2D>() != &rigidbody) continue;
        // Keep, since the collider changes its body, not its contacts: the end and begin events
        // cancel as in RebuildFixture.
        DetachCollider(*c, Leaving::Keep);
        c->body_ = &body;
        body.colliders.push_back(c);
        BuildFixture(*c);
    }
    return body;
}

PhysicsBody& PhysicsWorld::CreateBody(GameObject& object, Rigidbody2D* rigidbody) {
    auto record = std::make_unique<PhysicsBody>(*world_, object, rigidbody, ++nextBodySerial_);
    PhysicsBody& body = *record;
    if (!body.poseValid) {
        const Vec2 p = object.WorldPosition();
        spdlog::error(
            "physics: '{}': position ({}, {}) rotation {} cannot be simulated (not "
            "finite, or beyond ±{}); its body stays out of the simulation until the "
            "object is moved somewhere usable",
            object.Path(), p.x, p.y, object.WorldRotation(), physics::kMaxCoordinate);
    }
    // Counts the present pose as followed, so the first step does not treat it as a move.
    body.syncedVersion = ChainVersion(object, nullptr);
    body.depth = DepthOf(object);
    body.RefreshMass();
    bodies_.push_back(std::move(record));
    writeOrderDirty_ = true;
    return body;
}

void PhysicsWorld::DestroyBody(PhysicsBody& body) {
    if (body.dead) return;
    for (Collider* c : body.colliders) c->fixture_ = nullptr;
    WakeTouching(body.body, nullptr);
    world_->DestroyBody(body.body);
    body.body = nullptr;
    body.rigidbody = nullptr;
    // The record outlives its b2Body until SweepDeadBodies, because callers up the stack may still
    // hold a reference; `dead` tells them not to touch `body`, which is now null.
    body.dead = true;
    hasDeadBodies_ = true;
    writeOrderDirty_ = true;
}

void PhysicsWorld::DestroyRigidbody(Rigidbody2D& rigidbody, bool quiet) {
    PhysicsBody* body = rigidbody.body_;
    if (!body) return;
    const std::vector<Collider*> attached = body->colliders;
    for (Collider* c : attached) c->body_ = nullptr;
    body->colliders.clear();
    DestroyBody(*body);
    rigidbody.body_ = nullptr;
    rigidbody.world_ = nullptr;
    // The exits look the colliders up by serial, which works because they are still registered.
    contacts_.EndPairsOf(attached, !quiet);
    if (quiet) return;
    // Colliders still wanted find their next body (one further up, or their own).
    for (Collider* c : attached)
        if (c->world_ == this) RefreshCollider(*c);
}

void PhysicsWorld::UpdateBodyEnabled(PhysicsBody& body) {
    if (body.dead) return;
    if (body.rigidbody) body.seenEnabled = body.rigidbody->enabled;
    const bool wanted = body.WantsEnabled();
    if (body.body->IsEnabled() == wanted) return;
    // Disabling a body destroys its contacts, so the neighbours are woken first.
    if (!wanted) WakeTouching(body.body, nullptr);
    body.body->SetEnabled(wanted);
    if (wanted) {
        body.body->SetAwake(true);
        WakeAround(body);
    } else {
        const std::vector<Collider*> attached = body.colliders;
        contacts_.EndPairsOf(attached, true);
    }
}

void PhysicsWorld::Teleport(PhysicsBody& body, Vec2 position, float degrees) {
    b2Body* b = body.body;
    // Wakes the bodies it leaves; WakeAround below wakes those it arrives at.
    WakeTouching(b, nullptr);
    b->SetTransform(b2Vec2(position.x, position.y), degrees * kDegToRad);
    b->SetAwake(true);
    WakeAround(body);
    contactSearchNeeded_ = true;
}

// `position` and `degrees` must already be usable: poseValid is set without a test. The pose is
// written to the object at once, so a read right after the call agrees with the body.
void PhysicsWorld::PlaceBody(PhysicsBody& body, Vec2 position, float degrees) {
    if (body.dead) return;
    body.hasMoveTarget = body.hasRotationTarget = false;
    Teleport(body, position, degrees);
    WriteBack(body, body.underBody);
    if (!body.poseValid) {
        body.poseValid = true;
        UpdateBodyEnabled(body);
    }
}

void PhysicsWorld::PlanMotion(PhysicsBody& body, float dt) {
    b2Body* b = body.body;
    if (body.motionActive) {
        b->SetLinearVelocity(b->GetLinearVelocity() - body.motionVelocity);
        b->SetAngularVelocity(b->GetAngularVelocity() - body.motionAngularVelocity);
        body.motionActive = false;
    }
    const b2Vec2 v0 = b->GetLinearVelocity();
    const float w0 = b->GetAngularVelocity();
    b2Vec2 v = v0;
    float w = w0;
    const bool dynamic = b->GetType() == b2_dynamicBody;
    if (body.hasMoveTarget) {
        // Box2D computes (v + dt * gravity) / (1 + dt * damping), and the dynamic case is that
        // formula solved for v. Rising 0.5 units in 0.02 s takes 25; with gravity -10 at scale 1
        // and no damping, 25.2 is asked for and the step takes 0.2 off.
        v = (1.0f / dt) * (body.moveTarget - b->GetPosition());
        // A dynamic body also feels gravity and damping during the step; ask for what lands it
        // on the target anyway.
        if (dynamic)
            v = (1.0f + dt * b->GetLinearDamping()) * v -
                (dt * b->GetGravityScale()) * world_->GetGravity();
    }
    if (body.hasRotationTarget) {
        w = (body.rotationTarget - b->GetAngle()) / dt;
        if (dynamic) w *= 1.0f + dt * b->GetAngularDamping();
    }
    body.hasMoveTarget = body.hasRotationTarget = false;
    // Going from 2 to a planned 5 stores 3; if the step leaves the speed at 5, SyncAfterStep
    // brings it back to 2.
    body.motionVelocity = v - v0;
    body.motionAngularVelocity = w - w0;
    body.motionActive = true;
    b->SetLinearVelocity(v);
    b->SetAngularVelocity(w);
    b->SetAwake(true);
}

void PhysicsWorld::WakeAround(PhysicsBody& body) {
    b2Body* b = body.body;
    if (!b->IsEnabled()) return;
    // Contacts do not exist yet at a new place, so neighbours are found by bounding boxes. That
    // can also wake a body that is near without touching.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, b->GetTransform(), 0);
        FixtureQuery query;
        world_->QueryAABB(&query, box);
        for (b2Fixture* g : query.found) {
            b2Body* other = g->GetBody();
            if (other != b && other->GetType() == b2_dynamicBody) other->SetAwake(true);
        }
    }
}

void PhysicsWorld::ChangeBodyType(PhysicsBody& body) {
    if (body.dead || !body.rigidbody) return;
    const b2BodyType type = PhysicsBody::TypeFor(body.rigidbody->bodyType_);
    b2Body* b = body.body;
    if (b->GetType() == type) return;
    WakeTouching(b, nullptr);
    // SetType drops contacts and recomputes mass from fixture densities, which are 0 here; hence
    // the wake before and RefreshMass after.
    b->SetType(type);
    body.RefreshMass();
    contactSearchNeeded_ = true;
}

// Takes the object's pose over into the body. An unusable pose switches the body off, a pose
// within tolerance leaves it where it is, a short trip of a kinematic body becomes a move target,
// and anything else is a teleport.
void PhysicsWorld::FollowObject(PhysicsBody& body) {
    GameObject& o = body.object;
    const int depth = DepthOf(o);
    if (depth != body.depth) {
        body.depth = depth;
        writeOrderDirty_ = true;
    }
    const Vec2 p = o.WorldPosition();
    const float r = o.WorldRotation();
    if (!physics::IsSanePoint(p) || !physics::IsSaneRotation(r)) {
        // Logged and disabled on the change from valid to invalid, so an object left out there
        // does not repeat the error.
        if (body.poseValid) {
            spdlog::error(
                "physics: '{}': moved to ({}, {}) rotation {}, which cannot be "
                "simulated (not finite, or beyond ±{}); its body is out of the "
                "simulation until the object is moved somewhere usable",
                o.Path(), p.x, p.y, r, physics::kMaxCoordinate);
            body.poseValid = false;
            UpdateBodyEnabled(body);
        }
        return;
    }
    const bool wasValid = body.poseValid;
    // Scale or a child's placement may have changed along with the pose.
    const std::vector<Collider*> attached = body.colliders;
    for (Collider* c : attached)
        if (c->body_ == &body && PlacementOf(*c, body) != c->placement_) RebuildFixture(*c);
    if (body.dead) return;

    b2Body* b = body.body;
    const b2Vec2 target(p.x, p.y);
    const float angle = r * kDegToRad;
    if (wasValid && Near(b->GetPosition().x, target.x) && Near(b->GetPosition().y, target.y) &&
        Near(b->GetAngle(), angle))
        return;
    const bool kinematicTrip = wasValid && b->GetType() == b2_kinematicBody && b->IsEnabled() &&
                               (target - b->GetPosition()).Length() <= kMaxStepTravel &&
                               std::fabs(angle - b->GetAngle()) <= kMaxStepTurn;
    if (kinematicTrip) {
        // An animated kinematic body travels to its pose during the step, so it pushes and
        // carries what it meets; the object leads, the pose is not written back.
        if (!body.hasMoveTarget && !body.hasRotationTarget) {
            // A move already requested through MovePosition or MoveRotation wins; then
            // followingObject is not set here and the result is written back.
            body.moveTarget = target;
            body.rotationTarget = angle;
            body.hasMoveTarget = body.hasRotationTarget = true;
            body.followingObject = true;
        }
        return;
    }
    Teleport(body, p, r);
    body.writtenPosition = b->GetPosition();
    body.writtenAngle = b->GetAngle();
    if (!wasValid) {
        body.poseValid = true;
        UpdateBodyEnabled(body);
    }
}

void PhysicsWorld::SweepDeadBodies() {
    if (!hasDeadBodies_) return;
    hasDeadBodies_ = false;
    // writeOrder_ points at records that bodies_ owns, so its entries must go while `dead` can
    // still be read.
    std::erase_if(writeOrder_, [](const PhysicsBody* b) { return b->dead; });
    std::erase_if(bodies_, [](const std::unique_ptr<PhysicsBody>& b) { return b->dead; });
}

// ---------------------------------------------------------------------------------------------
// Queries

std::vector<Collider*> PhysicsWorld::CollidersContaining(Vec2 world) const {
    std::vector<Collider*> out;
    if (!physics::IsSanePoint(world)) return out;
    const b2Vec2 point(world.x, world.y);
    b2AABB box;
    // The small box gathers candidates; TestPoint then decides on the real shape.
    box.lowerBound = point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = point + b2Vec2(1e-4f, 1e-4f);
    FixtureQuery query;
    world_->QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        if (!f->TestPoint(point)) continue;
        auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        if (c) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    // unique drops equal neighbours, and the sort by serial has put duplicates side by side.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

size_t PhysicsWorld::bodyCount() const {
    return static_cast<size_t>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return !b->dead; }));
}

size_t PhysicsWorld::simulatedBodyCount() const {
    return static_cast<size_t>(std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) {
        return !b->dead && b->body->IsEnabled();
    }));
}

// ---------------------------------------------------------------------------------------------
// Helpers

unsigned PhysicsWorld::ChainVersion(const GameObject& object, const GameObject* stop) {
    // Versions only grow, so their sum changes whenever any of them does.
    unsigned sum = 0;
    for (const GameObject* o = &object; o && o != stop; o = o->parent())
        sum += o->transformVersion();
    return sum;
}

bool PhysicsWorld::HasBodyAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->GetComponent<Rigidbody2D>()) return true;
    return false;
}

int PhysicsWorld::DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

}  // namespace wr
