/*
 * Moves the registered animators by one clock step per pass and caches controllers by name. Each
 * animator remembers its slot in the list, so leaving writes a null there instead of searching,
 * and the holes are squeezed out later, outside any pass. The list owns nothing: animators
 * unregister as they die, and the system clears their back pointers when it goes first.
 */
#include "platform/anim/AnimationSystem.h"

#include <spdlog/spdlog.h>

#include "platform/anim/AnimController.h"
#include "platform/anim/Animator.h"

namespace wr {

AnimationSystem::~AnimationSystem() {
    for (Animator* a : animators_) {
        if (!a) continue;
        a->registered_ = false;
        a->system_ = nullptr;
    }
}

void AnimationSystem::Register(Animator* animator) {
    if (animator->registered_) return;
    animator->registered_ = true;
    animator->systemSlot_ = animators_.size();
    animators_.push_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
    if (!animator->registered_) return;
    animator->registered_ = false;
    const size_t slot = animator->systemSlot_;
    if (slot < animators_.size() && animators_[slot] == animator) {
        animators_[slot] = nullptr;
        ++holes_;
    }
    if (passes_ == 0) Compact();
}

void AnimationSystem::Compact() {
    // Compacts from 32 holes on, once they fill half the list: 40 holes in 100 slots stay, 50 in
    // 100 go.
    if (holes_ < 32 || holes_ * 2 < animators_.size()) return;
    std::erase(animators_, nullptr);
    for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->systemSlot_ = i;
    holes_ = 0;
}

void AnimationSystem::Advance(double gameDelta, double realDelta) {
    ++passes_;
    // By index: events may register animators (appended, not visited now) or destroy them
    // (their slot turns null).
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->usesRealTime() ? realDelta : gameDelta);
    }
    --passes_;
    if (passes_ == 0) Compact();
}

std::shared_ptr<const AnimController> AnimationSystem::Controller(Resources& resources,
                                                                  const std::string& name) {
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    std::shared_ptr<const AnimController> built;
    try {
        built = AnimController::Load(resources, name);
    } catch (const std::exception& e) {
        spdlog::error("animation controller '{}' refused, its animators play nothing: {}", name,
                      e.what());
    }
    // A failed load is stored as null too, so later calls neither read the file nor log again.
    controllers_[name] = built;
    return built;
}

}  // namespace wr
