/*
 * Flattens the object trees under the root canvases into a list of placed nodes and answers
 * pointer questions from that list. Build orders the canvases and Place walks each tree, parents
 * before children, so later nodes lie on top. Raycast therefore scans from the back, and
 * HandlerFor climbs from the object hit to the component that takes the pointer; TapPoint runs the
 * whole chain for one object. Raycast and Find return pointers into the caller's list, which must
 * outlive them and stay unchanged.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace wr {

namespace {

// Adds the object and then its active descendants, depth first. Canvas, scale and group state
// start as the parent's, so the parent's node must be complete before this is called.
void Place(GameObject& object, const UiNode& parent, std::vector<UiNode>& out) {
    UiNode node;
    node.object = &object;
    node.canvas = parent.canvas;
    node.canvasScale = parent.canvasScale;
    node.alpha = parent.alpha;
    node.interactable = parent.interactable;
    node.blocksRaycasts = parent.blocksRaycasts;

    // Used when there is no enabled RectTransform: anchors at the parent's corners with no extra
    // size fill the parent.
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, size{0, 0};
    if (const auto* rect = object.GetComponent<RectTransform>(); rect && rect->enabled) {
        anchorMin = rect->anchorMin;
        anchorMax = rect->anchorMax;
        pivot = rect->pivot;
        size = rect->size;
    }
    const Vec2 pMin = parent.rectMin, pSize = parent.rectSize;
    // The parent's space has its origin at the parent's pivot, not at a corner, so the anchor
    // fractions are measured from rectMin.
    const Vec2 aMin{pMin.x + anchorMin.x * pSize.x, pMin.y + anchorMin.y * pSize.y};
    const Vec2 aMax{pMin.x + anchorMax.x * pSize.x, pMin.y + anchorMax.y * pSize.y};
    // With a parent from x -100 to 100, anchors 0 and 1 and size.x -20, the width is 100 + 100 -
    // 20 = 180. With pivot 0.5 the anchor point is x 0 and rectMin.x becomes -90.
    node.rectSize = {aMax.x - aMin.x + size.x, aMax.y - aMin.y + size.y};
    const Vec2 anchorPoint{aMin.x + (aMax.x - aMin.x) * pivot.x,
                           aMin.y + (aMax.y - aMin.y) * pivot.y};
    node.rectMin = {-pivot.x * node.rectSize.x, -pivot.y * node.rectSize.y};

    Vec2 scale = object.local.scale;
    // The button's scale goes into the node only, not into local.scale. Children inherit it
    // through toScreen.
    if (const auto* button = object.GetComponent<Button>()) scale = scale * button->visualScale();
    // The object's own transform applies first, then the parent's, so the parent's position,
    // rotation and scale carry down the tree.
    node.toScreen = parent.toScreen * Affine2D::Trs(anchorPoint + object.local.position,
                                                    object.local.rotation, scale);

    // Groups apply in component order. With 0.5 inherited, a group alpha of 0.4 gives 0.2, or 0.4
    // if it ignores its parents; ignoring also drops the effect of earlier groups on this same
    // object.
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled) continue;
        if (group->ignoreParentGroups) {
            node.alpha = group->alpha;
            node.interactable = group->interactable;
            node.blocksRaycasts = group->blocksRaycasts;
        } else {
            node.alpha *= group->alpha;
            node.interactable = node.interactable && group->interactable;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
    }
    // Added before its children so that it is drawn beneath them; later siblings end up above
    // earlier ones.
    out.push_back(node);
    const size_t self = out.size() - 1;
    for (const auto& child : object.children()) {
        if (!child->activeSelf() || child->destroyed()) continue;
        // A copy: `out` grows while the children are placed.
        const UiNode placed = out[self];
        Place(*child, placed, out);
    }
}

}  // namespace

Vec2 UiNode::ToLocal(Vec2 pixel) const {
    const auto inverse = toScreen.Inverse();
    // A transform without an inverse, such as one scaled to 0, maps to a far-off point so that
    // Contains fails for rectangles of ordinary size.
    return inverse ? inverse->Apply(pixel) : Vec2{1e9f, 1e9f};
}

bool UiNode::Contains(Vec2 pixel) const {
    const Vec2 p = ToLocal(pixel);
    // Tested in the object's own space, so rotated rectangles need no special case. Edges count as
    // inside, and a negative size contains nothing.
    return p.x >= rectMin.x && p.y >= rectMin.y && p.x <= rectMin.x + rectSize.x &&
           p.y <= rectMin.y + rectSize.y;
}

std::vector<UiNode> UiLayout::Build(Runtime& runtime, Vec2 screen) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : runtime.FindObjectsOfType<Canvas>()) {
        // Starts at the parent so that the canvas cannot find itself. A nested canvas is placed
        // during its root's walk, with the root's canvas and scale.
        const GameObject* above = canvas->gameObject().parent();
        if (above && above->GetComponentInParent<Canvas>()) continue;  // drawn with its root
        canvases.push_back(canvas);
    }
    // Stable, so canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    std::vector<UiNode> nodes;
    for (Canvas* canvas : canvases) {
        UiNode root;
        root.object = &canvas->gameObject();
        root.canvas = canvas;
        root.canvasScale = canvas->ScaleFor(screen);
        const Vec2 size = screen / root.canvasScale;
        root.rectSize = size;
        root.rectMin = size * -0.5f;
        // Negative y scale turns y up into y down. On a 1920x1080 screen at scale 1.5 the root is
        // 1280x720 units, and its upper left corner (-640, 360) maps to pixel (0, 0).
        root.toScreen = {root.canvasScale, 0, 0, -root.canvasScale, screen.x / 2, screen.y / 2};
        // Nothing lies above a root, so ignoreParentGroups makes no difference here.
        for (const CanvasGroup* group : root.object->GetComponents<CanvasGroup>()) {
            if (!group->enabled) continue;
            root.alpha *= group->alpha;
            root.interactable = root.interactable && group->interactable;
            root.blocksRaycasts = root.blocksRaycasts && group->blocksRaycasts;
        }
        nodes.push_back(root);
        for (const auto& child : root.object->children()) {
            if (!child->activeSelf() || child->destroyed()) continue;
            Place(*child, root, nodes);
        }
    }
    return nodes;
}

const UiNode* UiLayout::Raycast(const std::vector<UiNode>& nodes, Vec2 pixel) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& node = *it;
        // Skips just this node; the search goes on to whatever lies beneath it.
        if (!node.blocksRaycasts) continue;
        bool catches = false;
        for (const Graphic* g : node.object->GetComponents<Graphic>())
            if (g->raycastTarget && g->isActiveAndEnabled()) catches = true;
        if (catches && node.Contains(pixel)) return &node;
    }
    return nullptr;
}

// Within one object the first enabled handler in component order wins. The canvas object itself is
// still searched before the climb stops. A handler that is not interactable is returned all the
// same, since only its enabled state is checked.
Component* UiLayout::HandlerFor(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

const UiNode* UiLayout::Find(const std::vector<UiNode>& nodes, const GameObject* object) {
    for (const UiNode& node : nodes)
        if (node.object == object) return &node;
    return nullptr;
}

std::optional<Vec2> UiLayout::TapPoint(Runtime& runtime, Vec2 screen, GameObject& object) {
    const std::vector<UiNode> nodes = Build(runtime, screen);
    const UiNode* node = Find(nodes, &object);
    if (!node) return std::nullopt;
    // The rectangle's centre, which differs from the pivot unless that is 0.5: with pivot (0, 0)
    // and size (100, 40) it is (50, 20) in local units.
    const Vec2 centre = node->toScreen.Apply(node->rectMin + node->rectSize * 0.5f);
    const UiNode* hit = Raycast(nodes, centre);
    Component* handler = hit ? HandlerFor(*hit->object) : nullptr;
    // The handler is compared, not the node hit, so a label lying over its own button still counts
    // as reaching the button.
    if (!handler || &handler->gameObject() != &object) return std::nullopt;
    return centre;
}

}  // namespace wr
