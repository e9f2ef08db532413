#pragma once

#include "platform/physics/Collider.h"

namespace wr {

/// A rectangle `size` wide and high (before the object's scale), centred on the offset and
/// turned with its object.
class BoxCollider2D : public Collider {
  public:
    Vec2 size() const { return size_; }
    /// Both sides positive and at most kMaxShapeSize; anything else is refused (logged).
    void SetSize(Vec2 size);

    const char* typeName() const override { return "BoxCollider2D"; }

  protected:
    bool MakeShape(const Placement& where, Shape& out, std::string& problem) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace wr
