/*
 * Gathers the groups from an object up through its parents, then decides from that nearest-first
 * list whether interaction is allowed.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace wr {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    std::vector<const CanvasGroup*> groups;
    CollectAbove(object, groups);
    return AllowsInteraction(groups);
}

bool CanvasGroup::AllowsInteraction(std::span<const CanvasGroup* const> groups) {
    for (const CanvasGroup* group : groups) {
        // A disabled group is skipped whole, its ignoreParentGroups included; a locked one refuses
        // before it could cut off the groups above.
        if (!group->enabled) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

void CanvasGroup::CollectAbove(const GameObject& object, std::vector<const CanvasGroup*>& out) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) out.push_back(group);
}

}  // namespace wr
