#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace wr::physics {

// What the physics layer lets through to Box2D. The library is built with its assertions on and
// aborts the process on NaN, slivers or inverted boxes, so every value is checked against this
// table first. Units: world units (metres), seconds, kilograms, degrees.

/// Farthest a body or shape may sit from the origin, in world units.
constexpr float kMaxCoordinate = 1.0e5f;
/// Largest rotation accepted, in degrees (several hundred turns; beyond this float turns coarse).
constexpr float kMaxRotation = 1.0e6f;
/// Smallest side of a box and smallest diameter of a circle after scaling: twice Box2D's
/// linear slop (0.005), below which contacts and mass turn unreliable.
constexpr float kMinShapeSize = 0.01f;
/// Largest side of a box or diameter of a circle, in world units.
constexpr float kMaxShapeSize = 1.0e4f;
/// Fastest linear speed accepted by the setters, in world units per second.
constexpr float kMaxSpeed = 1.0e4f;
/// Fastest spin accepted by the setters, in degrees per second.
constexpr float kMaxAngularSpeed = 1.0e5f;
/// Largest force (newtons), impulse (newton seconds) and torque (newton metres) accepted.
constexpr float kMaxForce = 1.0e8f;
constexpr float kMaxImpulse = 1.0e6f;
constexpr float kMaxTorque = 1.0e8f;
/// Mass of a body in kilograms, and density of a collider in kilograms per square unit.
constexpr float kMinMass = 1.0e-4f;
constexpr float kMaxMass = 1.0e6f;
constexpr float kMaxDensity = 1.0e6f;
/// Linear and angular damping, per second.
constexpr float kMaxDamping = 1.0e4f;
/// Gravity scale, either way.
constexpr float kMaxGravityScale = 1.0e3f;
/// Friction coefficient; bounciness (restitution) runs 0..1.
constexpr float kMaxFriction = 1.0e3f;

constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

inline bool IsFiniteNumber(float v) {
    return std::isfinite(v);
}
/// A position Box2D can work with.
inline bool IsSanePoint(Vec2 p) {
    return IsFinite(p) && std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate;
}
inline bool IsSaneRotation(float degrees) {
    return std::isfinite(degrees) && std::fabs(degrees) <= kMaxRotation;
}
/// `v` shortened to `limit` when longer; `v` must be finite.
inline Vec2 ClampLength(Vec2 v, float limit) {
    const double length = std::hypot(double(v.x), double(v.y));
    if (length <= limit) return v;
    const double k = limit / length;
    return {static_cast<float>(v.x * k), static_cast<float>(v.y * k)};
}

}  // namespace wr::physics
