/*
 * Steps its own animator by the fixed time step and spawns a prefab when AddAttachementOnScene is
 * called. An object without an Animator can still spawn.
 */
#include "level/Attachment.h"

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

void Attachment::Awake() {
    animator_ = gameObject().GetComponent<Animator>();
    // Switched off so the frame's animation pass does not advance it a second time on top of
    // FixedUpdate.
    if (animator_) animator_->enabled = false;
}

void Attachment::FixedUpdate() {
    if (animator_) animator_->Advance(TimeState::kFixedDeltaTime);
}

void Attachment::AddAttachementOnScene() {
    if (attachement.empty()) {
        spdlog::error("'{}': Attachment has nothing to spawn (attachement)", gameObject().Path());
        return;
    }
    const Vec2 at = gameObject().local.position;
    runtime().Instantiate(attachement, nullptr, Json{{"position", {at.x, at.y}}});
}

}  // namespace wr
