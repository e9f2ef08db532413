#include "platform/core/Runtime.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace wr {

namespace {
thread_local Runtime* current = nullptr;
}

Runtime::Runtime(Clock& clock, Store& store, Resources& resources, RuntimeOptions options)
    : clock_(clock),
      store_(store),
      resources_(resources),
      options_(options),
      random_(options.seed),
      scheduler_(time_),
      scenes_(*this),
      lastRealSeconds_(clock.RealSeconds()),
      previous_(current) {
    current = this;
}

Runtime::~Runtime() {
    scenes_.UnloadAll();
    systems_.clear();
    current = previous_;
}

Runtime& Runtime::Current() {
    return *current;
}
Runtime* Runtime::CurrentOrNull() {
    return current;
}

void Runtime::SetTimeScale(float scale) {
    time_.timeScale = std::max(0.0f, scale);
}

uint32_t Runtime::NextEffectSeed() {
    // A linear congruential sequence: distinct seeds, cheap, and the same in every game.
    effectSeed_ = effectSeed_ * 1664525u + 1013904223u;
    return effectSeed_;
}

// One frame, in this order:
//   1. Input: taps and swipes of this frame (the UI first; a tap it takes never reaches the level).
//   2. Physics: while the accumulator holds a step of game time (at most kMaxStepsPerFrame):
//      every component's FixedUpdate, one world step with its contact and trigger messages,
//      then the timed sequences waiting for a physics step.
//   3. Per frame: every active component's Update (Start first, once).
//   4. Timed sequences whose wait is over, delayed calls that are due, then tweens and
//      animators (each on game or real time) with their callbacks and animation events.
//   5. Destruction requested during the frame, then scene loads and unloads that are due.
//   6. Drawing (no system draws headless).
void Runtime::Frame() {
    const double now = clock_.RealSeconds();
    const double realDelta = std::max(0.0, now - lastRealSeconds_);
    lastRealSeconds_ = now;
    const double gameDelta = std::min(realDelta, TimeState::kMaxFrameTime) * time_.timeScale;
    time_.frameCount += 1;
    time_.realTime += realDelta;
    time_.unscaledDeltaTime = realDelta;
    time_.gameTime += gameDelta;
    time_.deltaTime = gameDelta;

    for (auto& s : systems_) s->DeliverInput();

    accumulator_ += gameDelta;
    RunFixedSteps();

    RunPendingStarts();
    RunUpdates();

    scheduler_.AfterFrame();
    for (auto& s : systems_) s->Advance(gameDelta, realDelta);

    CarryOutDestruction();
    scenes_.Progress();

    for (auto& s : systems_) s->Draw();
}

template <class F>
void Runtime::ForEachLiveComponent(F&& f) {
    // Components added meanwhile wait for the next pass; removed ones leave a null slot.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->isActiveAndEnabled()) f(c);
    }
}

void Runtime::RunPendingStarts() {
    // Components added meanwhile wait for the next pass, as in every pass below.
    starts_.ForEach(nextOrder_, [this](Component* c) {
        if (!c->enabled) return;
        c->started_ = true;
        starts_.Remove(c);
        c->Start();
    });
}

void Runtime::RunFixedSteps() {
    constexpr double kEpsilon = 1e-9;
    int steps = 0;
    while (accumulator_ + kEpsilon >= TimeState::kFixedDeltaTime &&
           steps < TimeState::kMaxStepsPerFrame) {
        RunPendingStarts();
        time_.inFixedStep = true;
        const double frameDelta = time_.deltaTime;
        time_.deltaTime = TimeState::kFixedDeltaTime;
        fixed_.ForEach(nextOrder_, [](Component* c) {
            if (c->enabled) c->FixedUpdate();
        });
        for (auto& s : systems_) s->StepPhysics(TimeState::kFixedDeltaTime);
        time_.physicsSteps += 1;
        time_.deltaTime = frameDelta;
        time_.inFixedStep = false;
        scheduler_.AfterPhysicsStep();
        accumulator_ -= TimeState::kFixedDeltaTime;
        ++steps;
    }
    // A stall must not snowball: what the step cap left over is dropped.
    if (steps == TimeState::kMaxStepsPerFrame)
        accumulator_ = std::min(accumulator_, TimeState::kFixedDeltaTime);
    if (accumulator_ < 0) accumulator_ = 0;
}

void Runtime::RunUpdates() {
    updates_.ForEach(nextOrder_, [](Component* c) {
        if (c->enabled) c->Update();
    });
}

void Runtime::Track(Component* component) {
    MarkStructureChanged();
    component->slot_ = components_.size();
    component->order_ = nextOrder_++;
    components_.push_back(component);
    for (auto& [type, list] : byType_)
        if (list.Matches(component)) list.members.push_back(component);
}

void Runtime::Untrack(Component* component) {
    MarkStructureChanged();
    Leave(component);
    if (component->slot_ < components_.size() && components_[component->slot_] == component) {
        components_[component->slot_] = nullptr;
        ++freeSlots_;
        for (auto& [type, list] : byType_)
            if (list.Matches(component)) std::erase(list.members, component);
    }
}

bool Runtime::TypeList::Matches(Component* c) {
    auto [it, made] = byClass.try_emplace(&typeid(*c), false);
    if (made) it->second = matches(c);
    return it->second;
}

const std::vector<Component*>& Runtime::ComponentsMatching(std::type_index type,
                                                           bool (*matches)(Component*)) const {
    auto [it, made] = byType_.try_emplace(type);
    TypeList& list = it->second;
    if (made) {
        list.matches = matches;
        for (Component* c : components_)
            if (c && list.Matches(c)) list.members.push_back(c);
    }
    return list.members;
}

void Runtime::Enter(Component* component) {
    if (!component->started_) starts_.Insert(component);
    if (!(component->idle_ & kFixedPhase)) fixed_.Insert(component);
    if (!(component->idle_ & kUpdatePhase)) updates_.Insert(component);
}

void Runtime::Leave(Component* component) {
    starts_.Remove(component);
    fixed_.Remove(component);
    updates_.Remove(component);
}

void Runtime::Idle(Component* component, uint8_t phase) {
    component->idle_ |= phase;
    if (phase == kFixedPhase) fixed_.Remove(component);
    if (phase == kUpdatePhase) updates_.Remove(component);
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    Scene* scene = parent ? &parent->scene() : scenes_.activeScene();
    if (!scene) scene = &scenes_.CreateScene("Untitled");
    return scene->CreateObject(std::move(name), parent);
}

GameObject* Runtime::Instantiate(const std::string& prefab, GameObject* parent,
                                 const Json& overrides) {
    Scene* scene = parent ? &parent->scene() : scenes_.activeScene();
    if (!scene) scene = &scenes_.CreateScene("Untitled");
    Json entry = overrides.is_object() ? overrides : Json::object();
    entry["prefab"] = prefab;
    // Build detached from the live scene, so a failure leaves nothing half made behind.
    Scene staging(*this, scene->name());
    GameObject* built = nullptr;
    try {
        built =
            SceneLoader(resources_).BuildObject(entry, "prefab '" + prefab + "'", staging, nullptr);
    } catch (const std::exception& e) {
        spdlog::error("Instantiate refused: {}", e.what());
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = staging.DetachRoot(built);
    std::vector<GameObject*> subtree;
    owned->CollectSubtree(subtree);
    for (GameObject* o : subtree) o->scene_ = scene;
    if (parent) {
        parent->AddChild(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    built->RefreshActive(parent ? parent->activeInHierarchy() : true);
    // Make the subtree live the way a scene load does: creation first, then activation.
    for (GameObject* o : subtree) o->SetLive();
    for (GameObject* o : subtree)
        if (o->activeInHierarchy_) o->RunAwake();
    for (GameObject* o : subtree) {
        if (!o->activeInHierarchy_) continue;
        for (auto& c : o->components_)
            if (c->enabled && c->awoken_ && !c->enabledCalled_) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
    }
    return built;
}

void Runtime::Destroy(GameObject* object, double delay) {
    if (!object || object->destroyRequested_) return;
    if (delay > 0) {
        // The object may go with its scene first: the call is tied to a component of its own
        // or, when it has none, checked against the scene's objects when it falls due.
        auto* anchor = object->AddComponent<Component>();
        anchor->Invoke("Destroy", delay, [this, object] { Destroy(object); });
        return;
    }
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    pendingDestroy_.push_back(object);
}

void Runtime::CarryOutDestruction() {
    // Destroying may request more (a component destroying another in OnDestroy).
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* o : batch) DestroyNow(o);
    }
    if (freeSlots_ > 64 && freeSlots_ * 2 > components_.size()) {
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
        freeSlots_ = 0;
    }
}

void Runtime::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    for (GameObject* o : subtree) o->dying_ = true;
    if (object->live_) object->RefreshActive(false);
    for (GameObject* o : subtree) {
        for (auto& s : systems_) s->OnObjectDestroyed(*o);
        for (auto& c : o->components_) {
            scheduler_.StopSequences(c.get());
            scheduler_.CancelInvoke(c.get(), {});
            if (c->awoken_) c->OnDestroy();
        }
    }
    std::erase_if(pendingDestroy_, [&](GameObject* p) {
        return std::find(subtree.begin(), subtree.end(), p) != subtree.end();
    });
    if (object->parent_) {
        object->parent_->DetachChild(object);
    } else {
        object->scene_->DetachRoot(object);
    }
}

GameObject* Runtime::Find(std::string_view name) const {
    for (const auto& scene : scenes_.loaded()) {
        std::vector<GameObject*> all;
        for (auto& root : scene->roots()) root->CollectSubtree(all);
        for (GameObject* o : all)
            if (o->name == name && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

std::vector<GameObject*> Runtime::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& scene : scenes_.loaded()) {
        std::vector<GameObject*> all;
        for (auto& root : scene->roots()) root->CollectSubtree(all);
        for (GameObject* o : all)
            if (o->tag == tag && o->activeInHierarchy()) out.push_back(o);
    }
    return out;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

void Runtime::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    ForEachLiveComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

}  // namespace wr
