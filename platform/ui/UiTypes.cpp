/*
 * Maps the keys of scene files to the members of the interface components. Values that need no
 * extra work bind straight through Field, while those that need a check, a name lookup or a method
 * call use a Custom reader, which reads through FieldCodec and reports bad input with ctx.Fail.
 * ReadEnum and GraphicFields hold the parts that several types share. Op makes a method callable
 * by name.
 */
#include "platform/ui/UiTypes.h"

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

/// Reads an enumeration written by name; `names` in the enumeration's order.
template <class E, size_t N>
void ReadEnum(E& out, const Json& j, LoadContext& ctx,
              const std::array<std::string_view, N>& names) {
    // Stays empty if the read sets nothing, which then matches no name and ends in the failure
    // below.
    std::string name;
    FieldCodec<std::string>::Read(j, name, ctx);
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            // The index becomes the enumerator, so E must count up from 0 without gaps:
            // "LowerLeft" at index 6 gives TextAlignment::LowerLeft. Matching is exact, including
            // case.
            out = static_cast<E>(i);
            return;
        }
    }
    // Reached only without a match, with `out` left as it was. The names are quoted and joined by
    // commas, so None and Scale would read as "None", "Scale".
    std::string choices;
    for (auto n : names) choices += (choices.empty() ? "\"" : ", \"") + std::string(n) + "\"";
    ctx.Fail("expected one of " + choices);
}

// ReadEnum casts positions to TextAlignment, so the order here must follow the enumeration; a
// swapped pair would load the wrong alignment without an error.
constexpr std::array<std::string_view, 9> kAlignments{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
// The order must match the enumeration of Button::transition for the same reason.
constexpr std::array<std::string_view, 4> kTransitions{"None", "ColorTint", "SpriteSwap", "Scale"};

// Adds the keys that come from Graphic to a derived type's builder. A template because each
// component type has its own builder type.
template <class T>
void GraphicFields(TypeBuilder<T>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace

void RegisterUiTypes(ComponentRegistry& registry) {
    registry.Add<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);

    registry.Add<CanvasScaler>("CanvasScaler")
        .Custom("referenceResolution",
                [](CanvasScaler& s, const Json& j, LoadContext& ctx) {
                    // The member is written before it is checked, so the check sees the final
                    // value. One bad axis is enough to fail: (1920, 0) is refused.
                    FieldCodec<Vec2>::Read(j, s.referenceResolution, ctx);
                    if (s.referenceResolution.x <= 0 || s.referenceResolution.y <= 0)
                        ctx.Fail("reference resolution must be above 0");
                })
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);

    registry.Add<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Custom("anchor",
                [](RectTransform& r, const Json& j, LoadContext& ctx) {
                    // Read into a local first because one value in the file has to reach two
                    // members through SetAnchor.
                    Vec2 a;
                    FieldCodec<Vec2>::Read(j, a, ctx);
                    r.SetAnchor(a);
                })
        .Custom("stretch",
                [](RectTransform& r, const Json& j, LoadContext& ctx) {
                    bool on = false;
                    FieldCodec<bool>::Read(j, on, ctx);
                    // Only true acts; false does not undo anchors that already stretch.
                    if (on) r.Stretch();
                })
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::size);

    // The builder is kept in a variable so that GraphicFields can add the shared keys before
    // Image's own.
    auto image = registry.Add<Image>("Image");
    GraphicFields(image);
    image.Field("sprite", &Image::sprite).Field("preserveAspect", &Image::preserveAspect);

    auto text = registry.Add<Text>("Text");
    GraphicFields(text);
    text.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Custom("fontSize",
                [](Text& t, const Json& j, LoadContext& ctx) {
                    FieldCodec<float>::Read(j, t.fontSize, ctx);
                    // The upper bound is included and the lower is not: 1000 passes, 0 fails.
                    if (t.fontSize <= 0 || t.fontSize > 1000) ctx.Fail("fontSize outside 0..1000");
                })
        .Custom("alignment", [](Text& t, const Json& j,
                                LoadContext& ctx) { ReadEnum(t.alignment, j, ctx, kAlignments); })
        .Field("maxVisibleCharacters", &Text::maxVisibleCharacters)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing);

    registry.Add<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Custom("transition",
                [](Button& b, const Json& j, LoadContext& ctx) {
                    // The type of b.transition selects the enumeration and the table sets the
                    // number of names, so neither is spelled out here.
                    ReadEnum(b.transition, j, ctx, kTransitions);
                })
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("disabledSprite", &Button::disabledSprite)
        .Field("pressedScale", &Button::pressedScale)
        .Op("Click", &Button::Click);

    // The "value" key assigns the member without clamping or firing onValueChanged, even if it
    // lies outside minValue..maxValue. The fill and handle still stay within the slider because
    // normalizedValue limits the fraction to 0..1.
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

    registry.Add<CanvasGroup>("CanvasGroup")
        .Custom("alpha",
                [](CanvasGroup& g, const Json& j, LoadContext& ctx) {
                    FieldCodec<float>::Read(j, g.alpha, ctx);
                    // Both ends are allowed. UiLayout multiplies nested alphas, so a group at 0.5
                    // inside another at 0.5 shows at 0.25, and values within 0..1 can never
                    // brighten what is above them.
                    if (g.alpha < 0 || g.alpha > 1) ctx.Fail("alpha outside 0..1");
                })
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace wr
