#pragma once

#include <cstdint>

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Sequence.h"

namespace wr {

class GameObject;
class Runtime;
class Collider;
struct ComponentTypeInfo;
struct OperationArg;

/// Behaviour attached to a GameObject. The runtime calls the hooks below; see Runtime.cpp for
/// the order within a frame.
///
/// Lifecycle: Awake once at creation (for an object inactive at load, when it first becomes
/// active); OnEnable/OnDisable on every switch on/off (OnEnable also right after Awake when
/// active); Start once before the first Update, only while active; Update every frame and
/// FixedUpdate every physics step while active; OnDestroy when the object is destroyed or its
/// scene unloaded (only for components that were awoken).
class Component {
  public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    /// These two tell the runtime, when they are not overridden, that the component has no
    /// work in their phase, so it is not called there again.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void OnDestroy() {}

    /// Physics messages, delivered after the step that caused them. `mine` is this object's
    /// collider, `other` the one it met.
    virtual void OnContactEnter(Collider& /*mine*/, Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*mine*/, Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*mine*/, Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*mine*/, Collider& /*other*/) {}
    /// A tap (pointer down) on one of this object's colliders.
    virtual void OnTap() {}
    /// The app was paused (hidden, minimised) or resumed.
    virtual void OnApplicationPause(bool /*paused*/) {}

    GameObject& gameObject() const { return *object_; }
    Runtime& runtime() const;
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool enabled = true;

    /// Starts a timed sequence owned by this component; refused (logged) on an inactive object.
    void StartSequence(Sequence sequence);
    /// Stops every timed sequence this component started.
    void StopAllSequences();

    /// Calls this component's operation `name` (as registered with its type) after `delay`
    /// seconds of game time. Delayed calls survive deactivation and end with the object.
    void Invoke(const std::string& name, double delay);
    /// Calls `fn` after `delay` seconds of game time, under `name` for CancelInvoke.
    void Invoke(const std::string& name, double delay, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    /// Calls the registered operation `name` on this component; false when it has none.
    bool CallOperation(std::string_view name, const OperationArg& arg);

    const ComponentTypeInfo* typeInfo() const { return typeInfo_; }

    /// A number no other component in the process has had: unlike the address, which a new
    /// component may reuse, it tells a reloaded level's component from the one it replaced.
    uint64_t serial() const { return serial_; }

  private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneLoader;
    friend class Scene;
    friend class PhaseList;
    GameObject* object_ = nullptr;
    const ComponentTypeInfo* typeInfo_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    size_t slot_ = 0;     ///< index in the runtime's component list
    uint64_t order_ = 0;  ///< creation order in its runtime, from 1
    uint8_t phases_ = 0;  ///< the runtime's phase lists it is in (PhaseList bits)
    uint8_t idle_ = 0;    ///< the phases it has turned out to have no work in (same bits)
    uint64_t serial_;
};

}  // namespace wr
