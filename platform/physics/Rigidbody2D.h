#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class PhysicsBody;
class PhysicsWorld;

/// How a body moves: pushed by forces and contacts, moved only by its velocity, or not at all.
enum class BodyType { Dynamic, Kinematic, Static };

/// "dynamic", "kinematic", "static".
const char* BodyTypeName(BodyType type);
std::optional<BodyType> ParseBodyType(std::string_view name);

/// A body in the physics world, carrying the colliders on its object and below it (down to the
/// next Rigidbody2D). Created at Awake from the object's world transform; in the simulation
/// while the component is enabled on an active object (switching it off ends its contacts at
/// once, with exit messages); destroyed with the component.
///
/// Interface units: world units, seconds, kilograms, degrees counter-clockwise. After each step
/// the body's pose is written to its object. An object moved by anything else carries its body
/// along before the next step, as long as the move is announced: SetWorldPosition /
/// SetWorldRotation, or MarkTransformChanged after writing `local` (animators and tweens do
/// this), on the object or any parent. A kinematic body then travels there during the step
/// (pushing and carrying what is in its way); static and dynamic bodies, and any move longer
/// than Box2D allows in one step (2 units, 90°), jump there (dynamic ones keep their velocity).
///
/// Setters check their input: non-finite values are refused, values beyond the limits of
/// PhysicsLimits.h are refused or clamped, each logged with the object and the field.
class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BodyType bodyType() const { return bodyType_; }
    /// Takes effect at once; contacts are re-evaluated on the next step (without messages for
    /// those that survive the change).
    void SetBodyType(BodyType type);

    /// Kilograms. With automatic mass off (the default) this is the body's mass whatever the
    /// colliders' sizes; with it on, the colliders' area × density gives the mass.
    float mass() const;
    void SetMass(float kilograms);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool on);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Per second; 0 is none.
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);

    /// World units per second. Setting it takes effect at the next step.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// The body's origin in world space (its object's world position).
    Vec2 position() const;
    /// Puts the body there at once (a teleport: velocity kept, nothing pushed on the way).
    void SetPosition(Vec2 world);
    /// Degrees counter-clockwise; not wrapped (two turns read 720).
    float rotation() const;
    void SetRotation(float degrees);
    /// Moves the body to `world` during the next step, pushing what is in its way; meant for
    /// kinematic bodies. The velocity that does it lasts that step only.
    void MovePosition(Vec2 world);
    void MoveRotation(float degrees);

    /// An ordinary force (newtons) at the centre of mass: it acts during the next step, an
    /// impulse of force × step length (0.02 s). Dynamic bodies only.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    /// An impulse (newton seconds): changes the velocity at once by impulse / mass.
    void AddImpulse(Vec2 impulse);
    void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
    /// Torque in newton metres, acting during the next step like AddForce.
    void AddTorque(float torque);
    /// Angular impulse in newton metre seconds, at once.
    void AddAngularImpulse(float impulse);

    /// Box2D put it to sleep (at rest for half a second); a sleeping body costs nothing.
    bool isSleeping() const;
    void WakeUp();
    void Sleep();
    /// Created and taking part in the simulation.
    bool isSimulated() const;
    /// One of its colliders touched `other` at the end of the last step.
    bool IsTouching(const Collider& other) const;
    /// The colliders attached to this body, in the order they were attached.
    std::vector<Collider*> attachedColliders() const;
    /// World position of the centre of mass.
    Vec2 worldCenterOfMass() const;

  private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    bool CheckVector(Vec2 v, const char* field, float limit, Vec2& out) const;
    bool CheckNumber(float v, const char* field, float min, float max) const;

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool fixedRotation_ = false;
    Vec2 initialVelocity_;
    float initialAngularVelocity_ = 0;  ///< degrees per second

    PhysicsWorld* world_ = nullptr;  ///< set while the body exists
    PhysicsBody* body_ = nullptr;
};

}  // namespace wr
