/*
 * Turns Box2D's contact callbacks into events of two collider serials and hands the list over in
 * one piece.
 */
#include "platform/physics/ContactRecorder.h"

#include <utility>

#include "platform/physics/Collider.h"

namespace wr {

void ContactRecorder::Record(b2Contact* contact, bool begin) {
    const auto* a =
        reinterpret_cast<const Collider*>(contact->GetFixtureA()->GetUserData().pointer);
    const auto* b =
        reinterpret_cast<const Collider*>(contact->GetFixtureB()->GetUserData().pointer);
    if (!a || !b) return;
    // Serials, not pointers, are kept: a collider may be gone before the events are read.
    const uint64_t sa = a->serial(), sb = b->serial();
    events_.push_back({sa < sb ? sa : sb, sa < sb ? sb : sa, begin});
}

std::vector<ContactRecorder::Event> ContactRecorder::Take() {
    std::vector<Event> out;
    out.swap(events_);
    return out;
}

}  // namespace wr
