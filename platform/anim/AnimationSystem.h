#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace wr {

class AnimController;
class Animator;
class Resources;

/// Advances every animator of one runtime in phase 4 of the frame, each on game time or real
/// time as its data says, and holds the controllers read for it (each file built once).
///
///     runtime.AddSystem<AnimationSystem>();
///
/// Animators register themselves at creation; add the system before objects with animators
/// are created.
class AnimationSystem : public RuntimeSystem {
  public:
    AnimationSystem() = default;
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// Updates each registered animator that is enabled on an active object. Animators created
    /// by events during this pass first move in the next frame.
    void Advance(double gameDelta, double realDelta) override;

    /// The controller `name` (assets/anim/NAME.json) built once for this runtime; nullptr when
    /// it is missing or invalid, logged once per name.
    std::shared_ptr<const AnimController> Controller(Resources& resources, const std::string& name);

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    size_t animatorCount() const { return animators_.size() - holes_; }

  private:
    void Compact();

    std::vector<Animator*> animators_;  ///< registration order; null where one left
    size_t holes_ = 0;
    int passes_ = 0;  ///< Advance calls under way; slots are compacted only outside them
    std::map<std::string, std::shared_ptr<const AnimController>> controllers_;  ///< null: broken
};

}  // namespace wr
