#pragma once

#include "platform/core/Component.h"

namespace wr {

/// Marks its body as deadly for heroes and bursting for monsters. No behaviour of its own.
class Spike : public Component {};

}  // namespace wr
