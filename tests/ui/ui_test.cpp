/*
 * Checks canvas scaling, rectangle layout, group alpha, button behaviour and slider behaviour
 * without a real display. Most tests build their own UiScene, so objects, recorded clicks and held
 * pointers do not carry over from one test to the next. Pointer calls only queue events on the
 * input system; Frame has to run before a click, look or value can be checked. Geometry is read
 * another way: UiLayout::Build returns a list of nodes for a given screen size, and ScreenRect
 * turns one node into pixels with y pointing down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/RenderSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "render/RenderFixture.h"
#include "ui/UiFixture.h"

namespace wr::test {
namespace {

// A match of 0 uses the width ratio alone and 1 the height ratio alone. In between, the ratios
// blend geometrically: 1600x600 against 800x600 gives ratios of 2 and 1, so a match of 0.5 expects
// the square root of 2, where a plain average would give 1.5.
TEST(CanvasScalerTest, ScaleFollowsTheHeightTheWidthOrAMixOfBoth) {
    const struct {
        Vec2 screen, reference;
        float match, scale;
    } cases[] = {{{1280, 720}, {900, 600}, 1, 1.2f},
                 {{1280, 720}, {900, 600}, 0, 1280 / 900.0f},
                 {{1280, 720}, {1000, 600}, 0, 1.28f},
                 {{1800, 1200}, {900, 600}, 0.5f, 2},
                 {{1600, 600}, {800, 600}, 0.5f, std::sqrt(2.0f)},
                 {{900, 600}, {900, 600}, 1, 1}};
    for (const auto& c : cases) {
        CanvasScaler scaler;
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-4) << c.screen.x << "x" << c.screen.y;
    }
}

// Positions count y upwards while the expected rectangles count it downwards. In the lower left
// case the bottom edge sits 20 above the screen's bottom, at 600 - 20 = 580, and the top at 530.
// Size is added to the span between the anchors, so the full stretch with -20 becomes 880 x 580
// and leaves 10 pixels on every side.
TEST(UiLayoutTest, AnchorsPivotsAndSizesPlaceRectangles) {
    const struct {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, size, position;
        PixelRect expected;
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {400, 275, 500, 325}},
        {"lower left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 530, 110, 580}},
        {"upper right", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {790, 10, 890, 60}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 890, 590}},
        {"a band across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 40}, {0, 0}, {0, 280, 900, 320}},
        {"moved up",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 100},
         {400, 175, 500, 225}},
    };
    for (const auto& c : cases) {
        UiScene ui;
        GameObject* o = ui.Element("E", nullptr, c.position, c.size);
        auto* rect = o->GetComponent<RectTransform>();
        // Element accepts a single anchor point, so the two corners are set here separately; the
        // stretched cases need them to differ.
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        const auto nodes = UiLayout::Build(ui.game.runtime, {900, 600});
        const PixelRect r = ScreenRect(*UiLayout::Find(nodes, o));
        EXPECT_NEAR(r.left, c.expected.left, 1e-3) << c.what;
        EXPECT_NEAR(r.top, c.expected.top, 1e-3) << c.what;
        EXPECT_NEAR(r.right, c.expected.right, 1e-3) << c.what;
        EXPECT_NEAR(r.bottom, c.expected.bottom, 1e-3) << c.what;
    }
}

// Box covers 350 to 550 across and 250 to 350 down. Corner hangs on its lower left corner, so its
// left and bottom edges must stay on Box's edges through every change of scale.
TEST(UiLayoutTest, ChildrenFollowTheirParentsRectangleScaleAndTheCanvasScale) {
    UiScene ui;
    GameObject* box = ui.Element("Box", nullptr, {0, 0}, {200, 100});
    GameObject* corner = ui.Element("Corner", box, {0, 0}, {20, 20}, {0, 0}, {0, 0});
    GameObject* plain =
        ui.game.runtime.CreateObject("Plain", box);  // no RectTransform: fills the box
    // The screen size goes straight to Build, so a larger screen can be tried without touching the
    // device. Layout is rebuilt on each call, which is what lets later changes to Box show up.
    auto rectOf = [&](GameObject* o, Vec2 screen) {
        const auto nodes = UiLayout::Build(ui.game.runtime, screen);
        return ScreenRect(*UiLayout::Find(nodes, o));
    };
    PixelRect r = rectOf(corner, {900, 600});
    EXPECT_FLOAT_EQ(r.left, 350);
    EXPECT_FLOAT_EQ(r.bottom, 350);
    EXPECT_FLOAT_EQ(r.right, 370);
    r = rectOf(plain, {900, 600});
    EXPECT_FLOAT_EQ(r.left, 350);
    EXPECT_FLOAT_EQ(r.right, 550);
    EXPECT_FLOAT_EQ(r.top, 250);

    // Box grows from its centre to 250..650 by 200..400, and Corner doubles to 40 pixels wide,
    // from 250 to 290.
    box->local.scale = {2, 2};  // about its pivot, the centre
    r = rectOf(corner, {900, 600});
    EXPECT_FLOAT_EQ(r.left, 250);
    EXPECT_FLOAT_EQ(r.right, 290);
    EXPECT_FLOAT_EQ(r.bottom, 400);

    // Back to 1 first, so that the doubling below can come only from the canvas scale.
    box->local.scale = {1, 1};
    r = rectOf(corner, {1800, 1200});  // twice the reference: everything twice as large
    EXPECT_FLOAT_EQ(r.left, 700);
    EXPECT_FLOAT_EQ(r.right, 740);
    EXPECT_FLOAT_EQ(r.bottom, 700);
}

// Inside stays active itself and must vanish because its parent is inactive.
TEST(UiLayoutTest, InactiveObjectsAndDisabledCanvasesAreLeftOut) {
    UiScene ui;
    GameObject* shown = ui.Element("Shown", nullptr, {}, {10, 10});
    GameObject* hidden = ui.Element("Hidden", nullptr, {}, {10, 10});
    GameObject* inside = ui.Element("Inside", hidden, {}, {10, 10});
    hidden->SetActive(false);
    auto nodes = UiLayout::Build(ui.game.runtime, {900, 600});
    EXPECT_TRUE(UiLayout::Find(nodes, shown));
    EXPECT_FALSE(UiLayout::Find(nodes, hidden));
    EXPECT_FALSE(UiLayout::Find(nodes, inside));
    // Only the component is switched off, not its object. The list from the first Build is a
    // snapshot, so it has to be built again; with the scene's one canvas gone, nothing at all
    // remains.
    ui.canvas->GetComponent<Canvas>()->enabled = false;
    nodes = UiLayout::Build(ui.game.runtime, {900, 600});
    EXPECT_TRUE(nodes.empty());
}

// Leaf has no group of its own and inherits 0.5 * 0.5 = 0.25. Fresh ignores the groups above it,
// so it keeps 0.8 instead of dropping to 0.8 * 0.25 = 0.2.
TEST(CanvasGroupTest, AlphaMultipliesDownTheTree) {
    UiScene ui;
    GameObject* outer = ui.Element("Outer", nullptr, {}, {10, 10});
    GameObject* inner = ui.Element("Inner", outer, {}, {10, 10});
    GameObject* leaf = ui.Element("Leaf", inner, {}, {10, 10});
    GameObject* fresh = ui.Element("Fresh", inner, {}, {10, 10});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* restart = fresh->AddComponent<CanvasGroup>();
    restart->alpha = 0.8f;
    restart->ignoreParentGroups = true;
    const auto nodes = UiLayout::Build(ui.game.runtime, {900, 600});
    EXPECT_FLOAT_EQ(UiLayout::Find(nodes, outer)->alpha, 0.5f);
    EXPECT_FLOAT_EQ(UiLayout::Find(nodes, leaf)->alpha, 0.25f);
    EXPECT_FLOAT_EQ(UiLayout::Find(nodes, fresh)->alpha, 0.8f);
}

// The group's alpha and the image's own alpha multiply: 0.5 * 0.5 * 255 is about 64. The same
// scene is drawn again for each case, so a change of alpha must reach the very next frame. The
// tolerance of 2 absorbs rounding in the blend.
TEST(CanvasGroupTest, AFadedGroupDrawsItsImagesAndTextsFainter) {
    HeadlessScene s(100, 100);
    GameObject* canvas = s.Object("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* screen = s.Object("Screen", {}, canvas);
    auto* group = screen->AddComponent<CanvasGroup>();
    GameObject* panel = s.Object("Panel", {}, screen);
    auto* image = panel->AddComponent<Image>();
    const struct {
        float group, imageAlpha;
        int grey;
    } cases[] = {{1, 1, 255}, {0.5f, 1, 128}, {0.5f, 0.5f, 64}, {0, 1, 0}};
    for (const auto& c : cases) {
        group->alpha = c.group;
        image->color.a = c.imageAlpha;
        s.Frame();
        EXPECT_NEAR(Red(PixelAt(s.Pixels(), 50, 50)), c.grey, 2) << c.group << " " << c.imageAlpha;
    }
}

// ---- Buttons -------------------------------------------------------------------------------

TEST(UiButtonTest, ClicksOnlyWhenReleasedOverTheButtonItWasPressedOn) {
    // The buttons are 100 x 50, so A spans -250 to -150 across and B 150 to 250; the third point
    // misses both.
    const Vec2 a{-200, 0}, b{200, 0}, nowhere{0, 250};
    const struct {
        const char* what;
        std::vector<std::pair<char, Vec2>> moves;  // d: down, m: move, u: up
        std::string clicks;
    } cases[] = {
        {"press and release on A", {{'d', a}, {'u', a}}, "A;"},
        {"press on A, release on B", {{'d', a}, {'m', b}, {'u', b}}, ""},
        {"press on A, slide off and back", {{'d', a}, {'m', nowhere}, {'m', a}, {'u', a}}, "A;"},
        {"press elsewhere, release on A", {{'d', nowhere}, {'m', a}, {'u', a}}, ""},
        {"press on A, release elsewhere", {{'d', a}, {'u', nowhere}}, ""},
    };
    for (const auto& c : cases) {
        UiScene ui;
        ui.AddButton("A", a);
        ui.AddButton("B", b);
        // All the events of a case are queued before the single frame below, so they must be
        // handled one by one in order, not reduced to the last pointer position. The case without
        // a move also shows that the position of the release itself counts.
        for (const auto& [kind, where] : c.moves) {
            if (kind == 'd') ui.Press(where);
            if (kind == 'm') ui.Move(where);
            if (kind == 'u') ui.Release(where);
        }
        ui.Frame();
        EXPECT_EQ(ui.clicks, c.clicks) << c.what;
    }
}

// Three separate switches must each block the click: the button's own flag, its component, and a
// group on an ancestor, here the canvas.
TEST(UiButtonTest, ADisabledButtonDoesNotClick) {
    const struct {
        const char* what;
        void (*disable)(Button&, UiScene&);
    } cases[] = {
        {"not interactable", [](Button& b, UiScene&) { b.interactable = false; }},
        {"component disabled", [](Button& b, UiScene&) { b.enabled = false; }},
        {"group not interactable",
         [](Button&, UiScene& ui) {
             ui.canvas->AddComponent<CanvasGroup>()->interactable = false;
         }},
    };
    for (const auto& c : cases) {
        UiScene ui;
        Button* button = ui.AddButton("A", {0, 0});
        c.disable(*button, ui);
        ui.Press({0, 0});
        ui.Release({0, 0});
        ui.Frame();
        EXPECT_EQ(ui.clicks, "") << c.what;
        EXPECT_FALSE(button->IsInteractable()) << c.what;
    }
}

TEST(UiButtonTest, AButtonDisabledWhileHeldDoesNotClickOnRelease) {
    UiScene ui;
    Button* button = ui.AddButton("A", {0, 0});
    ui.Press({0, 0});
    // This frame makes the button really held before it is disabled. Without it, press and release
    // would both be handled after the change, which is the case the previous test covers.
    ui.Frame();
    EXPECT_TRUE(button->isPressed());
    button->interactable = false;
    ui.Release({0, 0});
    ui.Frame();
    EXPECT_EQ(ui.clicks, "");
}

// Both presses use pointer id 0, so the second one has to end the hold on A. The release then
// counts for B alone, giving "B;" and not "A;B;".
TEST(UiButtonTest, APressWhoseReleaseWasLostIsLetGoWithoutAClick) {
    UiScene ui;
    Button* a = ui.AddButton("A", {-200, 0});
    ui.AddButton("B", {200, 0});
    ui.Press({-200, 0});
    ui.Press({200, 0});  // the same pointer again: the release in between never came
    ui.Frame();
    EXPECT_FALSE(a->isPressed());
    ui.Release({200, 0});
    ui.Frame();
    EXPECT_EQ(ui.clicks, "B;");
}

TEST(UiButtonTest, APressOnItsCaptionGoesToTheButton) {
    UiScene ui;
    Button* button = ui.AddButton("A", {0, 0}, {200, 80});
    GameObject* caption = ui.Element("Caption", &button->gameObject(), {}, {150, 40});
    caption->AddComponent<Text>()->text = "Play";
    // The point lies inside both the 150 x 40 caption and the button beneath it, so the caption is
    // what the pointer meets first.
    ui.Press({10, 5});
    ui.Release({10, 5});
    ui.Frame();
    EXPECT_EQ(ui.clicks, "A;");
}

// The three transitions run in turn on one button, so each stage releases the pointer before the
// next press. Looks are applied during a frame, hence a Frame before every check.
TEST(UiButtonTest, ThePressedAndDisabledLooks) {
    UiScene ui;
    Button* button = ui.AddButton("A", {0, 0});
    auto* image = button->gameObject().GetComponent<Image>();
    image->sprite = "normal";

    ui.Press({0, 0});
    ui.Frame();
    EXPECT_EQ(image->tint, button->pressedColor);
    ui.Move({0, 200});  // slid off: looks released while still held
    ui.Frame();
    EXPECT_EQ(image->tint, button->normalColor);
    // Releasing off the button ends the hold, so the disabled look below is not mixed up with a
    // pressed one.
    ui.Release({0, 200});
    button->interactable = false;
    ui.Frame();
    EXPECT_EQ(image->tint, button->disabledColor);
    EXPECT_EQ(image->color, Color{});  // the look leaves the colour itself to animations

    button->interactable = true;
    button->transition = ButtonTransition::SpriteSwap;
    button->pressedSprite = "pressed";
    ui.Press({0, 0});
    ui.Frame();
    EXPECT_EQ(image->shownSprite(), "pressed");
    ui.Release({0, 0});
    ui.Frame();
    EXPECT_EQ(image->shownSprite(), "normal");

    // This look changes the button's size, not its image, so it is checked through the layout: the
    // width must be the original 100 times pressedScale.
    button->transition = ButtonTransition::Scale;
    ui.Press({0, 0});
    ui.Frame();
    const auto nodes = UiLayout::Build(ui.game.runtime, {900, 600});
    const PixelRect r = ScreenRect(*UiLayout::Find(nodes, &button->gameObject()));
    EXPECT_NEAR(r.right - r.left, 100 * button->pressedScale, 1e-3);
}

TEST(UiButtonTest, TheLookFollowsTheGroupsAndGraphicsAroundItAsTheyChange) {
    // The button keeps what it looked up between frames: each change here must reach it.
    UiScene ui;
    // The panel is locked from the start but does not yet contain the button, so it must have no
    // effect until the button is moved under it.
    GameObject* panel = ui.Element("Panel", nullptr, {}, {400, 300});
    auto* panelGroup = panel->AddComponent<CanvasGroup>();
    panelGroup->interactable = false;
    GameObject* object = ui.Element("A", nullptr, {}, {100, 50});
    auto* button = object->AddComponent<Button>();
    // Lets the button run once with no image present, so that the one added next must be picked up
    // afterwards.
    ui.Frame();
    auto* image = object->AddComponent<Image>();  // a graphic that came after the button
    ui.Frame();
    EXPECT_EQ(image->tint, button->normalColor);

    // The steps build on each other and depend on their order. For example, the button's own group
    // only proves that it ignores those above because the panel it sits under is locked again by
    // the step before.
    const struct {
        const char* what;
        void (*change)(UiScene&, GameObject& button, CanvasGroup& panelGroup);
        bool usable;
    } steps[] = {
        {"a locking group added above",
         [](UiScene& ui, GameObject&, CanvasGroup&) {
             ui.canvas->AddComponent<CanvasGroup>()->interactable = false;
         },
         false},
        {"that group unlocked",
         [](UiScene& ui, GameObject&, CanvasGroup&) {
             ui.canvas->GetComponent<CanvasGroup>()->interactable = true;
         },
         true},
        {"moved under a locked panel",
         [](UiScene&, GameObject& b, CanvasGroup& g) { b.SetParent(&g.gameObject()); }, false},
        {"the panel's group switched off",
         [](UiScene&, GameObject&, CanvasGroup& g) { g.enabled = false; }, true},
        {"switched on again", [](UiScene&, GameObject&, CanvasGroup& g) { g.enabled = true; },
         false},
        {"a group of its own that ignores those above",
         [](UiScene&, GameObject& b, CanvasGroup&) {
             b.AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         true},
        {"moved back out, its own group locked",
         [](UiScene& ui, GameObject& b, CanvasGroup&) {
             b.SetParent(ui.canvas);
             b.GetComponent<CanvasGroup>()->interactable = false;
         },
         false},
    };
    for (const auto& step : steps) {
        step.change(ui, *object, *panelGroup);
        // The tint follows on the next frame, so the frame must come between the change and the
        // checks.
        ui.Frame();
        EXPECT_EQ(button->IsInteractable(), step.usable) << step.what;
        EXPECT_EQ(image->tint, step.usable ? button->normalColor : button->disabledColor)
            << step.what;
    }
}

// At x = 10 the press falls on both buttons, as Under spans -50 to 50 and Over -30 to 70.
TEST(UiButtonTest, TheTopMostElementTakesThePress) {
    UiScene ui;
    ui.AddButton("Under", {0, 0});
    ui.AddButton("Over", {20, 0});  // later sibling: drawn on top
    ui.Press({10, 0});
    ui.Release({10, 0});
    ui.Frame();
    EXPECT_EQ(ui.clicks, "Over;");

    // The dialog is a second canvas, created later than the first. Its lower sortingOrder must
    // still put it underneath, so OnDialog gets nothing although it also covers the pressed point.
    GameObject* dialog = ui.game.runtime.CreateObject("Dialog");
    dialog->AddComponent<Canvas>()->sortingOrder = 10;
    ui.canvas->GetComponent<Canvas>()->sortingOrder = 20;  // the first canvas is now on top
    ui.AddButton("OnDialog", {10, 0}, {100, 50}, dialog);
    ui.clicks.clear();
    ui.Press({10, 0});
    ui.Release({10, 0});
    ui.Frame();
    EXPECT_EQ(ui.clicks, "Over;");
}

// ---- Sliders -------------------------------------------------------------------------------

TEST(SliderTest, PressingAndDraggingSetTheValueUnderThePointer) {
    UiScene ui;
    GameObject* o = ui.Element("Slider", nullptr, {0, 0}, {400, 20});
    o->AddComponent<Image>();
    auto* slider = o->AddComponent<Slider>();
    GameObject* handle = ui.Element("Handle", o, {}, {20, 20});
    slider->handleRect = handle;
    int changes = 0;
    slider->onValueChanged.Add([&] { ++changes; });

    ui.Press({-100, 0});  // a quarter of the way
    ui.Frame();
    EXPECT_NEAR(slider->value, 0.25f, 1e-4);
    // Both moves are handled in the same frame, yet each raises its own event: 0.25, 0.75 and the
    // clamped 1 make three changes. The release at the same place adds none.
    ui.Move({100, 0});
    ui.Move({500, 0});  // beyond the end: clamped
    ui.Release({500, 0});
    ui.Frame();
    EXPECT_FLOAT_EQ(slider->value, 1);
    EXPECT_EQ(changes, 3);
    // The handle is moved through its anchor, which follows the normalized value along the track.
    EXPECT_FLOAT_EQ(handle->GetComponent<RectTransform>()->anchorMin.x, 1);

    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value, 3);
    changes = 0;
    slider->SetValue(3.2f);  // rounds to the same value: no event
    EXPECT_EQ(changes, 0);
    // Sets the value silently; 7 in the range 0 to 10 then reads as 0.7 when normalized.
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(changes, 0);
    EXPECT_NEAR(slider->normalizedValue(), 0.7f, 1e-5);

    slider->interactable = false;
    // This is the left end of the track, so an accepted press would pull the value down to 0;
    // staying at 7 shows that it was ignored.
    ui.Press({-200, 0});
    ui.Release({-200, 0});
    ui.Frame();
    EXPECT_FLOAT_EQ(slider->value, 7);
}

}  // namespace
}  // namespace wr::test
