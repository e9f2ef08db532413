#pragma once

#include <string>
#include <vector>

#include "devtools/LevelRunner.h"
#include "devtools/Replay.h"

namespace wr {

/// Frames to drive a level by: a rate and its jitter (LevelRunOptions).
struct FrameRate {
    double rate = 60;   ///< frames per second
    double jitter = 0;  ///< fraction, 0 to LevelRunOptions::kMaxFrameJitter
};

/// The frame rates of the fair-play rule: slow, fast and odd displays, and a steady 60 Hz that
/// jitters by half a frame.
inline constexpr FrameRate kFairPlayFrameRates[] = {
    {30, 0}, {75, 0}, {144, 0}, {240, 0}, {60, 0.5}};

/// Whether a replay plays the same whatever the frames that drive it.
///
/// The outcome, the stars and the pops must equal those of the steady run at 60 Hz. The
/// settled state (LevelResult::settledStep and settledHash) must equal that of a 60 Hz run
/// of the taps as the other run delivered them: a display can only let a tap in at the
/// start of a frame, and at 30 Hz some steps start none, so a tap may land a step later than
/// its stamp; from there on the physics must not depend on the frames.
class FrameRateCheck {
  public:
    /// Plays `replay` on `level` at 60 Hz with `options` (its frame rate and jitter replaced).
    FrameRateCheck(Replay replay, LevelSource level, LevelRunOptions options);

    /// The 60 Hz run (empty `error()` when the level loaded).
    const LevelResult& steady() const { return steady_; }
    const std::string& error() const { return error_; }

    /// What differs at `frames`, one short phrase each ("outcome lost, not won", "settled
    /// state"); empty when it plays the same.
    std::vector<std::string> Differences(const FrameRate& frames);

  private:
    LevelResult Play(const std::vector<ReplayTap>& taps, const FrameRate& frames);

    Replay replay_;
    LevelSource level_;
    LevelRunOptions options_;
    LevelResult steady_;
    std::string error_;
};

}  // namespace wr
