#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

namespace wr {

/// Box2D's contact listener for PhysicsWorld. It only writes down which collider pairs began
/// and ended touching; the world acts on the list after the step, when Box2D is unlocked and
/// game code may change anything. Internal to platform/physics.
class ContactRecorder final : public b2ContactListener {
  public:
    /// A pair of colliders (by serial, low first) that began or stopped touching.
    struct Event {
        uint64_t low;
        uint64_t high;
        bool begin;
    };

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    /// The events recorded since the last call, in the order Box2D reported them.
    std::vector<Event> Take();
    bool empty() const { return events_.empty(); }

  private:
    void Record(b2Contact* contact, bool begin);
    std::vector<Event> events_;
};

}  // namespace wr
