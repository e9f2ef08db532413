#pragma once

#include <string>

#include "platform/core/Runtime.h"

namespace wr {

/// The address the game was started with (a "wobbleroot:" deep link handed over by the
/// desktop), "" when none. A runtime system, found with `runtime.GetSystem<LaunchLink>()`.
class LaunchLink : public RuntimeSystem {
  public:
    explicit LaunchLink(std::string address) : address(std::move(address)) {}
    const std::string address;
};

}  // namespace wr
