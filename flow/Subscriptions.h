#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Event.h"

namespace wr {

/// The handlers one object added to events that others own. The engine's Event cannot remove a
/// single callback, so each handler first checks a token that dies with this object: destroying
/// the owner is what unsubscribes it, and an event that outlives the owner calls nothing of it.
/// Not copyable (a copy would share the token).
class Subscriptions {
  public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    /// Adds `handler` to `event` for as long as this object lives.
    void To(Event& event, std::function<void()> handler) {
        event.Add([life = std::weak_ptr<const char>(life_), handler = std::move(handler)] {
            if (!life.expired()) handler();
        });
    }

  private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>();
};

}  // namespace wr
