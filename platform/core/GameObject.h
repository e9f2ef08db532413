#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class Scene;

/// Position, rotation (degrees, counter-clockwise about z) and scale, relative to the parent.
struct Transform {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// A named node of a scene: transform, parent and children, components, an active flag.
/// Owned by its scene (roots) or by its parent (children).
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;

    Scene& scene() const { return *scene_; }
    Runtime& runtime() const;

    // Activity. activeSelf is this object's own flag; activeInHierarchy also needs every parent.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; the lifecycle hooks of it and its children run at once.
    void SetActive(bool active);
    bool destroyed() const { return destroyRequested_; }

    // Transform.
    Transform local;
    Vec2 WorldPosition() const;
    float WorldRotation() const;
    Vec2 WorldScale() const;
    void SetWorldPosition(Vec2 p);
    void SetWorldRotation(float degrees);
    /// Maps a point from this object's space to world space.
    Vec2 TransformPoint(Vec2 p) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    /// Counts moves made through the transform setters of the world API, so bodies can follow
    /// objects moved by animations or teleports.
    unsigned transformVersion() const { return transformVersion_; }
    void MarkTransformChanged() { ++transformVersion_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* FindChild(std::string_view childName) const;
    /// Finds a descendant by a "a/b/c" path of names.
    GameObject* FindPath(std::string_view path) const;
    /// Moves this object under `newParent` (nullptr: a root of its scene), keeping its local
    /// transform.
    void SetParent(GameObject* newParent);
    /// "Root/Child/Grandchild".
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    /// Attaches a component made elsewhere (by the scene loader). The object's lifecycle
    /// reaches it from now on.
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// First T on this object or a descendant (depth first), active or not.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->GetComponentsInChildren(out);
    }
    /// First T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls operation `name` on every component of this object that has it (animation events,
    /// scene-wired events). Returns how many answered.
    int SendOperation(std::string_view name, const OperationArg& arg);

  private:
    friend class Scene;
    friend class Runtime;
    friend class Component;
    void AddChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void RefreshActive(bool parentActive);
    /// Its lifecycle runs from now on (its scene is loaded).
    void SetLive();
    /// Sets activeInHierarchy_, and with it whether the object runs (is live and active):
    /// its components join or leave the runtime's phase lists.
    void SetActiveInHierarchy(bool active);
    void RunAwake();
    void CollectSubtree(std::vector<GameObject*>& out);

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;  ///< lifecycle runs: false while a scene is still being built
    bool destroyRequested_ = false;
    bool dying_ = false;  ///< being destroyed right now: counts as inactive
    unsigned transformVersion_ = 0;
};

}  // namespace wr
