#pragma once

#include <string>
#include <vector>

namespace wr {

class SceneManager;

/// What the tale check found: a problem for each tale the player could open onto missing
/// levels (and for tale 1, where the game begins), and one line naming the tales that stay
/// "Coming soon" because their levels are not there yet.
struct TaleContentFindings {
    std::vector<std::string> problems;
    /// "tales 2-5: coming soon (no levels yet)"; empty when every tale has its levels.
    std::string comingSoon;
};

/// Checks each tale's levels against the rule of TaleContent, on the scenes `scenes` can build.
TaleContentFindings CheckTaleContent(const SceneManager& scenes);

}  // namespace wr
