/*
 * Keeps the map of touching pairs and turns its changes into enter and exit messages.
 * DeliverStepMessages first brings the map up to date from the recorded events and then sends, so
 * a handler that asks IsTouching sees the step's outcome rather than half of it. EndPairsOf
 * removes pairs outside that path, for colliders that leave. Sending runs game code that can call
 * back into EndPairsOf, so the senders work from copied pairs or bare keys and look up map entries
 * and colliders again between messages.
 */
#include "platform/physics/ContactPairs.h"

#include <algorithm>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactRecorder.h"

namespace wr {

ContactPairs::ContactPairs(const ColliderIndex& colliders) : colliders_(colliders) {}

void ContactPairs::DeliverStepMessages(ContactRecorder& recorder) {
    if (recorder.empty()) return;
    // Take empties the recorder, so events caused by the handlers below wait for the next
    // delivery.
    std::vector<ContactRecorder::Event> events = recorder.Take();
    // A pair stands where its last event left it; the stable sort keeps each pair's events in
    // Box2D's order and puts the pairs in creation order.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return std::tie(a.low, a.high) < std::tie(b.low, b.high);
    });
    std::vector<Pair> exits;
    std::vector<PairKey> enters;
    for (size_t i = 0; i < events.size(); ++i) {
        const ContactRecorder::Event& e = events[i];
        // The last event of a pair decides. End then begin on a known pair changes nothing, and
        // begin then end on an unknown pair leaves no trace.
        if (i + 1 < events.size() && events[i + 1].low == e.low && events[i + 1].high == e.high)
            continue;
        const PairKey key{e.low, e.high};
        auto it = touching_.find(key);
        if (e.begin && it == touching_.end()) {
            Collider* low = ColliderBySerial(key.first);
            Collider* high = ColliderBySerial(key.second);
            if (!low || !high || !low->isSimulated() || !high->isSimulated()) continue;
            // The trigger kind is fixed here, so the exit matches the enter even if a collider's
            // setting changes in between.
            touching_.emplace(key, PairState{low->isTrigger() || high->isTrigger(), false, false});
            enters.push_back(key);
        } else if (!e.begin && it != touching_.end()) {
            exits.emplace_back(*it);
            touching_.erase(it);
        }
    }
    SendExits(exits);
    SendEnters(enters);
}

void ContactPairs::EndPairsOf(const std::vector<Collider*>& colliders, bool deliver) {
    if (touching_.empty() || colliders.empty()) return;
    const auto involved = [&colliders](const PairKey& key) {
        for (const Collider* c : colliders)
            if (key.first == c->serial() || key.second == c->serial()) return true;
        return false;
    };
    std::vector<Pair> ended;
    // Removal finishes before the first message, so a handler that ends further pairs cannot
    // disturb this iteration.
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (involved(it->first)) {
            ended.emplace_back(*it);
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    if (deliver) SendExits(ended);
}

void ContactPairs::SendExits(const std::vector<Pair>& ended) {
    for (const auto& [key, state] : ended) {
        const Message m = state.trigger ? &Component::OnTriggerExit : &Component::OnContactExit;
        Collider* low = ColliderBySerial(key.first);
        Collider* high = ColliderBySerial(key.second);
        if (low && high && state.lowEntered) Send(*low, *high, m);
        low = ColliderBySerial(key.first);
        high = ColliderBySerial(key.second);
        if (low && high && state.highEntered) Send(*high, *low, m);
    }
}

void ContactPairs::SendEnters(const std::vector<PairKey>& begun) {
    for (const PairKey& key : begun) {
        // An earlier handler may have switched one of them off: its pair is gone then, and each
        // side has heard exactly what it heard of the enter.
        auto it = touching_.find(key);
        if (it == touching_.end()) continue;
        Collider* low = ColliderBySerial(key.first);
        Collider* high = ColliderBySerial(key.second);
        if (!low || !high) continue;
        const Message m =
            it->second.trigger ? &Component::OnTriggerEnter : &Component::OnContactEnter;
        // Set before sending: if low's handler switches high off, EndPairsOf finds lowEntered true
        // and highEntered false, low gets the exit, and the search below finds the pair gone, so
        // high hears nothing.
        it->second.lowEntered = true;
        Send(*low, *high, m);
        it = touching_.find(key);
        if (it == touching_.end()) continue;
        low = ColliderBySerial(key.first);
        high = ColliderBySerial(key.second);
        if (!low || !high) continue;
        it->second.highEntered = true;
        Send(*high, *low, m);
    }
}

void ContactPairs::Send(Collider& mine, Collider& other, Message message) {
    GameObject& object = mine.gameObject();
    // A handler may add components to the object: re-read the list every time.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        // Tested right before the call, so a component switched off by an earlier handler is
        // passed over.
        if (!c->enabled) continue;
        (c->*message)(mine, other);
    }
}

bool ContactPairs::IsTouching(const Collider& a, const Collider& b) const {
    if (&a == &b || !IsRegistered(a) || !IsRegistered(b)) return false;
    return touching_.contains(KeyOf(a, b));
}

std::vector<Collider*> ContactPairs::TouchingColliders(const Collider& collider) const {
    std::vector<Collider*> out;
    if (!IsRegistered(collider)) return out;
    for (const auto& [key, state] : touching_) {
        // 0 stands for a pair that does not involve `collider`; RegisterCollider increments its
        // counter before assigning a serial.
        uint64_t other = 0;
        if (key.first == collider.serial()) other = key.second;
        if (key.second == collider.serial()) other = key.first;
        if (other == 0) continue;
        if (Collider* c = ColliderBySerial(other)) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return out;
}

Collider* ContactPairs::ColliderBySerial(uint64_t serial) const {
    auto it = colliders_.find(serial);
    return it == colliders_.end() ? nullptr : it->second;
}

bool ContactPairs::IsRegistered(const Collider& collider) const {
    // Comparing addresses matters because another world's collider can carry the same serial as
    // one registered here.
    return ColliderBySerial(collider.serial()) == &collider;
}

ContactPairs::PairKey ContactPairs::KeyOf(const Collider& a, const Collider& b) {
    const uint64_t sa = a.serial(), sb = b.serial();
    // Serials 7 and 3 give {3, 7} whichever way round they come.
    return sa < sb ? PairKey{sa, sb} : PairKey{sb, sa};
}

}  // namespace wr
