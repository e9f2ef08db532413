/*
 * Teaches the component registry how to build physics components from JSON. Each JSON key is bound
 * to a setter, so loaded values go through the same setters as values set from code, with numeric
 * keys also carrying a permitted range. Keys that need more than one plain value go through the
 * custom readers. What the two collider shapes share is declared once on their base and pulled in
 * by each.
 */
#include "platform/physics/Registration.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

namespace {

void ReadBodyType(Rigidbody2D& rb, const Json& j, LoadContext& ctx) {
    std::string name;
    FieldCodec<std::string>::Read(j, name, ctx);
    const auto type = ParseBodyType(name);
    // Fail must not return: the next line dereferences the parse result, which is empty here.
    if (!type) ctx.Fail("expected \"dynamic\", \"kinematic\" or \"static\"");
    rb.SetBodyType(*type);
}

/// {"friction": f, "bounciness": b}, either key over the collider's current material.
void ReadMaterial(Collider& collider, const Json& j, LoadContext& ctx) {
    // Starting from the current material lets a partial object work: with friction 0.4 and
    // bounciness 0, {"bounciness": 0.5} gives 0.4 and 0.5.
    PhysicsMaterial2D m = collider.material();
    FieldCodec<PhysicsMaterial2D>::Read(j, m, ctx);
    collider.SetMaterial(m);
}

/// From -limit to limit.
constexpr Range Within(float limit) {
    // The limit must not be negative, or the lower bound would exceed the upper.
    return Range{-limit, limit};
}

}  // namespace

void RegisterPhysicsTypes(ComponentRegistry& registry) {
    registry.AddBase<Collider>()
        .Field("isTrigger", &Collider::SetTrigger)
        .Field("density", &Collider::SetDensity, Range{0, physics::kMaxDensity})
        .Field("offset", &Collider::SetOffset, Within(physics::kMaxCoordinate))
        .Custom("material", ReadMaterial);

    registry.Add<Rigidbody2D>("Rigidbody2D")
        .Custom("bodyType", ReadBodyType)
        .Field("mass", &Rigidbody2D::SetMass, Range{physics::kMinMass, physics::kMaxMass})
        .Field("useAutoMass", &Rigidbody2D::SetUseAutoMass)
        .Field("gravityScale", &Rigidbody2D::SetGravityScale, Within(physics::kMaxGravityScale))
        .Field("linearDamping", &Rigidbody2D::SetLinearDamping, Range{0, physics::kMaxDamping})
        .Field("angularDamping", &Rigidbody2D::SetAngularDamping, Range{0, physics::kMaxDamping})
        .Field("fixedRotation", &Rigidbody2D::SetFixedRotation)
        .Field("velocity", &Rigidbody2D::SetVelocity, Within(physics::kMaxSpeed))
        .Field("angularVelocity", &Rigidbody2D::SetAngularVelocity,
               Within(physics::kMaxAngularSpeed));

    registry.Add<BoxCollider2D>("BoxCollider2D")
        .Inherits<Collider>()
        .Field("size", &BoxCollider2D::SetSize, Range::Positive.AtMost(physics::kMaxShapeSize));

    // The radius limit is halved so that a circle's diameter obeys the same maximum as a box's
    // side: a maximum of 100 would allow a radius of 50.
    registry.Add<CircleCollider2D>("CircleCollider2D")
        .Inherits<Collider>()
        .Field("radius", &CircleCollider2D::SetRadius,
               Range::Positive.AtMost(physics::kMaxShapeSize / 2));
}

}  // namespace wr
