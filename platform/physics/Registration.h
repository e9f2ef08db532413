#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the physics components of platform/physics for scene files, after their base
/// Collider (registered here first):
///
///     {"type": "Rigidbody2D", "bodyType": "kinematic", "mass": 1, "useAutoMass": false,
///      "gravityScale": 1, "linearDamping": 0, "angularDamping": 0.05, "fixedRotation": false,
///      "velocity": [0, 0], "angularVelocity": 0}
///     {"type": "BoxCollider2D", "size": [1, 1], "offset": [0, 0], "isTrigger": false,
///      "density": 1, "material": {"friction": 0.4, "bounciness": 0}}
///     {"type": "CircleCollider2D", "radius": 0.5, ...the same common fields}
///
/// Values out of range are refused with a SceneError naming the file, object and field.
void RegisterPhysicsTypes(ComponentRegistry& registry);

}  // namespace wr
