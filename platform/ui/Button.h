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
    /// What the look is applied to: targetGraphic or else the object's own graphic, and the
    /// same as an Image (or nullptr) for the SpriteSwap look.
    struct Look {
        Graphic* graphic = nullptr;
        Image* image = nullptr;
    };
    /// The look's target, looked up again only when targetGraphic or the runtime's structure
    /// (Runtime::structureVersion) changed.
    const Look& Target() const;
    bool pressed_ = false;
    bool over_ = false;
    mutable CanvasGroupChain groups_;
    mutable Look look_;
    mutable const Graphic* lookFor_ = nullptr;   ///< targetGraphic when look_ was found
    mutable uint64_t lookVersion_ = UINT64_MAX;  ///< the structure version look_ was found at
};

}  // namespace wr
