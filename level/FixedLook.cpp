/*
 * Decides once, at creation, whether the look is shown; an object without a Rigidbody2D counts as
 * not static, so its look is hidden.
 */
#include "level/FixedLook.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

void FixedLook::Awake() {
    if (!look) return;
    const auto* body = gameObject().GetComponent<Rigidbody2D>();
    look->SetActive(body && body->bodyType() == BodyType::Static);
}

}  // namespace wr
