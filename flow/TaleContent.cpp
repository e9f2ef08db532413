/*
 * Decides whether a tale can be played by building each expected level's scene name and asking the
 * scene manager for it. IsOpen rests on LevelsPresent, which rests on MissingLevels and
 * LevelCount.
 */
#include "flow/TaleContent.h"

#include "flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "progress/Progress.h"

namespace wr {

namespace {
constexpr int kLevelsOfFirstTale = 15;
constexpr int kLevelsOfLaterTales = 30;
}  // namespace

int TaleContent::LevelCount(int tale) {
    if (tale == 1) return kLevelsOfFirstTale;
    return tale >= 2 && tale <= kTales ? kLevelsOfLaterTales : 0;
}

std::vector<std::string> TaleContent::MissingLevels(const SceneManager& scenes, int tale) {
    std::vector<std::string> missing;
    for (int level = 1; level <= LevelCount(tale); ++level) {
        std::string name = GameManager::LevelSceneName(tale, level);
        if (!scenes.Exists(name)) missing.push_back(std::move(name));
    }
    return missing;
}

bool TaleContent::LevelsPresent(const SceneManager& scenes, int tale) {
    // The count test matters for a tale such as 0 or 6: its loop never runs, so its empty missing
    // list would otherwise pass as complete.
    return LevelCount(tale) > 0 && MissingLevels(scenes, tale).empty();
}

bool TaleContent::IsOpen(const SceneManager& scenes, int tale, int stars, int starsNeeded) {
    if (!LevelsPresent(scenes, tale)) return false;
    return stars >= starsNeeded || Progress::GetTale(tale);
}

}  // namespace wr
