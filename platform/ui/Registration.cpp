/*
 * Tells the component registry which keys a scene file may use for each interface component and
 * where their values go. Each component is one chain of calls: Add gives the type its scene name,
 * Field ties a key to a member or setter, Custom ties one to a reader function, and Op gives a
 * method a callable name. Graphic's entry comes first because Image and Text take its keys through
 * Inherits instead of listing them again. Limits and name tables are passed along with the field
 * they belong to.
 */
#include "platform/ui/Registration.h"

#include <array>
#include <string_view>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wr {

namespace {

// Listed in the order of TextAlignment, so a name's index equals its enumerator's value:
// "MiddleCenter" is at index 4 and TextAlignment::MiddleCenter is 4. A change to one needs the
// same change in the other.
constexpr std::array<std::string_view, 9> kAlignments{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
constexpr std::array<std::string_view, 4> kTransitions{"None", "ColorTint", "SpriteSwap", "Scale"};

/// true stretches the rectangle over its parent; false leaves it as it is.
void ReadStretch(RectTransform& r, const Json& j, LoadContext& ctx) {
    // Starts as false so that a read which leaves it unset does not stretch the rectangle.
    bool on = false;
    FieldCodec<bool>::Read(j, on, ctx);
    // Stretch overwrites both anchors and the size but keeps the pivot. A size applied after it
    // acts as an inset: (-20, -20) leaves 10 units free on each side when the pivot is centred.
    if (on) r.Stretch();
}

}  // namespace

void RegisterUiTypes(ComponentRegistry& registry) {
    // The base gets no scene name of its own; its two keys reach files through the types that
    // inherit it.
    registry.AddBase<Graphic>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);

    registry.Add<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);

    registry.Add<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution, Range::Positive)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);

    // "anchor" goes through SetAnchor and writes both anchors at once, so (1, 0) pins the object
    // to the parent's lower right corner. "anchorMin", "anchorMax", "anchor" and "stretch" all
    // write the same members, so whichever is applied last decides.
    registry.Add<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchor", &RectTransform::SetAnchor)
        .Custom("stretch", ReadStretch)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::size);

    registry.Add<Image>("Image")
        .Inherits<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect);

    registry.Add<Text>("Text")
        .Inherits<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize, Range::Positive.AtMost(1000))
        .Field("alignment", &Text::alignment, kAlignments)
        .Field("maxVisibleCharacters", &Text::maxVisibleCharacters)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing);

    registry.Add<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("transition", &Button::transition, kTransitions)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("disabledSprite", &Button::disabledSprite)
        .Field("pressedScale", &Button::pressedScale)
        .Op("Click", &Button::Click);

    // "value" writes the member itself, so loading it neither clamps nor fires onValueChanged. The
    // SetValue operation does both.
    registry.Add<Slider>("Slider")
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("interactable", &Slider::interactable)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Op("SetValue", &Slider::SetValue);

    // Layout multiplies the alphas of nested groups, so keeping each within 0..1 keeps the product
    // there too.
    registry.Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha, Range{0, 1})
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace wr
