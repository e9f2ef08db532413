#pragma once

#include <cstdint>

namespace wr {

/// The three lists of sound effects of the SoundManager.
enum class SoundFXChannel : int32_t {
    First = 0,   ///< level sounds
    Second = 1,  ///< sounds that outlive a level scene
    Third = 2,   ///< interface sounds: never paused
};

}  // namespace wr
