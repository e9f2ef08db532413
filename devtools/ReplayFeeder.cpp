/*
 * Keeps the taps in one list with a cursor, next_, between those handled and those waiting.
 * DeliverDue moves it forward as steps pass, pushing each due tap as a world position.
 */
#include "devtools/ReplayFeeder.h"

#include "devtools/LevelInspector.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"

namespace wr {

void ReplayFeeder::Set(std::vector<ReplayTap> taps) {
    // Handled taps stay in the list, so the indexes in warnings keep counting from the last Clear.
    taps_.resize(next_);
    for (ReplayTap& tap : taps) taps_.push_back(std::move(tap));
}

void ReplayFeeder::Clear() {
    taps_.clear();
    next_ = 0;
    warnings_.clear();
}

void ReplayFeeder::DeliverDue(InputSystem& input, const Scene* level, long long stepsSinceLoad) {
    while (next_ < taps_.size() && taps_[next_].step <= stepsSinceLoad) {
        const ReplayTap& tap = taps_[next_];
        // The cursor moves before the lookup, so a tap without an active object is not tried
        // again.
        const size_t index = next_++;
        if (tap.at) {
            input.PushWorldTap(*tap.at);
            continue;
        }
        GameObject* object = level ? LevelInspector::FindObject(*level, tap.object) : nullptr;
        if (!object || !object->activeInHierarchy()) {
            warnings_.push_back("tap " + std::to_string(index) + " at step " +
                                std::to_string(tap.step) + ": no active object '" + tap.object +
                                "' in the level; not delivered");
            continue;
        }
        input.PushWorldTap(object->WorldPosition());
    }
}

}  // namespace wr
