#pragma once

#include "platform/core/Math.h"

namespace wr {

enum class PointerPhase { Down, Move, Up };

/// A mouse or touch event in screen pixels (origin top left, y down). The mouse is pointer 0,
/// touches have ids of their own.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vec2 position;
};

/// The keys the game reacts to; every other key arrives as Other.
enum class Key { Escape, R, F11, Enter, Other };

/// A key press (repeats of a held key are not sent).
struct KeyEvent {
    Key key = Key::Other;
    bool alt = false;
};

}  // namespace wr
