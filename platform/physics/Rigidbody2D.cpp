/*
 * Keeps a rigid body's settings in fields and hands them to a Box2D body while there is one.
 * Without a body, setters only store their value, pose calls go to the game object, and forces are
 * dropped. With a body, the same calls also reach Box2D directly, or PhysicsWorld where a change
 * concerns more than one property, such as creation, type changes and teleports. Numeric input is
 * checked before anything is stored, so a refused value leaves both field and body as they were.
 * Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/PhysicsWorld.h"

namespace wr {

// Dynamic leaves the switch and shares the final return, so a value outside the enum also reads
// "dynamic".
const char* BodyTypeName(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return "kinematic";
        case BodyType::Static:
            return "static";
        case BodyType::Dynamic:
            break;
    }
    return "dynamic";
}

// The match is exact and case-sensitive: "Static" or an empty name gives nullopt, and the caller
// decides what that means. The strings must stay the same as in BodyTypeName for a name to survive
// a round trip.
std::optional<BodyType> ParseBodyType(std::string_view name) {
    if (name == "dynamic") return BodyType::Dynamic;
    if (name == "kinematic") return BodyType::Kinematic;
    if (name == "static") return BodyType::Static;
    return std::nullopt;
}

// Covers a component deleted while it still has a body; unlike OnDestroy, it asks for a quiet
// destruction.
Rigidbody2D::~Rigidbody2D() {
    if (world_ && body_) world_->DestroyRigidbody(*this, /*quiet=*/true);
}

// The result is ignored because the call is made for its effect. Nothing in this class's own
// methods assigns world_ or body_; PhysicsWorld and PhysicsBody have friend access to them.
void Rigidbody2D::Awake() {
    PhysicsWorld::Of(runtime()).BodyOf(*this);
}

// OnEnable and OnDisable make the same call without passing the new state, so the world has to
// work it out for itself. Before Awake there is no body and nothing to update.
void Rigidbody2D::OnEnable() {
    if (body_) world_->UpdateBodyEnabled(*body_);
}

void Rigidbody2D::OnDisable() {
    if (body_) world_->UpdateBodyEnabled(*body_);
}

void Rigidbody2D::OnDestroy() {
    if (body_) world_->DestroyRigidbody(*this, /*quiet=*/false);
}

// Returns false only for a non-finite vector, and then leaves `out` untouched. A vector that is
// too long still succeeds, with the shortened one in `out`, so callers must go on with `out` and
// not with their own argument.
bool Rigidbody2D::CheckVector(Vec2 v, const char* field, float limit, Vec2& out) const {
    if (!IsFinite(v)) {
        spdlog::error("physics: '{}': Rigidbody2D.{} ({}, {}) refused: not finite",
                      gameObject().Path(), field, v.x, v.y);
        return false;
    }
    out = physics::ClampLength(v, limit);
    if (!(out == v))
        spdlog::warn("physics: '{}': Rigidbody2D.{} ({}, {}) clamped to a length of {}",
                     gameObject().Path(), field, v.x, v.y, limit);
    return true;
}

// Refuses where CheckVector would clamp. Both bounds are allowed: with a range starting at 0, a
// damping of 0 passes and -0.1 is logged and refused.
bool Rigidbody2D::CheckNumber(float v, const char* field, float min, float max) const {
    if (std::isfinite(v) && v >= min && v <= max) return true;
    spdlog::error("physics: '{}': Rigidbody2D.{} {} refused: it must lie in {}..{}",
                  gameObject().Path(), field, v, min, max);
    return false;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    // Stored first, because ChangeBodyType is given only the body and not the new type.
    bodyType_ = type;
    if (body_) world_->ChangeBodyType(*body_);
}

float Rigidbody2D::mass() const {
    // Box2D reports no mass for static and kinematic bodies, so those return the stored setting. A
    // dynamic body returns the mass in use, which can differ from mass_ when automatic mass is on.
    if (body_ && body_->body->GetType() == b2_dynamicBody) return body_->body->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float kilograms) {
    if (!CheckNumber(kilograms, "mass", physics::kMinMass, physics::kMaxMass)) return;
    // The field has to be written before RefreshMass, which receives no value.
    mass_ = kilograms;
    if (body_) body_->RefreshMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    useAutoMass_ = on;
    if (body_) body_->RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!CheckNumber(scale, "gravityScale", -physics::kMaxGravityScale, physics::kMaxGravityScale))
        return;
    gravityScale_ = scale;
    if (!body_) return;
    body_->body->SetGravityScale(scale);
    // Box2D does not wake a body when its gravity scale changes, so one asleep on the ground would
    // stay there even after its scale was made negative.
    if (body_->body->GetType() == b2_dynamicBody) body_->body->SetAwake(true);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    if (!CheckNumber(damping, "linearDamping", 0, physics::kMaxDamping)) return;
    linearDamping_ = damping;
    if (body_) body_->body->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    if (!CheckNumber(damping, "angularDamping", 0, physics::kMaxDamping)) return;
    angularDamping_ = damping;
    if (body_) body_->body->SetAngularDamping(damping);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (!body_) return;
    body_->body->SetFixedRotation(fixed);
    // Box2D recomputes the mass from the fixtures when fixed rotation changes, which would replace
    // a mass set by hand; the refresh must therefore come after it.
    body_->RefreshMass();
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return initialVelocity_;
    const b2Vec2& v = body_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    Vec2 v;
    if (!CheckVector(velocity, "velocity", physics::kMaxSpeed, v)) return;
    if (!body_) {
        initialVelocity_ = v;
        return;
    }
    // Box2D ignores this for a static body, and wakes a sleeping one if the velocity is not zero.
    body_->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    if (!body_) return initialAngularVelocity_;
    return body_->body->GetAngularVelocity() * physics::kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        // Called only for its log message: a non-finite value fails the check every time. Finite
        // values that are too large are clamped below instead of refused.
        CheckNumber(degreesPerSecond, "angularVelocity", -physics::kMaxAngularSpeed,
                    physics::kMaxAngularSpeed);
        return;
    }
    const float w =
        std::clamp(degreesPerSecond, -physics::kMaxAngularSpeed, physics::kMaxAngularSpeed);
    if (w != degreesPerSecond)
        spdlog::warn("physics: '{}': Rigidbody2D.angularVelocity {} clamped to {}",
                     gameObject().Path(), degreesPerSecond, w);
    if (!body_) {
        initialAngularVelocity_ = w;
        return;
    }
    body_->body->SetAngularVelocity(w * kDegToRad);
}

Vec2 Rigidbody2D::position() const {
    // While the body's pose is not valid, the game object's own position is the answer.
    if (!body_ || !body_->poseValid) return gameObject().WorldPosition();
    return body_->Position();
}

void Rigidbody2D::SetPosition(Vec2 world) {
    if (!physics::IsSanePoint(world)) {
        spdlog::error(
            "physics: '{}': Rigidbody2D.position ({}, {}) refused: not finite or beyond "
            "±{}",
            gameObject().Path(), world.x, world.y, physics::kMaxCoordinate);
        return;
    }
    if (!body_) {
        gameObject().SetWorldPosition(world);
        return;
    }
    // Keeps the current angle. Without a valid pose, rotation() would return the game object's
    // angle, so zero is passed instead.
    world_->PlaceBody(*body_, world, body_->poseValid ? rotation() : 0.0f);
}

float Rigidbody2D::rotation() const {
    if (!body_ || !body_->poseValid) return gameObject().WorldRotation();
    return body_->RotationDegrees();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!physics::IsSaneRotation(degrees)) {
        spdlog::error("physics: '{}': Rigidbody2D.rotation {} refused: not finite or beyond ±{}",
                      gameObject().Path(), degrees, physics::kMaxRotation);
        return;
    }
    if (!body_) {
        gameObject().SetWorldRotation(degrees);
        return;
    }
    const Vec2 at = body_->poseValid ? body_->Position() : Vec2{};
    world_->PlaceBody(*body_, at, degrees);
}

// With a body this only records a target, and a second call before it is used replaces the first.
// Position and rotation have separate flags, so either can be requested alone. Without a body the
// object moves at once.
void Rigidbody2D::MovePosition(Vec2 world) {
    if (!physics::IsSanePoint(world)) {
        spdlog::error(
            "physics: '{}': Rigidbody2D.MovePosition ({}, {}) refused: not finite or "
            "beyond ±{}",
            gameObject().Path(), world.x, world.y, physics::kMaxCoordinate);
        return;
    }
    if (!body_) {
        gameObject().SetWorldPosition(world);
        return;
    }
    body_->moveTarget.Set(world.x, world.y);
    body_->hasMoveTarget = true;
    body_->followingObject = false;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!physics::IsSaneRotation(degrees)) {
        spdlog::error(
            "physics: '{}': Rigidbody2D.MoveRotation {} refused: not finite or beyond ±{}",
            gameObject().Path(), degrees, physics::kMaxRotation);
        return;
    }
    if (!body_) {
        gameObject().SetWorldRotation(degrees);
        return;
    }
    // Box2D works in radians: 90 degrees is stored as about 1.571.
    body_->rotationTarget = degrees * kDegToRad;
    body_->hasRotationTarget = true;
    body_->followingObject = false;
}

// The vector is checked before the body, so bad input is logged even when there is no body. A
// force without a body is lost, not kept for later as a velocity is.
void Rigidbody2D::AddForce(Vec2 force) {
    Vec2 f;
    if (!CheckVector(force, "AddForce", physics::kMaxForce, f) || !body_) return;
    body_->body->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    Vec2 f;
    if (!CheckVector(force, "AddForceAtPosition", physics::kMaxForce, f) || !body_) return;
    if (!physics::IsSanePoint(worldPoint)) {
        spdlog::error("physics: '{}': Rigidbody2D.AddForceAtPosition point ({}, {}) refused",
                      gameObject().Path(), worldPoint.x, worldPoint.y);
        return;
    }
    // Off the centre of mass a force also turns the body: (0, 10) applied 2 units to the right of
    // the centre adds a torque of 2 × 10 = 20. The last argument wakes a sleeping body.
    body_->body->ApplyForce(b2Vec2(f.x, f.y), b2Vec2(worldPoint.x, worldPoint.y), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    Vec2 j;
    if (!CheckVector(impulse, "AddImpulse", physics::kMaxImpulse, j) || !body_) return;
    body_->body->ApplyLinearImpulseToCenter(b2Vec2(j.x, j.y), true);
}

void Rigidbody2D::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    Vec2 j;
    if (!CheckVector(impulse, "AddImpulseAtPosition", physics::kMaxImpulse, j) || !body_) return;
    if (!physics::IsSanePoint(worldPoint)) {
        spdlog::error("physics: '{}': Rigidbody2D.AddImpulseAtPosition point ({}, {}) refused",
                      gameObject().Path(), worldPoint.x, worldPoint.y);
        return;
    }
    body_->body->ApplyLinearImpulse(b2Vec2(j.x, j.y), b2Vec2(worldPoint.x, worldPoint.y), true);
}

// Too large a torque is refused outright, while too large a force is clamped and still applied.
void Rigidbody2D::AddTorque(float torque) {
    if (!CheckNumber(torque, "AddTorque", -physics::kMaxTorque, physics::kMaxTorque) || !body_)
        return;
    body_->body->ApplyTorque(torque, true);
}

void Rigidbody2D::AddAngularImpulse(float impulse) {
    if (!CheckNumber(impulse, "AddAngularImpulse", -physics::kMaxImpulse, physics::kMaxImpulse) ||
        !body_)
        return;
    body_->body->ApplyAngularImpulse(impulse, true);
}

bool Rigidbody2D::isSleeping() const {
    return body_ && !body_->body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the velocity and any pending forces when a body is put to sleep this way.
    if (body_) body_->body->SetAwake(false);
}

bool Rigidbody2D::isSimulated() const {
    return body_ && body_->body->IsEnabled();
}

bool Rigidbody2D::IsTouching(const Collider& other) const {
    if (!body_) return false;
    return std::any_of(body_->colliders.begin(), body_->colliders.end(),
                       [&other](const Collider* c) { return c->IsTouching(other); });
}

// Returns a copy of the list, so a caller may attach or remove colliders while walking it. The
// pointers do not own the colliders.
std::vector<Collider*> Rigidbody2D::attachedColliders() const {
    return body_ ? body_->colliders : std::vector<Collider*>{};
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return gameObject().WorldPosition();
    const b2Vec2& c = body_->body->GetWorldCenter();
    return {c.x, c.y};
}

}  // namespace wr
