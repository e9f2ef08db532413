#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Fixture;

namespace wr {

class GameObject;
class PhysicsBody;
class PhysicsWorld;
class Rigidbody2D;

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or
/// above it; with none there, it gets a static body of its own. Its shape follows the object's
/// world scale (the product of the scales up the hierarchy; a skew from rotating under a
/// non-uniform scale is not represented) and, on a child of the body's object, the child's
/// offset and rotation.
///
/// The collider is in the simulation while it is enabled on an active object. Switching it off
/// (the object or `SetEnabled(false)`) ends its contacts at once with exit messages to both
/// sides. A plain write to `enabled` is noticed before the next physics step.
///
/// Contact and trigger messages go to the enabled components of the collider's own object,
/// after the step: `mine` is the collider of the receiving object, `other` the one it met.
/// A contact that involves a trigger is a trigger contact for both sides.
///
/// Values are checked before they reach Box2D: a refused value is logged with the object and
/// the field, and the collider keeps its previous value. A shape too small or too large after
/// scaling stays out of the simulation (logged) until it becomes usable.
class Collider : public Component {
  public:
    /// Where the collider's shape sits in its body's frame (no scale there): the shape's
    /// centre (the offset, scaled and carried through the child's transform), its rotation in
    /// degrees and the collider object's world scale (absolute values).
    struct Placement {
        Vec2 center;
        float rotation = 0;
        Vec2 scale{1, 1};
        constexpr bool operator==(const Placement&) const = default;
    };
    /// A shape in its body's frame, in world units and degrees.
    struct Shape {
        enum class Kind { Box, Circle };
        Kind kind = Kind::Box;
        Vec2 center;
        Vec2 halfExtents;    ///< boxes
        float rotation = 0;  ///< boxes, degrees
        float radius = 0;    ///< circles
        /// Area in square units.
        float Area() const;
        /// Moment of inertia per unit mass about the shape's own centre.
        float InertiaPerMass() const;
    };

    Collider() = default;
    ~Collider() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isTrigger() const { return isTrigger_; }
    /// A trigger reports overlaps and does not push. Changing it while in contact ends the
    /// contacts (exit messages); they begin again, as the new kind, on the next step.
    void SetTrigger(bool trigger);

    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);

    /// Kilograms per square unit; decides the mass when the body uses automatic mass and the
    /// mass distribution otherwise. 0..kMaxDensity.
    float density() const { return density_; }
    void SetDensity(float density);

    /// Centre of the shape in the object's own space (before its scale).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    /// Sets `enabled` and takes the collider into or out of the simulation at once.
    void SetEnabled(bool on);

    /// The Rigidbody2D it belongs to; nullptr for a collider with a static body of its own.
    Rigidbody2D* attachedRigidbody() const;
    /// The object whose body carries this collider (the Rigidbody2D's object or its own).
    GameObject& bodyObject() const;
    /// It has a shape in a body that takes part in the simulation.
    bool isSimulated() const;
    /// It touched `other` at the end of the last step (trigger overlaps included).
    bool IsTouching(const Collider& other) const;
    /// The world point lies inside its shape (as of the last step).
    bool OverlapPoint(Vec2 world) const;

    /// Creation order among the colliders of its world (0 until it is awoken).
    uint64_t serial() const { return serial_; }
    /// Type name for messages ("BoxCollider2D").
    virtual const char* typeName() const = 0;

  protected:
    /// Builds the shape at `where`; false with `problem` set when it cannot be simulated.
    virtual bool MakeShape(const Placement& where, Shape& out, std::string& problem) const = 0;
    /// Derived setters call this after a change of geometry.
    void ShapeChanged();
    /// "'Level/Box': BoxCollider2D" for messages.
    std::string Describe() const;

  private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    bool isTrigger_ = false;
    PhysicsMaterial2D material_;
    float density_ = 1;
    Vec2 offset_;

    PhysicsWorld* world_ = nullptr;  ///< set while registered (from Awake to OnDestroy)
    PhysicsBody* body_ = nullptr;    ///< set while attached
    b2Fixture* fixture_ = nullptr;   ///< set while its shape is in the body
    bool ownsBody_ = false;          ///< body_ is its own static body
    bool seenEnabled_ = true;        ///< `enabled` as the world last saw it
    uint64_t serial_ = 0;
    unsigned placementVersion_ = 0;  ///< transform versions between it and its body's object
    Placement placement_;            ///< where the fixture was built
    Shape shape_;                    ///< the fixture's shape
    std::string refusedShape_;       ///< last shape problem logged, to log each problem once
};

}  // namespace wr
