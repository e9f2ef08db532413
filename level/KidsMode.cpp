/*
 * Switches its own object off as soon as it is created.
 */
#include "level/KidsMode.h"

#include "platform/core/GameObject.h"

namespace wr {

void KidsMode::Awake() {
    gameObject().SetActive(false);
}

}  // namespace wr
