#pragma once

#include "platform/physics/Collider.h"

namespace wr {

/// A circle of `radius` (before the object's scale; the larger of the two scale factors
/// applies) centred on the offset.
class CircleCollider2D : public Collider {
  public:
    float radius() const { return radius_; }
    /// Positive and at most kMaxShapeSize / 2; anything else is refused (logged).
    void SetRadius(float radius);

    const char* typeName() const override { return "CircleCollider2D"; }

  protected:
    bool MakeShape(const Placement& where, Shape& out, std::string& problem) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace wr
