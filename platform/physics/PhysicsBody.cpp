/*
 * Builds a Box2D body from an object's world pose and its rigidbody's settings, gives it fixtures
 * for colliders, and works out its mass. CreateFixture leaves the mass alone; the caller stores
 * the fixture and shape in the collider first and then calls RefreshMass, which reads them from
 * there. Angles and spins are degrees on the game side and radians in Box2D, so they are converted
 * on the way.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

b2BodyType PhysicsBody::TypeFor(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

PhysicsBody::PhysicsBody(b2World& world, GameObject& o, Rigidbody2D* rb, uint64_t s)
    : object(o), rigidbody(rb), serial(s) {
    b2BodyDef def;
    const Vec2 p = o.WorldPosition();
    const float r = o.WorldRotation();
    poseValid = physics::IsSanePoint(p) && physics::IsSaneRotation(r);
    if (poseValid) {
        def.position.Set(p.x, p.y);
        def.angle = r * kDegToRad;
    }
    // Off until PhysicsWorld::UpdateBodyEnabled finds that WantsEnabled agrees.
    def.enabled = false;
    // Box2D keeps this address, so the record must stay where it is; the world holds it by
    // unique_ptr.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    if (rb) {
        def.type = TypeFor(rb->bodyType_);
        def.gravityScale = rb->gravityScale_;
        def.linearDamping = rb->linearDamping_;
        def.angularDamping = rb->angularDamping_;
        def.fixedRotation = rb->fixedRotation_;
        def.linearVelocity.Set(rb->initialVelocity_.x, rb->initialVelocity_.y);
        def.angularVelocity = rb->initialAngularVelocity_ * kDegToRad;
        seenEnabled = rb->enabled;
    } else {
        def.type = b2_staticBody;
    }
    body = world.CreateBody(&def);
    // Read back from Box2D, because SyncAfterStep compares for exact equality to skip a body that
    // stood still.
    writtenPosition = body->GetPosition();
    writtenAngle = body->GetAngle();
}

b2Fixture* PhysicsBody::CreateFixture(Collider& collider, const Collider::Shape& shape) {
    // Locals are enough: Box2D clones the shape when it creates the fixture.
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == Collider::Shape::Kind::Box) {
        box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y,
                     b2Vec2(shape.center.x, shape.center.y), shape.rotation * kDegToRad);
        def.shape = &box;
    } else {
        circle.m_p.Set(shape.center.x, shape.center.y);
        circle.m_radius = shape.radius;
        def.shape = &circle;
    }
    def.density = 0;
    def.friction = collider.material_.friction;
    def.restitution = collider.material_.bounciness;
    def.isSensor = collider.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    return body->CreateFixture(&def);
}

void PhysicsBody::RefreshMass() {
    if (body->GetType() != b2_dynamicBody) return;
    const bool autoMass = !rigidbody || rigidbody->useAutoMass_;
    const bool fixed = rigidbody && rigidbody->fixedRotation_;

    // Computed in double and handed over ready-made: Box2D's own sum in float asserts when a
    // small shape sits far from its body's origin.
    struct Part {
        double area, mass, x, y, inertiaPerMass;
    };
    std::vector<Part> parts;
    double total = 0;
    for (const Collider* c : colliders) {
        if (!c->fixture_) continue;
        const double area = c->shape_.Area();
        parts.push_back({area, area * c->density_, c->shape_.center.x, c->shape_.center.y,
                         c->shape_.InertiaPerMass()});
        total += parts.back().mass;
    }
    if (!autoMass && total <= 0) {
        // A set mass spreads like the shapes' areas when no collider gives a density.
        total = 0;
        // Areas 1 and 3 under a set mass of 8 weigh in as 1 and 3 here, which amounts to 2 and 6
        // once the inertia is scaled by 8 / 4.
        for (Part& p : parts) total += (p.mass = p.area);
    }
    double cx = 0, cy = 0, inertia = 0;
    if (total > 0) {
        for (const Part& p : parts) {
            cx += p.mass * p.x;
            cy += p.mass * p.y;
        }
        cx /= total;
        cy /= total;
        for (const Part& p : parts) {
            const double dx = p.x - cx, dy = p.y - cy;
            // Parallel axis theorem: equal masses at x = 0 and 2 have their centre at 1, so each
            // adds its mass times 1² to its own inertia.
            inertia += p.mass * (p.inertiaPerMass + dx * dx + dy * dy);
        }
    }
    double mass = autoMass ? total : rigidbody->mass_;
    if (autoMass && total <= 0) mass = 1;  // Box2D's own rule for a body without mass
    const double clamped = std::clamp(mass, double(physics::kMinMass), double(physics::kMaxMass));
    // Inertia is proportional to mass: shapes that sum to 2 under a set mass of 10 have theirs
    // multiplied by 5.
    if (total > 0) inertia *= clamped / total;
    mass = clamped;

    b2MassData data;
    data.mass = static_cast<float>(mass);
    data.center.Set(static_cast<float>(cx), static_cast<float>(cy));
    data.I = 0;
    if (!fixed && inertia > 0) {
        // Box2D takes the inertia about the origin and subtracts m·|c|² in float; make sure
        // what it gets back is still the inertia about the centre.
        const float aboutOrigin = static_cast<float>(inertia + mass * (cx * cx + cy * cy));
        const float back = aboutOrigin - data.mass * b2Dot(data.center, data.center);
        if (std::isfinite(aboutOrigin) && back > 0.5f * static_cast<float>(inertia)) {
            data.I = aboutOrigin;
        } else {
            spdlog::warn(
                "physics: '{}': its shapes sit too far from the body's origin for their "
                "size; the body cannot rotate",
                object.Path());
        }
    }
    body->SetMassData(&data);
}

// A lone collider's static body has no rigidbody and, while alive, depends on its pose alone.
bool PhysicsBody::WantsEnabled() const {
    // Read from the component rather than kept: the core calls no hook when a plain write
    // switches `enabled` back on.
    return !dead && poseValid && (!rigidbody || rigidbody->isActiveAndEnabled());
}

float PhysicsBody::RotationDegrees() const {
    return body->GetAngle() * physics::kRadToDeg;
}

}  // namespace wr
