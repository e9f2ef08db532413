#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Scene::~Scene() {
    // Children before parents, last created first.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(objectName));
    GameObject* raw = object.get();
    raw->live_ = loaded_;
    if (parent) {
        parent->AddChild(std::move(object));
    } else {
        AddRoot(std::move(object));
    }
    // A new object is on when its parent is; in a loaded scene its components then awake as
    // they are attached.
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy() : true;
    return raw;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->FindPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& r) { return r.get() == object; });
    assert(it != roots_.end());
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::Activate() {
    std::vector<GameObject*> all;
    for (auto& root : roots_) root->CollectSubtree(all);
    for (GameObject* o : all) o->SetLive();
    loaded_ = true;
    // Creation runs for every active object before any of them sees a frame. A component's
    // creation may switch others off; those wait until they are switched on again.
    for (GameObject* o : all)
        if (o->activeInHierarchy_) o->RunAwake();
    for (GameObject* o : all) {
        if (!o->activeInHierarchy_) continue;
        for (auto& c : o->components_)
            if (c->enabled && c->awoken_ && !c->enabledCalled_) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
    }
}

}  // namespace wr
