/*
 * Connects a component to its runtime, which it reaches through the object it sits on. Sequences
 * and delayed calls go to the runtime's scheduler with the component as their owner, and
 * operations are found by name in the type information. The scheduling calls therefore need
 * object_ to be set first.
 */
#include "platform/core/Component.h"

#include <atomic>

#include <spdlog/spdlog.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

Component::Component() {
    static std::atomic<uint64_t> next{0};
    // fetch_add returns the old value, so the first serial is 1. Relaxed order is enough, as only
    // the uniqueness of the number matters.
    serial_ = next.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Component::Update() {
    // An override that calls this base version reports itself idle as well.
    runtime().Idle(this, Runtime::kUpdatePhase);
}

void Component::FixedUpdate() {
    runtime().Idle(this, Runtime::kFixedPhase);
}

Runtime& Component::runtime() const {
    return object_->runtime();
}

bool Component::isActiveAndEnabled() const {
    // object_ is tested before it is used, so a component without an object counts as inactive.
    return enabled && object_ && object_->live_ && object_->activeInHierarchy();
}

void Component::StartSequence(Sequence sequence) {
    if (!isActiveAndEnabled()) {
        spdlog::warn("timed sequence refused: '{}' is not active", object_ ? object_->Path() : "?");
        return;
    }
    runtime().scheduler().Start(this, std::move(sequence));
}

void Component::StopAllSequences() {
    runtime().scheduler().StopSequences(this);
}

void Component::Invoke(const std::string& name, double delay) {
    if (!typeInfo_ || !typeInfo_->FindOperation(name)) {
        spdlog::error("Invoke: '{}' has no operation '{}'", object_->Path(), name);
        return;
    }
    // The lambda holds a bare `this`, so the call must not outlive the component.
    Invoke(name, delay, [this, name] { CallOperation(name, OperationArg::None()); });
}

void Component::Invoke(const std::string& name, double delay, std::function<void()> fn) {
    runtime().scheduler().Invoke(this, name, delay, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    runtime().scheduler().CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    runtime().scheduler().CancelInvoke(this, {});
}

bool Component::IsInvoking(const std::string& name) const {
    return object_->runtime().scheduler().IsInvoking(this, name);
}

bool Component::CallOperation(std::string_view name, const OperationArg& arg) {
    if (!typeInfo_) return false;
    const Operation* op = typeInfo_->FindOperation(name);
    if (!op) return false;
    (*op)(*this, arg);
    return true;
}

}  // namespace wr
