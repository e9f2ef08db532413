/*
 * Holds a collider's settings and passes each accepted change to the physics world or body it is
 * registered with. Awake registers it and OnDestroy unregisters it; outside that span the setters
 * only store their values, which are there to be used on registration. Each kind of change asks
 * for its own update: a rebuilt fixture, a new material, a new mass or a fresh look at the enabled
 * state.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include <box2d/box2d.h>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

// Half extents of (1, 2) make a box of 2 by 4, so the area is 4 * 1 * 2 = 8.
float Collider::Shape::Area() const {
    constexpr float kPi = 3.14159265358979323846f;
    return kind == Kind::Box ? 4 * halfExtents.x * halfExtents.y : kPi * radius * radius;
}

// For half extents of (1, 2) this is (1 + 4) / 3, about 1.67; for a circle of radius 2 it is 4 / 2
// = 2. Multiply by the mass to get the moment of inertia.
float Collider::Shape::InertiaPerMass() const {
    return kind == Kind::Box ? (halfExtents.x * halfExtents.x + halfExtents.y * halfExtents.y) / 3
                             : radius * radius / 2;
}

Collider::~Collider() {
    // The derived part is already destroyed here, so typeName and MakeShape can no longer be
    // called on this object.
    if (world_) world_->UnregisterCollider(*this, /*quiet=*/true);
}

void Collider::Awake() {
    PhysicsWorld::Of(runtime()).RegisterCollider(*this);
}

void Collider::OnEnable() {
    // Without a world there is nothing to refresh yet; Awake does the registering.
    if (world_) world_->RefreshCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RefreshCollider(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->UnregisterCollider(*this, /*quiet=*/false);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (world_ && body_) world_->ReenterCollider(*this);
}

void Collider::SetMaterial(const PhysicsMaterial2D& material) {
    if (!material.IsValid()) {
        spdlog::error(
            "physics: {}.material (friction {}, bounciness {}) refused: friction must "
            "lie in 0..{} and bounciness in 0..1; kept (friction {}, bounciness {})",
            Describe(), material.friction, material.bounciness, physics::kMaxFriction,
            material_.friction, material_.bounciness);
        return;
    }
    material_ = material;
    if (world_) world_->ApplyMaterial(*this);
}

void Collider::SetDensity(float density) {
    if (!std::isfinite(density) || density < 0 || density > physics::kMaxDensity) {
        spdlog::error("physics: {}.density {} refused: it must lie in 0..{}; kept {}", Describe(),
                      density, physics::kMaxDensity, density_);
        return;
    }
    density_ = density;
    // Density changes only the mass, so the fixture stays as it is.
    if (body_ && !body_->dead) body_->RefreshMass();
}

void Collider::SetOffset(Vec2 offset) {
    if (!physics::IsSanePoint(offset)) {
        spdlog::error(
            "physics: {}.offset ({}, {}) refused: not finite or beyond ±{}; kept ({}, {})",
            Describe(), offset.x, offset.y, physics::kMaxCoordinate, offset_.x, offset_.y);
        return;
    }
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider::SetEnabled(bool on) {
    enabled = on;
    if (world_) world_->RefreshCollider(*this);
}

void Collider::ShapeChanged() {
    // An unattached collider has no fixture to rebuild.
    if (world_ && body_) world_->RebuildFixture(*this);
}

Rigidbody2D* Collider::attachedRigidbody() const {
    if (body_) return body_->rigidbody;
    // Before it is attached, the answer comes from searching the hierarchy.
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

GameObject& Collider::bodyObject() const {
    if (body_) return body_->object;
    if (Rigidbody2D* rb = gameObject().GetComponentInParent<Rigidbody2D>()) return rb->gameObject();
    return gameObject();
}

bool Collider::isSimulated() const {
    // Each link is tested before the next is followed, since a collider can be attached without
    // having a fixture.
    return fixture_ && body_ && !body_->dead && body_->body->IsEnabled();
}

bool Collider::IsTouching(const Collider& other) const {
    return world_ && world_->contacts().IsTouching(*this, other);
}

bool Collider::OverlapPoint(Vec2 world) const {
    // The fixture may be used only after isSimulated has confirmed it exists, so the order of
    // these tests matters.
    return isSimulated() && physics::IsSanePoint(world) &&
           fixture_->TestPoint(b2Vec2(world.x, world.y));
}

std::string Collider::Describe() const {
    return fmt::format("'{}': {}", gameObject().Path(), typeName());
}

}  // namespace wr
