#pragma once

#include <cstdint>

namespace wr {

/// Colour that pairs floor buttons with their doors. Scene data names it "Red", "Blue" or
/// "Green" (or gives the number).
enum class BColor : int32_t { Red = 0, Blue = 1, Green = 2 };

}  // namespace wr
