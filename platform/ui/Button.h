#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/ui/CanvasGroupChain.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

class Graphic;
class Image;

/// How a button shows that it is pressed or disabled.
enum class ButtonTransition {
    None,
    ColorTint,   ///< targetGraphic tinted with pressedColor / disabledColor
    SpriteSwap,  ///< targetGraphic (an Image) shows pressedSprite / disabledSprite
    Scale,       ///< the button and everything on it drawn pressedScale times as large
};

/// A clickable interface element. A press on it arms it; releasing the same pointer over it
/// clicks: `onClick` fires, once, in the input phase of that frame. Nothing happens while it is
/// not interactable (its own flag, or a CanvasGroup above with interactable off) — checked at
/// the release, so a button disabled while held does not click.
class Button : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Event onClick;
    ButtonTransition transition = ButtonTransition::ColorTint;
    /// The graphic the look acts on; the object's own Image or Text when not set.
    Graphic* targetGraphic = nullptr;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string pressedSprite;
    std::string disabledSprite;
    float pressedScale = 0.92f;

    /// Interactable now: its flag, enabled and active, and no group above switched it off.
    bool IsInteractable() const;
    /// Held down by a pointer that is over it.
    bool isPressed() const { return pressed_ && over_; }
    /// Size factor the layout applies to it now (the Scale look).
    float visualScale() const;
    /// Clicks it from code (tools, tests), as a release over it would.
    void Click();

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

  private:
    /// Sets the target's tint or sprite for the state it is in now, every frame: it is cheap
    /// while nothing around the button changed, as every lookup it needs is kept.
    void ApplyLook();
    Graphic* Target() const;
    /// The target as an Image, or nullptr (the SpriteSwap look).
    Image* TargetImage(Graphic* target) const;
    bool pressed_ = false;
    bool over_ = false;
    mutable CanvasGroupChain groups_;
    /// The object's own graphic, as found at structure version `graphicVersion_`.
    mutable Graphic* ownGraphic_ = nullptr;
    mutable uint64_t graphicVersion_ = UINT64_MAX;
    /// `imageOf_` as an Image (or nullptr), as found at structure version `imageVersion_`.
    mutable const Graphic* imageOf_ = nullptr;
    mutable Image* image_ = nullptr;
    mutable uint64_t imageVersion_ = UINT64_MAX;
};

}  // namespace wr
