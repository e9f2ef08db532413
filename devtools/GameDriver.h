#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "devtools/ReplayFeeder.h"

namespace wr {

class GameHost;
class GameObject;
class InputSystem;
class RenderSystem;
class Runtime;

struct GameDriverOptions {
    std::string startScene = "Preloader";
    /// Where the store lives; empty keeps it in memory.
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    /// Draw offscreen at this many pixels (needed for screenshots); 0 draws nothing and taps
    /// land on a 1280 × 720 screen.
    int width = 0;
    int height = 0;
    /// The desktop's house ads serve the ad controller (GameOptions::houseAds).
    bool houseAds = true;
};

/// Plays the whole game headless as a player would: 1/60 s frames on the virtual clock, taps
/// on interface objects by their path (refused when the object is hidden or covered, as a
/// finger would miss it), the back key, a replay's taps on the level being played, and
/// screenshots. The end-to-end tests and the screenshot tour drive the game through it, on the
/// game's own start-up and code paths. Main thread only; one driver per thread at a time.
class GameDriver {
  public:
    explicit GameDriver(GameDriverOptions options = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    /// Loads the start scene; false (logged) when it does not load.
    bool Start();

    GameHost& host() { return *host_; }
    Runtime& runtime();

    /// Runs `count` frames; a replay's taps that are due go out first in each.
    void Frames(int count);
    /// Runs frames until `seconds` of real time have passed from now.
    void RunFor(double seconds);
    /// Runs frames until `done` holds (checked before each frame) or `limit` seconds of real
    /// time pass; false on the limit.
    bool RunUntil(const std::function<bool()>& done, double limit);
    double realTime() const;

    /// An object of any loaded scene by its path from the scene's roots ("Canvas/MainMenu").
    GameObject* Find(const std::string& path) const;
    /// Taps the centre of the interface object and runs the frame that delivers it; false
    /// when a tap there would not reach the object's own button.
    bool Tap(const std::string& path);
    bool Tap(GameObject* object);
    /// The back key (Esc), delivered with the next frame.
    void PressBack();

    /// Plays `taps` on the level being played, their steps counted from the first frame its
    /// Universe was seen; replaces taps not yet delivered.
    void PlayTaps(std::vector<ReplayTap> taps);
    const std::vector<std::string>& tapWarnings() const { return feeder_.warnings(); }

    /// The clip the music plays, "" when it is silent.
    std::string Music() const;

    /// Saves the screen as it is now; false (logged) without offscreen drawing or when the
    /// file cannot be written.
    bool Screenshot(const std::filesystem::path& file);

  private:
    InputSystem& input();
    void FollowLevel();

    GameDriverOptions options_;
    std::unique_ptr<GameHost> host_;
    RenderSystem* render_ = nullptr;
    ReplayFeeder feeder_;
    uint64_t levelSerial_ = 0;  ///< serial of the Universe followed, 0 for none
    long long levelStartSteps_ = 0;
};

}  // namespace wr
