#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <numbers>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "platform/audio/Echo.h"
#include "platform/audio/Reverb.h"
#include "platform/audio/SynthVoice.h"

namespace wr {

namespace {

/// Decaying feedback loops (reverb combs, filters) would otherwise crawl through denormal
/// numbers at a hundred times the cost. Restores the caller's floating-point mode.
class FlushDenormals {
  public:
#if defined(__SSE__)
    FlushDenormals() : saved_(_mm_getcsr()) {
        _mm_setcsr(saved_ | 0x8040);
    }
    ~FlushDenormals() {
        _mm_setcsr(saved_);
    }

  private:
    unsigned int saved_;
#endif
};

uint32_t MixSeed(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t h = 0x811C9DC5u;
    for (uint32_t v : {a, b, c, d}) {
        h ^= v + 0x9E3779B9u + (h << 6) + (h >> 2);
        h *= 0x01000193u;
    }
    return h;
}

struct Random {
    uint32_t state;
    explicit Random(uint32_t seed) : state(seed ? seed : 1) {}
    /// Uniform in [-1, 1).
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(static_cast<int32_t>(state)) * (1.0 / 2147483648.0);
    }
};

struct PlacedEvent {
    VoiceEvent voice;
    int64_t start = 0;
    float left = 0.0f, right = 0.0f;
    float reverbSend = 1.0f, echoSend = 1.0f;
};

void SetPan(PlacedEvent& e, double pan) {
    // Constant power: a sound keeps its loudness as it moves across.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    e.left = static_cast<float>(std::cos(angle));
    e.right = static_cast<float>(std::sin(angle));
}

/// Swing: the off-beat eighth of each beat is pushed late by `swing` of an eighth.
double Swung(double beat, double swing) {
    if (swing <= 0.0) return beat;
    const double whole = std::floor(beat);
    const double frac = beat - whole;
    const double mid = 0.5 + swing * 0.5;
    const double warped = frac < 0.5 ? frac * mid / 0.5 : mid + (frac - 0.5) * (1.0 - mid) / 0.5;
    return whole + warped;
}

double PatternBeats(const std::vector<Note>& notes) {
    return notes.empty() ? 0.0 : notes.back().beat + notes.back().beats;
}

double VoiceMultiplier(const VoiceParams& v) {
    return v.ratio * std::exp2(v.detune / 1200.0);
}

void CollectTimedVoices(const SoundDescription& d, int sampleRate, int64_t loopFrames,
                        std::vector<PlacedEvent>& out) {
    for (std::size_t i = 0; i < d.voices.size(); ++i) {
        const VoiceParams& v = d.voices[i];
        PlacedEvent e;
        e.voice.params = &v;
        const double mult = VoiceMultiplier(v);
        e.voice.freq = v.freq ? *v.freq * mult : 0.0;
        e.voice.freqEnd = v.freqEnd ? *v.freqEnd * mult : 0.0;
        if (v.hold) {
            e.voice.holdFrames = loopFrames;
        } else {
            e.voice.oneShot = !v.length;
            e.voice.gateFrames = v.length ? std::llround(*v.length * sampleRate) : 0;
            e.start = std::llround(v.start * sampleRate);
        }
        e.voice.amplitude = v.gain;
        e.voice.seed = MixSeed(d.seed, 0, static_cast<uint32_t>(i), 0);
        SetPan(e, v.pan);
        e.reverbSend = static_cast<float>(v.reverbSend);
        e.echoSend = static_cast<float>(v.echoSend);
        out.push_back(e);
    }
}

void CollectTrackNotes(const SoundDescription& d, int sampleRate, std::vector<PlacedEvent>& out) {
    const double spb = d.SecondsPerBeat();
    const auto loopSeconds = d.LoopSeconds();
    for (std::size_t ti = 0; ti < d.tracks.size(); ++ti) {
        const TrackParams& t = d.tracks[ti];
        const InstrumentParams& in = d.instruments.at(t.instrument);
        Random random(MixSeed(d.seed, 1, static_cast<uint32_t>(ti), 0));
        double trackBeats = 0.0;
        for (const auto& entry : t.sequence) {
            trackBeats += PatternBeats(t.patterns.at(entry.pattern)) * entry.repeat;
        }
        const int passes =
            loopSeconds ? static_cast<int>(std::lround(*loopSeconds / spb / trackBeats)) : 1;
        uint32_t noteIndex = 0;
        for (int pass = 0; pass < passes; ++pass) {
            double offset = t.start + pass * trackBeats;
            for (const auto& entry : t.sequence) {
                const auto& notes = t.patterns.at(entry.pattern);
                const double patternBeats = PatternBeats(notes);
                for (int rep = 0; rep < entry.repeat; ++rep, offset += patternBeats) {
                    for (const Note& note : notes) {
                        if (note.midi.empty()) continue;
                        ++noteIndex;
                        const double onset = Swung(offset + note.beat, d.swing) * spb;
                        const double end = Swung(offset + note.beat + note.beats, d.swing) * spb;
                        const double shift = random.Next() * t.humanize.time;
                        const double velocity =
                            note.velocity * (1.0 + random.Next() * t.humanize.velocity);
                        const int64_t gate = std::llround((end - onset) * in.gate * sampleRate);
                        for (int midi : note.midi) {
                            const double noteHz = MidiToHz(midi + t.transpose + entry.transpose);
                            for (std::size_t vi = 0; vi < in.voices.size(); ++vi) {
                                const VoiceParams& v = in.voices[vi];
                                PlacedEvent e;
                                e.voice.params = &v;
                                const double mult = VoiceMultiplier(v);
                                e.voice.freq = (v.freq ? *v.freq : noteHz) * mult;
                                e.voice.freqEnd = v.freqEnd ? *v.freqEnd * mult : 0.0;
                                e.voice.gateFrames = gate;
                                e.voice.oneShot = in.oneShot;
                                e.voice.amplitude =
                                    v.gain * in.gain * t.gain * entry.gain * velocity;
                                e.voice.seed =
                                    MixSeed(d.seed, 2 + static_cast<uint32_t>(ti), noteIndex,
                                            static_cast<uint32_t>(vi * 128 + midi));
                                e.start = std::llround((onset + shift) * sampleRate);
                                SetPan(e, v.pan + t.pan);
                                e.reverbSend = static_cast<float>(v.reverbSend * t.reverbSend);
                                e.echoSend = static_cast<float>(v.echoSend * t.echoSend);
                                out.push_back(e);
                            }
                        }
                    }
                }
            }
        }
    }
}

/// The render's working buffer: the dry stereo mix plus the effect sends (reverb: one channel,
/// as the reverb sums its input to mono anyway; echo: two), each channel a plain array so
/// every add is one contiguous, vectorised loop. A loop treats the buffer as a circle.
class MixBuffer {
  public:
    enum Channel { DryLeft, DryRight, ReverbSend, EchoLeft, EchoRight, kChannels };

    MixBuffer(int64_t frames, bool circular, bool reverb, bool echo)
        : frames_(frames), circular_(circular) {
        const auto n = static_cast<std::size_t>(frames);
        channels_[DryLeft].assign(n, 0.0f);
        channels_[DryRight].assign(n, 0.0f);
        if (reverb) channels_[ReverbSend].assign(n, 0.0f);
        if (echo) {
            channels_[EchoLeft].assign(n, 0.0f);
            channels_[EchoRight].assign(n, 0.0f);
        }
    }

    int64_t Frames() const { return frames_; }
    bool Circular() const { return circular_; }
    float* Data(Channel c) { return channels_[c].empty() ? nullptr : channels_[c].data(); }

    /// Adds mono `src` at frame `start`, panned and sent. A loop wraps what runs past its end
    /// (or starts before 0) round to the other side; a one-shot drops it.
    void Add(const float* src, int64_t count, int64_t start, const PlacedEvent& e) {
        float gains[kChannels] = {e.left, e.right, (e.left + e.right) * e.reverbSend,
                                  e.left * e.echoSend, e.right * e.echoSend};
        if (circular_) {
            int64_t pos = ((start % frames_) + frames_) % frames_;
            int64_t done = 0;
            while (done < count) {
                const int64_t run = std::min(count - done, frames_ - pos);
                AddRun(src + done, run, pos, gains);
                done += run;
                pos = 0;
            }
            return;
        }
        const int64_t from = start < 0 ? -start : 0;
        const int64_t to = std::min(count, frames_ - start);
        if (to > from) AddRun(src + from, to - from, start + from, gains);
    }

    /// Frees a channel once nothing needs it any more; a long track's buffers are the bulk of
    /// a render's memory.
    void Release(Channel c) { std::vector<float>().swap(channels_[c]); }

    /// The first `frames` of the dry mix, interleaved as a clip's samples. Releases every
    /// channel first, so the clip and the dry mix are the only buffers alive at once.
    std::vector<float> TakeInterleavedDry(int64_t frames) {
        for (Channel c : {ReverbSend, EchoLeft, EchoRight}) Release(c);
        std::vector<float> out(static_cast<std::size_t>(2 * frames));
        const float* l = channels_[DryLeft].data();
        const float* r = channels_[DryRight].data();
        for (int64_t f = 0; f < frames; ++f) {
            out[2 * f] = l[f];
            out[2 * f + 1] = r[f];
        }
        Release(DryLeft);
        Release(DryRight);
        return out;
    }

  private:
    void AddRun(const float* src, int64_t run, int64_t pos, const float* gains) {
        for (int c = 0; c < kChannels; ++c) {
            if (channels_[c].empty() || gains[c] == 0.0f) continue;
            float* dst = channels_[c].data() + pos;
            const float g = gains[c];
            for (int64_t k = 0; k < run; ++k) dst[k] += src[k] * g;
        }
    }

    int64_t frames_;
    bool circular_;
    std::vector<float> channels_[kChannels];
};

/// Runs an effect over send channels (`right` null: mono) and adds its output to the dry mix.
/// A loop is processed as a circle: the effect first hears the last `primeFrames` of the loop
/// (round and round if the loop is shorter), so the tail that the loop's end leaves in it is
/// already ringing when the first frame comes round again.
template <typename Effect>
void ApplyEffect(Effect& effect, MixBuffer& mix, const float* sendLeft, const float* sendRight,
                 int64_t primeFrames, const std::function<void()>& checkCancelled) {
    constexpr int kChunk = Reverb::kMaxBlock;
    const int64_t n = mix.Frames();
    if (n == 0) return;
    float* dryLeft = mix.Data(MixBuffer::DryLeft);
    float* dryRight = mix.Data(MixBuffer::DryRight);
    float left[kChunk], right[kChunk];
    const int64_t begin = mix.Circular() ? -primeFrames : 0;
    int64_t idx = ((begin % n) + n) % n;
    for (int64_t i = begin; i < n;) {
        // A chunk never crosses the loop's end, so it is one straight run of the buffer, and
        // the priming run (i < 0) ends exactly where a chunk begins.
        const int len = static_cast<int>(std::min<int64_t>({kChunk, n - i, n - idx}));
        for (int k = 0; k < len; ++k) {
            left[k] = sendLeft[idx + k];
            right[k] = sendRight ? sendRight[idx + k] : 0.0f;
        }
        checkCancelled();
        effect.Process(left, right, len);
        if (i >= 0) {
            for (int k = 0; k < len; ++k) {
                dryLeft[idx + k] += left[k];
                dryRight[idx + k] += right[k];
            }
        }
        i += len;
        idx += len;
        if (idx == n) idx = 0;
    }
}

float SoftLimit(float x, std::size_t& limited) {
    const float a = std::fabs(x);
    if (a <= Synth::kLimiterKnee) return x;
    ++limited;
    const float room = Synth::kLimiterCeiling - Synth::kLimiterKnee;
    const float bent = Synth::kLimiterKnee + room * std::tanh((a - Synth::kLimiterKnee) / room);
    return std::copysign(bent, x);
}

}  // namespace

AudioClip Synth::Render(const nlohmann::json& json, std::string_view source,
                        RenderInfo* info) const {
    return Render(ParseSoundDescription(json, source), info);
}

void Synth::ThrowIfCancelled() const {
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) throw RenderCancelled();
}

namespace {

void RefuseAlias(const SoundDescription& d) {
    if (d.type == SoundType::Alias)
        throw SoundDescriptionError(d.source + ": type: an alias has no sound of its own");
}

int64_t LoopFrames(const SoundDescription& d, double sampleRate) {
    const auto loopSeconds = d.LoopSeconds();
    return loopSeconds ? std::max<int64_t>(1, std::llround(*loopSeconds * sampleRate)) : 0;
}

}  // namespace

std::optional<int64_t> Synth::KnownFrames(const SoundDescription& d) const {
    RefuseAlias(d);
    if (d.LoopSeconds()) return LoopFrames(d, sampleRate_);
    if (d.duration) return std::llround(*d.duration * sampleRate_);
    return std::nullopt;
}

AudioClip Synth::Render(const SoundDescription& d, RenderInfo* info) const {
    RefuseAlias(d);
    FlushDenormals flush;
    const double sr = sampleRate_;
    const bool loop = d.LoopSeconds().has_value();
    const int64_t loopFrames = LoopFrames(d, sr);

    std::vector<PlacedEvent> events;
    CollectTimedVoices(d, sampleRate_, loopFrames, events);
    CollectTrackNotes(d, sampleRate_, events);

    SynthVoice voice(sampleRate_);
    std::unique_ptr<Reverb> reverb;
    std::unique_ptr<Echo> echo;
    double tail = 0.0;
    if (d.reverb.enabled) {
        reverb = std::make_unique<Reverb>(d.reverb, sampleRate_);
        tail = std::max(tail, reverb->TailSeconds());
    }
    if (d.echo.enabled) {
        echo = std::make_unique<Echo>(d.echo, sampleRate_);
        tail = std::max(tail, echo->TailSeconds());
    }

    int64_t frames = loopFrames;
    if (!loop) {
        if (d.duration) {
            frames = std::llround(*d.duration * sr);
        } else {
            int64_t end = 1;
            for (const auto& e : events) end = std::max(end, e.start + voice.Frames(e.voice));
            frames = end + std::llround(tail * sr);
        }
    }

    MixBuffer mix(frames, loop, reverb != nullptr, echo != nullptr);
    // Voices that start together with the same pan and sends (the voices of one note, the
    // notes of a chord) are summed in mono first and added to the mix once.
    auto sameBus = [](const PlacedEvent& a, const PlacedEvent& b) {
        return a.start == b.start && a.left == b.left && a.right == b.right &&
               a.reverbSend == b.reverbSend && a.echoSend == b.echoSend &&
               a.voice.holdFrames == 0 && b.voice.holdFrames == 0;
    };
    // Scratch space for one voice (or one group): grown as needed, never cleared, since every
    // voice writes all of its frames.
    std::unique_ptr<float[]> scratch, group;
    int64_t scratchSize = 0, groupSize = 0;
    auto reserve = [](std::unique_ptr<float[]>& buffer, int64_t& size, int64_t need) {
        if (need > size) {
            buffer = std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(need));
            size = need;
        }
        return buffer.get();
    };
    int64_t voiceFrames = 0;
    for (const auto& e : events) voiceFrames += voice.Frames(e.voice);
    for (std::size_t i = 0; i < events.size();) {
        ThrowIfCancelled();
        std::size_t j = i + 1;
        while (j < events.size() && sameBus(events[i], events[j])) ++j;
        const PlacedEvent& e = events[i];
        const int64_t first = voice.Frames(e.voice);
        if (j == i + 1) {
            float* out = reserve(scratch, scratchSize, first);
            voice.Render(e.voice, out);
            // A held voice's second period is its steady state; the first only warms it up.
            const int64_t skip = e.voice.holdFrames > 0 ? e.voice.holdFrames : 0;
            mix.Add(out + skip, first - skip, e.start, e);
        } else {
            int64_t longest = first;
            for (std::size_t k = i + 1; k < j; ++k) {
                longest = std::max(longest, voice.Frames(events[k].voice));
            }
            float* sum = reserve(group, groupSize, longest);
            voice.Render(e.voice, sum);
            std::fill(sum + first, sum + longest, 0.0f);
            for (std::size_t k = i + 1; k < j; ++k) {
                const int64_t n = voice.Frames(events[k].voice);
                float* out = reserve(scratch, scratchSize, n);
                voice.Render(events[k].voice, out);
                for (int64_t f = 0; f < n; ++f) sum[f] += out[f];
            }
            mix.Add(sum, longest, e.start, e);
        }
        i = j;
    }
    // Both effects read their sends before either adds to the dry mix, and neither send
    // includes the other's output, so the order of the two does not matter.
    const auto checkCancelled = [this] { ThrowIfCancelled(); };
    if (reverb) {
        ApplyEffect(*reverb, mix, mix.Data(MixBuffer::ReverbSend), nullptr,
                    std::llround(reverb->TailSeconds() * sr), checkCancelled);
        mix.Release(MixBuffer::ReverbSend);
        reverb.reset();
    }
    if (echo) {
        ApplyEffect(*echo, mix, mix.Data(MixBuffer::EchoLeft), mix.Data(MixBuffer::EchoRight),
                    std::llround(echo->TailSeconds() * sr), checkCancelled);
        mix.Release(MixBuffer::EchoLeft);
        mix.Release(MixBuffer::EchoRight);
        echo.reset();
    }
    scratch.reset();
    group.reset();

    // The finishing steps work on the two dry channels in place, sample by sample, so they
    // give the same values as on the interleaved clip without a second full-length copy.
    float* const channels[2] = {mix.Data(MixBuffer::DryLeft), mix.Data(MixBuffer::DryRight)};
    const auto gain = static_cast<float>(d.gain);
    float peak = 0.0f;
    for (float* c : channels) {
        for (int64_t f = 0; f < frames; ++f) {
            c[f] *= gain;
            peak = std::max(peak, std::fabs(c[f]));
        }
    }
    if (d.peak && peak > 0.0f) {
        const float scale = static_cast<float>(*d.peak) / peak;
        for (float* c : channels)
            for (int64_t f = 0; f < frames; ++f) c[f] *= scale;
        peak = static_cast<float>(*d.peak);
    }
    std::size_t limited = 0;
    for (float* c : channels)
        for (int64_t f = 0; f < frames; ++f) c[f] = SoftLimit(c[f], limited);

    int64_t used = frames;
    if (!loop) {
        if (!d.duration) {
            while (used > 1 && std::fabs(channels[0][used - 1]) < kSilence &&
                   std::fabs(channels[1][used - 1]) < kSilence) {
                --used;
            }
        }
        // A one-shot always ends on silence, whatever was cut off.
        const int64_t fade = std::min<int64_t>(std::llround(d.fadeOut * sr), used / 2);
        for (int64_t k = 0; k < fade; ++k) {
            const float g = static_cast<float>(k) / static_cast<float>(fade);
            const int64_t idx = used - 1 - k;
            channels[0][idx] *= g;
            channels[1][idx] *= g;
        }
    }
    const std::vector<float> s = mix.TakeInterleavedDry(used);

    if (info) {
        info->events = events.size();
        info->voiceFrames = voiceFrames;
        info->peakBeforeLimiter = peak;
        info->limitedSamples = limited;
    }
    AudioClip clip;
    clip.sampleRate = sampleRate_;
    clip.channels = 2;
    clip.samples = ToInt16(s);
    return clip;
}

}  // namespace wr
