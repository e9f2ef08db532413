#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/PhaseList.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"

namespace wr {

class Component;
class GameObject;
class Resources;
class Store;

/// Game time and real time of the current frame.
struct TimeState {
    static constexpr double kFixedDeltaTime = 0.02;   ///< seconds of game time per physics step
    static constexpr double kMaxFrameTime = 1.0 / 3;  ///< longest frame that game time follows
    static constexpr int kMaxStepsPerFrame = 17;      ///< covers kMaxFrameTime at time scale 1

    double gameTime = 0;           ///< seconds, scaled
    double realTime = 0;           ///< seconds, never scaled
    double deltaTime = 0;          ///< game seconds of this frame (the fixed step inside one)
    double unscaledDeltaTime = 0;  ///< real seconds of this frame
    float timeScale = 1;
    long long frameCount = 0;
    long long physicsSteps = 0;  ///< physics steps completed since start
    bool inFixedStep = false;
};

/// What the device reports about itself.
struct DeviceInfo {
    std::string platform = "Linux";  ///< "Android", "IPhonePlayer", "Linux", ...
    int screenWidth = 1280;
    int screenHeight = 720;
    float dpi = 96;
    std::string language = "en";  ///< from the desktop's locale
};

/// An engine service stepped by the runtime at fixed points of the frame (physics, tweens,
/// animators, input, drawing). Added with Runtime::AddSystem and owned by the runtime.
class RuntimeSystem {
  public:
    virtual ~RuntimeSystem() = default;
    /// Phase 1: deliver this frame's input.
    virtual void DeliverInput() {}
    /// Phase 2, once per physics step after the components' FixedUpdate: step the world and
    /// deliver its contact messages.
    virtual void StepPhysics(double /*dt*/) {}
    /// Phase 4, after timed sequences and delayed calls: tweens and animators.
    virtual void Advance(double /*gameDelta*/, double /*realDelta*/) {}
    /// Phase 6.
    virtual void Draw() {}
    /// An object is about to be destroyed (its components are still there).
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

struct RuntimeOptions {
    uint64_t seed = 1;
    bool headless = true;
};

/// One game instance: its clocks, objects, scenes, store, random source and engine systems.
/// Several may run at once, one per thread; Runtime::Current() is this thread's.
class Runtime {
  public:
    Runtime(Clock& clock, Store& store, Resources& resources, RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime of this thread (the one constructed last on it and still alive).
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    /// Runs one frame (see Runtime.cpp for the order).
    void Frame();

    const TimeState& time() const { return time_; }
    void SetTimeScale(float scale);
    float timeScale() const { return time_.timeScale; }
    int targetFrameRate = 60;
    /// The quality level index the developer's display panel chose (0 the lowest).
    int qualityLevel = 0;

    Clock& clock() const { return clock_; }
    Store& store() const { return store_; }
    Resources& resources() const { return resources_; }
    Random& random() { return random_; }
    /// A seed for an effect's own generator (particles): a new one on every call, in the same
    /// sequence in every game. Effects never draw from random(), so their looks cannot change
    /// how a game plays; a game of its own, so two games on one thread do not share it.
    uint32_t NextEffectSeed();
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    DeviceInfo& device() { return device_; }
    const RuntimeOptions& options() const { return options_; }

    /// Creates an object in the active scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    /// Instantiates the prefab `name` (assets/prefabs/NAME.json) with `overrides`, under
    /// `parent` or as a root of the active scene. nullptr (logged) when it cannot be built.
    GameObject* Instantiate(const std::string& prefab, GameObject* parent = nullptr,
                            const Json& overrides = Json::object());
    /// Destroys the object and its children at the end of this frame, or after `delay`
    /// seconds of game time.
    void Destroy(GameObject* object, double delay = 0);

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    /// Every component of type T on active objects of every loaded scene, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : ComponentsOf<T>())
            if (includeInactive || c->isActiveAndEnabled()) out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : ComponentsOf<T>())
            if (includeInactive || c->isActiveAndEnabled()) return dynamic_cast<T*>(c);
        return nullptr;
    }

    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    /// The app was paused or resumed (window hidden, minimised, restored).
    void SetApplicationPaused(bool paused);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    size_t componentCount() const { return components_.size() - freeSlots_; }
    /// Counts the changes to which components exist and to which object is whose child (a
    /// component tracked or untracked, a child added or taken away): what a search across
    /// objects found stays true while it stays the same.
    uint64_t structureVersion() const { return structureVersion_; }

    /// The phase-list bits (Component::phases_ and idle_).
    static constexpr uint8_t kStartPhase = 1;
    static constexpr uint8_t kFixedPhase = 2;
    static constexpr uint8_t kUpdatePhase = 4;
    /// `component` has no work in `phase` (its Update or FixedUpdate is the base one): it is
    /// not called there again.
    void Idle(Component* component, uint8_t phase);
    /// Components the runtime calls in the physics step and in the per-frame step (running
    /// ones with work there, enabled or not); for tests and benchmarks.
    size_t fixedStepComponents() const { return fixed_.size(); }
    size_t frameStepComponents() const { return updates_.size(); }

  private:
    /// Every tracked component that is a T, live or not, in creation order.
    template <class T>
    const std::vector<Component*>& ComponentsOf() const {
        return ComponentsMatching(typeid(T),
                                  [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    }
    const std::vector<Component*>& ComponentsMatching(std::type_index type,
                                                      bool (*matches)(Component*)) const;

    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    void Track(Component* component);
    void Untrack(Component* component);
    void MarkStructureChanged() { ++structureVersion_; }
    /// The component's object has started or stopped running (live and active in the
    /// hierarchy): it joins or leaves the phase lists.
    void Enter(Component* component);
    void Leave(Component* component);
    void RunPendingStarts();
    void RunFixedSteps();
    void RunUpdates();
    void CarryOutDestruction();
    void DestroyNow(GameObject* object);
    template <class F>
    void ForEachLiveComponent(F&& f);

    Clock& clock_;
    Store& store_;
    Resources& resources_;
    RuntimeOptions options_;
    TimeState time_;
    Random random_;
    uint32_t effectSeed_ = 0x9E3779B9u;  ///< the last effect seed handed out
    Scheduler scheduler_;
    SceneManager scenes_;
    DeviceInfo device_;
    std::vector<std::unique_ptr<RuntimeSystem>> systems_;
    std::vector<Component*> components_;  ///< creation order; null where one was removed
    /// The tracked components of one type (a class and those derived from it), in creation
    /// order, and the test for a member.
    struct TypeList {
        bool (*matches)(Component*) = nullptr;
        std::vector<Component*> members;
        /// The test's answer for each class of component met so far: every component of a
        /// class gets the same one, and a dynamic_cast that misses costs string comparisons.
        std::unordered_map<const std::type_info*, bool> byClass;
        /// `c` is a member: the test, run once per class of component.
        bool Matches(Component* c);
    };
    /// The lists asked for so far, each made by one sweep of every component and kept up to
    /// date as components are tracked and untracked, so a search by type costs its members.
    mutable std::unordered_map<std::type_index, TypeList> byType_;
    size_t freeSlots_ = 0;
    uint64_t nextOrder_ = 1;  ///< the creation order of the next component tracked
    uint64_t structureVersion_ = 0;
    PhaseList starts_{kStartPhase};    ///< running, not started yet
    PhaseList fixed_{kFixedPhase};     ///< running, with a FixedUpdate
    PhaseList updates_{kUpdatePhase};  ///< running, with an Update
    std::vector<GameObject*> pendingDestroy_;
    double accumulator_ = 0;
    double lastRealSeconds_ = 0;
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace wr
