/*
 * Registers the rigidbody and both collider components, with readers for their JSON fields. A
 * reader parses the value, checks it where it has a range, reports a bad one through the load
 * context and passes the value on to the component's setter. Number, Flag and Vector build the
 * common readers, AddColliderFields adds what both colliders share, and the remaining fields have
 * readers written out in place.
 */
#include "platform/physics/PhysicsTypes.h"

#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

namespace {

/// A number field in [min, max] handed to a setter.
template <class T>
auto Number(void (T::*set)(float), float min, float max) {
    // Captured by value: the reader is returned and runs after these parameters are gone.
    return [set, min, max](T& component, const Json& j, LoadContext& ctx) {
        float v = 0;
        FieldCodec<float>::Read(j, v, ctx);
        if (v < min || v > max)
            ctx.Fail("must lie in " + std::to_string(min) + ".." + std::to_string(max));
        (component.*set)(v);
    };
}

template <class T>
auto Flag(void (T::*set)(bool)) {
    return [set](T& component, const Json& j, LoadContext& ctx) {
        bool v = false;
        FieldCodec<bool>::Read(j, v, ctx);
        (component.*set)(v);
    };
}

/// A vector field no longer than `limit` handed to a setter.
template <class T>
auto Vector(void (T::*set)(Vec2), float limit) {
    return [set, limit](T& component, const Json& j, LoadContext& ctx) {
        // The limit holds for each axis by itself: at a limit of 10000, (10000, 10000) passes
        // although its length is about 14142.
        Vec2 v;
        FieldCodec<Vec2>::Read(j, v, ctx);
        if (std::fabs(v.x) > limit || std::fabs(v.y) > limit)
            ctx.Fail("each component must lie within ±" + std::to_string(limit));
        (component.*set)(v);
    };
}

template <class T>
void AddColliderFields(TypeBuilder<T>& type) {
    // T is spelled out so that a setter inherited from a base class converts to a member pointer
    // of T; deduction would give the base.
    type.Custom("isTrigger", Flag<T>(&T::SetTrigger))
        .Custom("density", Number<T>(&T::SetDensity, 0, physics::kMaxDensity))
        .Custom("offset", Vector<T>(&T::SetOffset, physics::kMaxCoordinate))
        .Custom("material", [](T& collider, const Json& j, LoadContext& ctx) {
            // Starting from the present material lets scene data give just one of the two values.
            PhysicsMaterial2D m = collider.material();
            FieldCodec<PhysicsMaterial2D>::Read(j, m, ctx);
            collider.SetMaterial(m);
        });
}

}  // namespace

void RegisterPhysicsTypes(ComponentRegistry& registry) {
    registry.Add<Rigidbody2D>("Rigidbody2D")
        .Custom("bodyType",
                [](Rigidbody2D& rb, const Json& j, LoadContext& ctx) {
                    std::string name;
                    FieldCodec<std::string>::Read(j, name, ctx);
                    const auto type = ParseBodyType(name);
                    if (!type) ctx.Fail("expected \"dynamic\", \"kinematic\" or \"static\"");
                    rb.SetBodyType(*type);
                })
        .Custom("mass",
                Number<Rigidbody2D>(&Rigidbody2D::SetMass, physics::kMinMass, physics::kMaxMass))
        .Custom("useAutoMass", Flag<Rigidbody2D>(&Rigidbody2D::SetUseAutoMass))
        .Custom("gravityScale",
                Number<Rigidbody2D>(&Rigidbody2D::SetGravityScale, -physics::kMaxGravityScale,
                                    physics::kMaxGravityScale))
        .Custom("linearDamping",
                Number<Rigidbody2D>(&Rigidbody2D::SetLinearDamping, 0, physics::kMaxDamping))
        .Custom("angularDamping",
                Number<Rigidbody2D>(&Rigidbody2D::SetAngularDamping, 0, physics::kMaxDamping))
        .Custom("fixedRotation", Flag<Rigidbody2D>(&Rigidbody2D::SetFixedRotation))
        .Custom("velocity", Vector<Rigidbody2D>(&Rigidbody2D::SetVelocity, physics::kMaxSpeed))
        .Custom("angularVelocity",
                Number<Rigidbody2D>(&Rigidbody2D::SetAngularVelocity, -physics::kMaxAngularSpeed,
                                    physics::kMaxAngularSpeed));

    auto box = registry.Add<BoxCollider2D>("BoxCollider2D");
    AddColliderFields(box);
    box.Custom("size", [](BoxCollider2D& c, const Json& j, LoadContext& ctx) {
        Vec2 v;
        FieldCodec<Vec2>::Read(j, v, ctx);
        // Written as a negated condition so that NaN, which fails each of these comparisons, is
        // refused along with zero and negative sides. The lower limit kMinShapeSize applies after
        // scaling, so it is not tested here.
        if (!(v.x > 0 && v.y > 0 && v.x <= physics::kMaxShapeSize && v.y <= physics::kMaxShapeSize))
            ctx.Fail("each side must be positive and at most " +
                     std::to_string(physics::kMaxShapeSize));
        c.SetSize(v);
    });

    auto circle = registry.Add<CircleCollider2D>("CircleCollider2D");
    AddColliderFields(circle);
    circle.Custom("radius", [](CircleCollider2D& c, const Json& j, LoadContext& ctx) {
        float r = 0;
        FieldCodec<float>::Read(j, r, ctx);
        // The limit is on the diameter, so the radius may reach half of it, 5000; NaN is refused
        // as for the box size.
        if (!(r > 0 && r <= physics::kMaxShapeSize / 2))
            ctx.Fail("must be positive and at most " + std::to_string(physics::kMaxShapeSize / 2));
        c.SetRadius(r);
    });
}

}  // namespace wr
