/*
 * Implements a node of the scene tree: ownership of children, world coordinates, and the lifecycle
 * hooks that run when a node is switched, moved or given components. SetActive and SetParent both
 * end in RefreshActive, which walks down the subtree and runs hooks only where the stored activity
 * differs from the new one. Until SetLive has run on an object, that walk updates flags alone.
 * World coordinates are worked out on demand by climbing parent_, with nothing cached.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace wr {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() {
    Runtime& rt = runtime();
    // Untracked here because components_ is freed right after this body, while the pointers are
    // still valid.
    for (auto& c : components_) rt.Untrack(c.get());
}

Runtime& GameObject::runtime() const {
    return scene_->runtime();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive && !dying_;
    if (!live_) {
        activeInHierarchy_ = now;
        for (auto& child : children_) child->RefreshActive(now);
        return;
    }
    // The walk goes on below an unchanged object, so a descendant out of step is corrected; one
    // already right runs no hooks.
    if (now == activeInHierarchy_) {
        for (auto& child : children_) child->RefreshActive(now);
        return;
    }
    SetActiveInHierarchy(now);
    if (now) {
        // Parents are switched on before their children, as a whole subtree appears at once.
        RunAwake();
        for (auto& c : components_) {
            // An OnEnable may switch its object off again: the rest then stay as they were.
            if (!activeInHierarchy_) break;
            if (c->enabled && !c->enabledCalled_) {
                // Set before the call: if OnEnable switches the object off, the nested
                // RefreshActive sees the flag and pairs it with OnDisable.
                c->enabledCalled_ = true;
                c->OnEnable();
            }
        }
        // Passes the current flag rather than `now`, which a hook above may have made stale.
        for (auto& child : children_) child->RefreshActive(activeInHierarchy_);
    } else {
        // Switching off goes the other way round: children get OnDisable before their parent does.
        for (auto& child : children_) child->RefreshActive(now);
        Runtime& rt = runtime();
        for (auto& c : components_) {
            // Sequences stop for every component, even one whose OnEnable never ran.
            rt.scheduler().StopSequences(c.get());
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

void GameObject::SetLive() {
    if (live_) return;
    live_ = true;
    // Activity was settled while the scene was built; an inactive object enters the phase lists
    // later, through SetActiveInHierarchy.
    if (!activeInHierarchy_) return;
    Runtime& rt = runtime();
    for (auto& c : components_) rt.Enter(c.get());
}

void GameObject::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    if (!live_) return;
    Runtime& rt = runtime();
    for (auto& c : components_) {
        if (active) {
            rt.Enter(c.get());
        } else {
            rt.Leave(c.get());
        }
    }
}

void GameObject::RunAwake() {
    // Walks by index because an Awake may attach components and reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
    }
}

Vec2 GameObject::WorldPosition() const {
    return parent_ ? parent_->TransformPoint(local.position) : local.position;
}

float GameObject::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() + local.rotation : local.rotation;
}

// Multiplies the scales axis by axis and ignores rotation: (2, 1) above (3, 1) gives (6, 1).
Vec2 GameObject::WorldScale() const {
    if (!parent_) return local.scale;
    const Vec2 p = parent_->WorldScale();
    return {p.x * local.scale.x, p.y * local.scale.y};
}

// Scales, rotates, then moves, and hands the result up to the parent. With position (10, 0),
// rotation 90 and scale (2, 2), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec2 GameObject::TransformPoint(Vec2 p) const {
    const Vec2 scaled{p.x * local.scale.x, p.y * local.scale.y};
    const Vec2 inParent = Rotate(scaled, local.rotation) + local.position;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the outermost ancestor inwards, each step in reverse order. An axis
// scaled to 0 cannot be inverted and yields 0 instead of a division by zero.
Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    const Vec2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec2 unrotated = Rotate(inParent - local.position, -local.rotation);
    return {local.scale.x != 0 ? unrotated.x / local.scale.x : 0,
            local.scale.y != 0 ? unrotated.y / local.scale.y : 0};
}

void GameObject::SetWorldPosition(Vec2 p) {
    local.position = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkTransformChanged();
}

void GameObject::SetWorldRotation(float degrees) {
    // World rotations add up along the parents, so under a parent at 30 degrees a world angle of
    // 90 is stored as 60.
    local.rotation = parent_ ? degrees - parent_->WorldRotation() : degrees;
    MarkTransformChanged();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_)
        if (child->name == childName) return child.get();
    return nullptr;
}

// Takes one name per turn: "a/b" looks up "a" here, then "b" in that child. An empty path gives
// this object itself, and a missing name ends the loop with null.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        at = at->FindChild(head);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    runtime().MarkStructureChanged();
}

// Hands ownership to the caller, who must keep the result or the subtree is destroyed. `child` has
// to be a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    assert(it != children_.end());
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    runtime().MarkStructureChanged();
    return owned;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    // Holds the object alive between leaving its old owner and joining the new one.
    std::unique_ptr<GameObject> self =
        parent_ ? parent_->DetachChild(this) : scene_->DetachRoot(this);
    if (newParent && &newParent->scene() != scene_) {
        // Moving into another scene: the subtree now lives and dies with that one.
        std::vector<GameObject*> subtree;
        CollectSubtree(subtree);
        for (GameObject* o : subtree) o->scene_ = &newParent->scene();
    }
    if (newParent) {
        newParent->AddChild(std::move(self));
    } else {
        scene_->AddRoot(std::move(self));
    }
    // The local transform is kept, so the world placement may have changed with the parent.
    MarkTransformChanged();
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    // Looks up the dynamic type, so a component passed as a base pointer still finds its own
    // entry.
    if (!raw->typeInfo_) raw->typeInfo_ = ComponentRegistry::Global().Find(typeid(*raw));
    components_.push_back(std::move(component));
    runtime().Track(raw);
    if (live_ && activeInHierarchy_) {
        runtime().Enter(raw);
        raw->awoken_ = true;
        raw->Awake();
        // Activity is tested again because Awake may have switched the object off.
        if (raw->enabled && activeInHierarchy_) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
        }
    }
    return raw;
}

int GameObject::SendOperation(std::string_view operation, const OperationArg& arg) {
    int answered = 0;
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->CallOperation(operation, arg)) ++answered;
    return answered;
}

// Lists each parent before its children.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& child : children_) child->CollectSubtree(out);
}

}  // namespace wr
