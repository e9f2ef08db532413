/*
 * Keeps components sorted by order_, using a bit in each one's phases_ to tell membership without
 * a search.
 */
#include "platform/core/PhaseList.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace wr {

// With orders 2, 5 and 9, After(5) is 2, so Remove erases index 1.
size_t PhaseList::After(uint64_t order) const {
    return static_cast<size_t>(
        std::upper_bound(items_.begin(), items_.end(), order,
                         [](uint64_t o, const Component* c) { return o < c->order_; }) -
        items_.begin());
}

void PhaseList::Insert(Component* c) {
    if (c->phases_ & bit_) return;
    c->phases_ |= bit_;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(After(c->order_)), c);
    ++version_;
}

void PhaseList::Remove(Component* c) {
    if (!(c->phases_ & bit_)) return;
    c->phases_ &= static_cast<uint8_t>(~bit_);
    // Orders are unique, so c is the last member not created after it.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(After(c->order_) - 1));
    // Tells a running ForEach that its index may be stale.
    ++version_;
}

}  // namespace wr
