#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class GameObject;
class Rigidbody2D;

/// A path mover: carries its (kinematic) body from its start through every way point and back
/// to the start, for ever, pausing `delayInPoint` at each arrival (counted in physics steps).
/// Moves on physics steps;
/// switching the component off stops it where it is.
class MoveObjectByPoints : public Component {
  public:
    /// Way points in order; markers only, switched off at creation. Empty entries are dropped.
    std::vector<GameObject*> points;
    /// World units per second.
    float speed = 5;
    /// Game seconds of the pause at each point.
    float delayInPoint = 0;
    Vec2 startPosition;
    Vec2 heading;
    float distance = 0;
    Vec2 directions;
    Vec2 velocity;
    Rigidbody2D* rb = nullptr;
    Vec2 nextPoint;
    /// Index of the target way point; -1 while returning to startPosition.
    int currPoint = 0;
    bool inPont = false;

    /// Closer than this to the target counts as arrived, world units.
    static constexpr float kArriveDistance = 0.1f;
    /// Added to every step's target position, world units per axis.
    static constexpr float kStepOffset = 0.001f;
    static constexpr float kMaxSpeed = 100;
    static constexpr float kMaxDelay = 3600;

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    Vec2 OwnPosition() const;
    Sequence c_Pause();
};

}  // namespace wr
