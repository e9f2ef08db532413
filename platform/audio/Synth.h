#pragma once

#include <atomic>
#include <optional>
#include <stdexcept>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDescription.h"

namespace wr {

/// What happened on the way to a clip; for tests and tuning.
struct RenderInfo {
    std::size_t events = 0;          ///< voice soundings rendered
    int64_t voiceFrames = 0;         ///< frames rendered by all voices together (the cost)
    float peakBeforeLimiter = 0.0f;  ///< after gain and "peak" normalisation
    std::size_t limitedSamples = 0;  ///< samples the soft limiter had to bend
};

/// The game's own synthesiser: turns a sound description into a stereo clip.
///
/// Rendering is deterministic: the same description gives the same samples, bit for bit, on the
/// same build (noise comes from seeded generators, never from the clock). A looping description
/// is rendered to exactly its loop length, with every tail (releases, echo, reverb) wrapped
/// round to the start, so the clip repeats without a seam. Every clip passes a soft limiter and
/// never exceeds 0.99.
///
/// Stateless; Render may be called from several threads at once.
/// Thrown by Render when its cancel flag was raised while it worked.
class RenderCancelled : public std::runtime_error {
  public:
    RenderCancelled() : std::runtime_error("render cancelled") {}
};

class Synth {
  public:
    static constexpr int kSampleRate = 44100;
    /// Goes up whenever a description renders differently: clips kept on disk by another
    /// version (ClipCache) are then rendered again.
    static constexpr int kVersion = 1;
    /// Samples below this magnitude count as silence when an effect's end is trimmed.
    static constexpr float kSilence = 1e-4f;
    /// The limiter leaves samples up to this magnitude alone and bends louder ones.
    static constexpr float kLimiterKnee = 0.8f;
    static constexpr float kLimiterCeiling = 0.99f;

    explicit Synth(int sampleRate = kSampleRate) : sampleRate_(sampleRate) {}

    /// Throws SoundDescriptionError for an alias (the library resolves those).
    AudioClip Render(const SoundDescription& description, RenderInfo* info = nullptr) const;

    /// Parses and renders; parse errors throw SoundDescriptionError naming `source` and the
    /// field.
    AudioClip Render(const nlohmann::json& json, std::string_view source,
                     RenderInfo* info = nullptr) const;

    int SampleRate() const { return sampleRate_; }

    /// The frames Render gives without rendering, when the description fixes them (a loop,
    /// or a one-shot of a set duration); nullopt when they come out of the render (a one-shot
    /// ends where its sound has died away). Throws for an alias, as Render does.
    std::optional<int64_t> KnownFrames(const SoundDescription& description) const;

    /// Render gives up with RenderCancelled soon after `*flag` turns true (between notes and
    /// between blocks of an effect), so a long render does not hold up a game that is closing.
    /// The flag must outlive the renders; nullptr (the default) never cancels.
    void SetCancelFlag(const std::atomic<bool>* flag) { cancel_ = flag; }

  private:
    void ThrowIfCancelled() const;

    int sampleRate_;
    const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace wr
