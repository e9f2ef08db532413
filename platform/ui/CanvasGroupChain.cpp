/*
 * Keeps the collected groups until the structure version moves; the object is not part of that
 * key, so a chain cannot be shared between widgets.
 */
#include "platform/ui/CanvasGroupChain.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasGroup.h"

namespace wr {

bool CanvasGroupChain::AllowsInteraction(const GameObject& object) {
    const uint64_t version = object.runtime().structureVersion();
    if (version != version_) {
        version_ = version;
        groups_.clear();
        CanvasGroup::CollectAbove(object, groups_);
    }
    return CanvasGroup::AllowsInteraction(groups_);
}

}  // namespace wr
