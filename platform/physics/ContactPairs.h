#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wr {

class Collider;
class Component;
class ContactRecorder;

/// The pairs of colliders that touch (trigger overlaps included) as of the last physics step,
/// and the enter and exit messages that tell their objects. ContactRecorder writes down what
/// Box2D reports during the step; this class acts on it after the step, when game code may
/// run, and keeps the pairs between steps. Owned by PhysicsWorld; main thread only.
///
/// The messages of a step go out in the order PhysicsWorld documents for its step. An exit
/// goes only to a side that heard the enter. Handlers may switch colliders
/// off or on, add and destroy them: every collider is looked up again, by serial, before each
/// message.
class ContactPairs {
  public:
    /// The world's registered colliders by serial; it must outlive this object.
    using ColliderIndex = std::unordered_map<uint64_t, Collider*>;

    explicit ContactPairs(const ColliderIndex& colliders);
    ContactPairs(const ContactPairs&) = delete;
    ContactPairs& operator=(const ContactPairs&) = delete;

    /// Takes what `recorder` noted during the step, updates the pairs and sends the step's
    /// messages.
    void DeliverStepMessages(ContactRecorder& recorder);
    /// Removes every pair one of `colliders` is in; with `deliver`, sends the exits to the
    /// sides that had the enter (a collider leaving the simulation), else forgets them
    /// silently (teardown).
    void EndPairsOf(const std::vector<Collider*>& colliders, bool deliver);

    /// The two touched at the end of the last step. A collider not registered in the world
    /// (left the simulation, or another world's) touches nothing.
    bool IsTouching(const Collider& a, const Collider& b) const;
    /// The colliders touching `collider`, oldest first.
    std::vector<Collider*> TouchingColliders(const Collider& collider) const;

  private:
    using PairKey = std::pair<uint64_t, uint64_t>;  ///< collider serials, low first
    struct PairState {
        bool trigger = false;
        bool lowEntered = false;   ///< the low collider's object got the enter message
        bool highEntered = false;  ///< the high collider's object got it
    };
    using Pair = std::pair<PairKey, PairState>;
    /// One of the Component handlers: OnContactEnter, OnContactExit, OnTriggerEnter, OnTriggerExit.
    using Message = void (Component::*)(Collider& mine, Collider& other);

    /// Sends the exits of pairs already removed, in the order given.
    void SendExits(const std::vector<Pair>& ended);
    void SendEnters(const std::vector<PairKey>& begun);
    /// `message` to the enabled components of `mine`'s object.
    static void Send(Collider& mine, Collider& other, Message message);
    /// nullptr when no longer registered (or never was).
    Collider* ColliderBySerial(uint64_t serial) const;
    /// The collider is the one registered under its serial.
    bool IsRegistered(const Collider& collider) const;
    static PairKey KeyOf(const Collider& a, const Collider& b);

    const ColliderIndex& colliders_;
    std::map<PairKey, PairState> touching_;
};

}  // namespace wr
