/*
 * Turns pointer events into pressed and over flags and shows the result on a graphic as a tint or
 * a swapped sprite. Handlers that change a flag reapply the look at once, and Update repeats it so
 * that a change of interactability from outside shows too. The Scale look is not applied here,
 * only reported through visualScale.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace wr {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    return groups_.AllowsInteraction(gameObject());
}

float Button::visualScale() const {
    return transition == ButtonTransition::Scale && isPressed() ? pressedScale : 1.0f;
}

const Button::Look& Button::Target() const {
    const uint64_t version = runtime().structureVersion();
    // Both keys are compared because assigning targetGraphic is a plain field write, which is
    // tracked here through lookFor_.
    if (version != lookVersion_ || targetGraphic != lookFor_) {
        lookVersion_ = version;
        lookFor_ = targetGraphic;
        look_.graphic = targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
        look_.image = dynamic_cast<Image*>(look_.graphic);
    }
    return look_;
}

void Button::Click() {
    if (IsInteractable()) onClick.Fire();
}

void Button::Update() {
    ApplyLook();
}

void Button::OnDisable() {
    pressed_ = over_ = false;
    ApplyLook();
}

void Button::OnPointerDown(const PointerEventData&) {
    // A press that lands while the button is unusable stays unarmed, even if the button becomes
    // usable during the hold.
    pressed_ = IsInteractable();
    over_ = true;
    ApplyLook();
}

void Button::OnDrag(const PointerEventData& data) {
    over_ = data.over;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::ApplyLook() {
    const Look& look = Target();
    Graphic* target = look.graphic;
    if (!target) return;
    const bool usable = IsInteractable();
    switch (transition) {
        case ButtonTransition::ColorTint:
            // Disabled outranks pressed, so a button locked while held shows disabledColor.
            target->tint = !usable ? disabledColor : isPressed() ? pressedColor : normalColor;
            break;
        case ButtonTransition::SpriteSwap:
            if (Image* image = look.image) {
                image->overrideSprite = !usable ? disabledSprite : isPressed() ? pressedSprite : "";
            }
            break;
        case ButtonTransition::None:
        case ButtonTransition::Scale:
            break;
    }
}

}  // namespace wr
