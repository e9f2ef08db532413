#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class Animator;

/// The level's optional collectable: a hero ("Junior" or "Jenny") passing through its trigger
/// collects it and earns the cookie star. It vanishes, and its path mover stops, at the first
/// physics step after the hero settles on the goal.
///
/// Animation "state": 1 collected, -1 vanish.
class Cookie : public Component {
  public:
    Animator* animator = nullptr;
    /// One picture per tale, tale 1 first (sprite names as SpriteRenderer::sprite).
    std::vector<std::string> cookies;
    bool collected = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& mine, Collider& other) override;

  private:
    void StopMover();
};

}  // namespace wr
