#pragma once

namespace wr {

class Collider;
class Elevator;
class Rigidbody2D;

/// How a body standing on an elevator is carried. Each rider (Junior, Jenny, Monocle, Monster)
/// keeps its own `move` flag and `elevator` reference and calls these from its hooks:
///
///     void OnContactEnter(Collider&, Collider& other) override {
///         RideRule::Enter(other, move, elevator);
///     }
///     void OnContactExit(Collider&, Collider& other) override {
///         RideRule::Exit(other, move, elevator);
///     }
///     void FixedUpdate() override { RideRule::Carry(rb, move, elevator); }
///
/// The belt is recognised on the body that carries `other` (the Elevator component on
/// other.bodyObject()). Leaving any belt clears `move`, even while the rider still stands on a
/// second one: the rider is carried again only after a new contact begins.
class RideRule {
  public:
    /// Contact with `other` began: on a belt, `move` = true and `elevator` = that belt.
    static void Enter(const Collider& other, bool& move, Elevator*& elevator);
    /// Contact with `other` ended: off a belt, `move` = false and `elevator` = none.
    static void Exit(const Collider& other, bool& move, Elevator*& elevator);
    /// Every physics step, before the world steps (so every step carries alike, whatever the
    /// frame rate): while `move`, the body's velocity becomes (-speed, 0) on a belt carrying to
    /// the left, else (speed, 0), read from the belt now, so a reversal acts at once. The
    /// vertical speed is replaced by 0 as well. Nothing happens without a body or a belt.
    static void Carry(Rigidbody2D* body, bool move, const Elevator* elevator);
    /// The Elevator on the body that carries `other`, or nullptr.
    static Elevator* ElevatorOf(const Collider& other);
};

}  // namespace wr
