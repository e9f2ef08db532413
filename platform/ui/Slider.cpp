/*
 * Keeps a slider's value within its range and moves the fill and handle to match. Presses and
 * drags pass the interaction check, become a fraction of the range and end in SetValue, which
 * stores the value and updates the visuals before it fires the event. Update refreshes the visuals
 * again each frame, so values assigned directly show up as well.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace wr {

float Slider::Clamp(float v) const {
    // Sorted because std::clamp needs low <= high; a reversed slider from 10 to 0 still clamps to
    // 0..10.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float next = Clamp(v);
    // Compared after clamping, so dragging on past an end fires nothing more.
    if (next == value) return;
    value = next;
    UpdateVisuals();
    onValueChanged.Fire();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    // Reversed ranges work too: from 10 to 0, value 7 gives -3 / -10 = 0.3.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    return CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::Start() {
    UpdateVisuals();
}
void Slider::Update() {
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable()) SetNormalizedValue(data.normalizedPosition.x);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetNormalizedValue(data.normalizedPosition.x);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (fillRect) {
        if (auto* rect = fillRect->GetComponent<RectTransform>()) {
            // Only the x anchors move; vertical placement and size stay as set up.
            rect->anchorMin.x = 0;
            rect->anchorMax.x = n;
        }
    }
    if (handleRect) {
        if (auto* rect = handleRect->GetComponent<RectTransform>()) {
            rect->anchorMin.x = n;
            rect->anchorMax.x = n;
        }
    }
}

}  // namespace wr
