#pragma once

#include <cstdint>
#include <vector>

namespace wr {

class CanvasGroup;
class GameObject;

/// The canvas groups on one object and above it, nearest first, kept for the checks a widget
/// makes every frame: they are looked up again only when the runtime's structure changed
/// (Runtime::structureVersion), while their flags are read afresh at every check. One per
/// widget; main thread of its runtime only.
class CanvasGroupChain {
  public:
    /// What CanvasGroup::AllowsInteraction(object) answers now. `object` is the same one at
    /// every call.
    bool AllowsInteraction(const GameObject& object);

  private:
    std::vector<const CanvasGroup*> groups_;
    uint64_t version_ = UINT64_MAX;  ///< the structure version groups_ was found at
};

}  // namespace wr
