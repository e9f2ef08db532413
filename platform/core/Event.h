#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace wr {

/// A list of callbacks fired without arguments, wired in code or with the scene.
class Event {
  public:
    void Add(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
    void Clear() { callbacks_.clear(); }
    bool Empty() const { return callbacks_.empty(); }
    size_t Size() const { return callbacks_.size(); }

    /// Fires every callback in the order added. A callback may add to or clear the list; the
    /// firing uses the list as it was when it started.
    void Fire() const {
        const auto snapshot = callbacks_;
        for (const auto& callback : snapshot) callback();
    }

  private:
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace wr
