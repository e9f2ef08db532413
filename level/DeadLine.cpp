/*
 * Sets only the sprite's alpha to zero, leaving the object active so its trigger can still work.
 */
#include "level/DeadLine.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {

void DeadLine::Awake() {
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) sprite->color.a = 0;
}

}  // namespace wr
