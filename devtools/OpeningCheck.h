#pragma once

#include <string>
#include <vector>

#include "devtools/LevelRunner.h"

namespace wr {

/// What a level does by itself while the player first looks at it.
struct OpeningResult {
    std::string level;
    /// Game seconds from the level's load to the moment its curtain is open: Universe's first
    /// frame (which starts the curtain's fade) plus the curtain's fade (Shutter::timeToHide).
    double curtainOpen = 0;
    /// Game seconds from the load to the first harm, -1 when none came within the watch.
    double harmAt = -1;
    /// The first harm in words ("Junior meets a spike"), empty when none came.
    std::string harm;

    bool kept() const { return harmAt < 0; }
    /// One line: the level and what happened, timed from the curtain's opening.
    std::string Describe() const;
};

/// The rule that no level asks for a move before the player can see it: played inside the
/// main scene with no tap at all, the level is not lost and no hero meets a spike or crosses
/// the dead line up to kGraceSeconds after its curtain is open.
///
/// The curtain closes over the menus before a level loads and opens from the level's first
/// frame (Universe::Start), fading out over the curtain's own timeToHide of real time; at
/// time scale 1 that is game time too, so the watch is timed on the game's clock from there.
class OpeningCheck {
  public:
    /// Seconds after the curtain is open that must pass quietly.
    static constexpr double kGraceSeconds = 3;

    /// Plays `level` with `options` (inside the main scene, whatever they say) and watches it
    /// up to kGraceSeconds after the curtain is open. A level that does not load is reported
    /// as harm ("does not load: ...").
    static OpeningResult Watch(LevelSource level, LevelRunOptions options);

    /// Watch, logged as one line; the line again when the rule is broken, else nothing.
    static std::vector<std::string> Problems(LevelSource level, LevelRunOptions options);
};

}  // namespace wr
