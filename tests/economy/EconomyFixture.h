#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "economy/EnergyTimer.h"
#include "economy/TimerCoins.h"
#include "economy/TimerVideo.h"
#include "flow/GameManager.h"
#include "game/GameCatalog.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/Progress.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// A local date-time of the test's time zone, to the second.
inline WallTime Local(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::chrono::time_point_cast<std::chrono::seconds>(
        std::chrono::system_clock::from_time_t(std::mktime(&tm)));
}

/// That time of Christmas Day 2026, local.
inline WallTime At(int hour, int minute, int second = 0) {
    return Local(2026, 12, 25, hour, minute, second);
}

/// The process's time zone for as long as it lives (TZ), then the one before.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) before_ = old;
        Set(zone);
    }
    ~TimeZone() { Set(before_ ? before_->c_str() : nullptr); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    static void Set(const char* zone) {
        if (zone) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> before_;
};

/// A main scene with a GameManager whose energy and gift tuning the test sets, on a virtual
/// clock; the timers are created when the test asks, as at an app start. Frames are 1/60 s.
struct EconomyGame {
    EconomyGame() {
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
        game.Build("GameManager", [&](GameObject& o) { gm = o.AddComponent<GameManager>(); });
        gm->countOfEnergy = 5;
        gm->timeToRestoreEnergy = 30;
        gm->timeAdsCoins = 60;
        gm->timeAdsVideo = 60;
        gm->packOfFreeCoins = 15;
    }

    void SetNow(WallTime now) { game.clock.SetNow(now); }
    void Frames(int count) { game.Frames(count); }

    /// Creates a component of type T on an object of its own, as the scene's creation does.
    template <class T>
    T& Create() {
        T* made = nullptr;
        game.Build(typeid(T).name(), [&](GameObject& o) { made = o.AddComponent<T>(); });
        return *made;
    }
    /// The game goes to the background and comes back.
    void PauseAndResume() {
        game.runtime.SetApplicationPaused(true);
        game.runtime.SetApplicationPaused(false);
    }
    /// Destroys `component`'s object at once, as closing the app does.
    void Close(Component& component) {
        game.runtime.Destroy(&component.gameObject());
        Frames(1);
    }

    TestRuntime game;
    GameManager* gm = nullptr;
};

}  // namespace wr::test
