#pragma once

#include <string>
#include <vector>

namespace wr {

class SceneManager;

/// Which tales can be played: a tale opens only once every one of its level scenes exists,
/// whatever the player's stars or candies. The tale screen, the end-of-tale sequence and the
/// content check all decide through here, so a tale whose levels are still to come reads
/// "Coming soon" and can never be opened onto missing levels.
class TaleContent {
  public:
    /// The number of tales.
    static constexpr int kTales = 5;

    /// How many levels tale `tale` holds: 15 in tale 1, 30 in tales 2..5, 0 outside 1..kTales.
    static int LevelCount(int tale);
    /// The level scenes of tale `tale` that `scenes` cannot build from anything, in level order.
    static std::vector<std::string> MissingLevels(const SceneManager& scenes, int tale);
    /// Every level scene of tale `tale` exists (false outside 1..kTales).
    static bool LevelsPresent(const SceneManager& scenes, int tale);
    /// Tale `tale` can be opened: its levels are all present, and the player's `stars` over all
    /// tales reach `starsNeeded` or it was unlocked with candies (tale 1 never is).
    static bool IsOpen(const SceneManager& scenes, int tale, int stars, int starsNeeded);
};

}  // namespace wr
