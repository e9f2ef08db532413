#pragma once

#include <string>
#include <vector>

#include "devtools/LevelRunner.h"

namespace wr {

/// The rule that a level's hint cards are seen whole: at each of kWindows, every picture of a
/// tutorial overlay (Tutorial::sprites: the card and its arrow) lies inside the screen and
/// meets no part of the in-level HUD (the level label, the counters, the buttons).
///
/// The level is played inside the main scene with the HUD shown as a level start shows it, and
/// looked at once its opening animation has ended; the cards are placed through the level
/// camera, the HUD by the interface layout, both in screen pixels.
class HintCardCheck {
  public:
    struct Window {
        int width;
        int height;
    };
    /// The window sizes the cards must fit: wide, the older 4:3, and full HD.
    static constexpr Window kWindows[] = {{1280, 720}, {1024, 768}, {1920, 1080}};

    /// One line for each card that breaks the rule at a window size ("Level_1_2: at 1024x768
    /// the hint card 'Tutorial/text' meets the HUD's 'Canvas/gameMenu/Level'"); empty when
    /// every card keeps it, or when the level has none.
    static std::vector<std::string> Problems(LevelSource level, LevelRunOptions options);
};

}  // namespace wr
