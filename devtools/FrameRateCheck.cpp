/*
 * Compares a replay's run at other frame rates with a steady 60 Hz run made once in the
 * constructor. Differences replays the same taps at the given frames, then checks the settled
 * state against a 60 Hz run of the taps as they were delivered.
 */
#include "devtools/FrameRateCheck.h"

namespace wr {

FrameRateCheck::FrameRateCheck(Replay replay, LevelSource level, LevelRunOptions options)
    : replay_(std::move(replay)), level_(std::move(level)), options_(std::move(options)) {
    // Done in the body because Play reads the members set above and writes error_, which must be
    // constructed first.
    steady_ = Play(replay_.taps, FrameRate{});
}

LevelResult FrameRateCheck::Play(const std::vector<ReplayTap>& taps, const FrameRate& frames) {
    LevelRunOptions options = options_;
    options.frameRate = frames.rate;
    options.frameJitter = frames.jitter;
    Replay replay = replay_;
    replay.taps = taps;
    std::string error;
    LevelResult result = LevelRunner::Play(replay, level_, options, error);
    // The first error sticks, so after a failed run Differences returns just that error.
    if (error_.empty()) error_ = error;
    return result;
}

std::vector<std::string> FrameRateCheck::Differences(const FrameRate& frames) {
    const LevelResult other = Play(replay_.taps, frames);
    std::vector<std::string> out;
    if (!error_.empty()) return {error_};
    const auto differ = [&](const char* what, const std::string& got, const std::string& want) {
        if (got != want) out.push_back(std::string(what) + " " + got + ", not " + want);
    };
    differ("outcome", LevelOutcomeName(other.outcome), LevelOutcomeName(steady_.outcome));
    differ("stars", std::to_string(other.stars), std::to_string(steady_.stars));
    differ("pops", std::to_string(other.pops), std::to_string(steady_.pops));
    // Equal deliveries let the steady run serve as reference and save a third run.
    const LevelResult& reference = other.deliveredTaps == steady_.deliveredTaps
                                       ? steady_
                                       : Play(other.deliveredTaps, FrameRate{});
    differ("settled at step", std::to_string(other.settledStep),
           std::to_string(reference.settledStep));
    if (other.settledHash != reference.settledHash) out.push_back("settled state");
    return out;
}

}  // namespace wr
