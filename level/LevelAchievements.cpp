/*
 * Hands an achievement name to the connected callback, or drops it.
 */
#include "level/LevelAchievements.h"

namespace wr {

thread_local LevelAchievements::Reporter LevelAchievements::reporter;

void LevelAchievements::Report(const std::string& name) {
    if (reporter) reporter(name);
}

}  // namespace wr
