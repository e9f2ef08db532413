#pragma once

#include "platform/core/FieldCodec.h"

namespace wr {

/// Surface of a collider. `friction` is the Coulomb coefficient (two surfaces mix as the square
/// root of the product); `bounciness` is the restitution 0..1 (two surfaces take the larger).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;

    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
    /// Both values finite and in range (friction 0..kMaxFriction, bounciness 0..1).
    bool IsValid() const;
};

/// Scene data: {"friction": 0.4, "bounciness": 0}; either key may be left out.
template <>
struct FieldCodec<PhysicsMaterial2D> {
    static void Read(const Json& j, PhysicsMaterial2D& out, LoadContext& ctx);
};

}  // namespace wr
