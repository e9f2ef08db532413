#pragma once

#include <span>
#include <vector>

#include "platform/anim/ColorTarget.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class GameObject;

/// Fades and locks a whole subtree of the interface: `alpha` multiplies the opacity of every
/// image and text on its object and below (groups inside groups multiply too), `interactable`
/// false disables the buttons and sliders below, `blocksRaycasts` false lets the pointer pass
/// through everything below as if it were not there.
class CanvasGroup : public Component, public ColorTarget {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Start afresh here instead of multiplying with the groups above.
    bool ignoreParentGroups = false;

    /// Animations drive the alpha; the colour channels have no meaning for a group.
    Color AnimatedColor() const override { return {1, 1, 1, alpha}; }
    void SetAnimatedColor(const Color& c) override { alpha = c.a; }

    /// No enabled group on `object` or above it has interactable off.
    static bool AllowsInteraction(const GameObject& object);
    /// The same for the groups CollectAbove found, with their flags as they are now.
    static bool AllowsInteraction(std::span<const CanvasGroup* const> groups);
    /// Appends the groups on `object` and above it, nearest object first and each object's in
    /// component order, whatever their flags.
    static void CollectAbove(const GameObject& object, std::vector<const CanvasGroup*>& out);
};

}  // namespace wr
