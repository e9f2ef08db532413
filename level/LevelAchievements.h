#pragma once

#include <functional>
#include <string>

namespace wr {

/// Where the level's achievement reports go ("pop1".."pop3", "WakeUp", "Yoggi", "Dogged",
/// "MadHat"). The social service connects `reporter` when it starts; while nothing is
/// connected the reports go nowhere, as in a game without that service. Each caller applies its
/// own condition (most need the game manager) before reporting.
///
/// Per game instance: one game runs per thread, so the connection is thread-local.
class LevelAchievements {
  public:
    using Reporter = std::function<void(const std::string& name)>;
    static thread_local Reporter reporter;

    static void Report(const std::string& name);
};

}  // namespace wr
