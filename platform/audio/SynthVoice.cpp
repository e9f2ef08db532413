/*
 * Turns one voice event into mono float samples: an oscillator or noise source runs through an
 * optional filter, then is multiplied by an envelope, the amplitude and a tremolo gain. Work goes
 * in short blocks that must run in order, since phases, noise, filter state and the last modulator
 * values carry over from one to the next. A held event skips the envelope and plays two periods of
 * a loop, with its pitch and modulation rates bent to fit whole cycles.
 */
#include "platform/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/audio/Biquad.h"
#include "platform/audio/SynthMath.h"

namespace wr {

namespace {

/// Modulators (pitch, filter, FM index, tremolo) are evaluated once per block and interpolated
/// in between: far cheaper than per sample, and 0.7 ms is finer than any sweep we write. Each
/// block then runs as a few tight passes (phases, oscillator, filter, envelope) that the
/// compiler can vectorise.
constexpr int kBlock = 32;
/// "Decay" and "release" times are the time to fall by 60 dB, to this level.
constexpr double kMinus60Db = 0.001;
using synth_math::Exp2;
using synth_math::kTwoPi;
using synth_math::SinCycles;
using synth_math::Wrap;

/// Removes the step aliasing of saw and pulse waves (polynomial band-limited step).
inline float PolyBlep(float t, float dt) {
    // `t` is the phase in cycles and `dt` the phase step per sample; the correction reaches one
    // sample to each side of the wrap. With dt = 0.02, t = 0.01 gives 0.5 + 0.5 - 0.25 - 1 = -0.25
    // and t = 0.99 gives +0.25. A dt of 0 takes neither branch, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

/// xorshift32: fast, and identical on every platform (unlike std:: distributions).
struct Noise {
    uint32_t state = 1;
    explicit Noise(uint32_t seed) { Reseed(seed); }
    void Reseed(uint32_t seed) {
        state = (seed * 2654435761u) ^ 0x9E3779B9u;
        // Zero is the one state xorshift can't leave: it would give 0 forever.
        if (state == 0) state = 1;
    }
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Reading the 32 bits as signed spreads the values over [-1, 1): 0x40000000 gives 0.5 and
        // 0x80000000 gives -1.
        return static_cast<double>(static_cast<int32_t>(state)) * (1.0 / 2147483648.0);
    }
};

/// Paul Kellet's pink-noise filter over white noise.
struct Pink {
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    double Next(double w) {
        b0 = 0.99886 * b0 + w * 0.0555179;
        b1 = 0.99332 * b1 + w * 0.0750759;
        b2 = 0.96900 * b2 + w * 0.1538520;
        b3 = 0.86650 * b3 + w * 0.3104856;
        b4 = 0.55000 * b4 + w * 0.5329522;
        b5 = -0.7616 * b5 - w * 0.0168980;
        const double out = b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362;
        // Set after the sum, so each output mixes in the previous white sample here, not the
        // current one.
        b6 = w * 0.115926;
        return out * 0.11;
    }
};

/// Linear attack, exponential decay and release that land exactly on their targets.
class Envelope {
  public:
    // The factors are worked out from the frame counts, which must therefore stay declared before
    // them. A 0.1 s decay at 48000 Hz is 4800 frames with a factor of 0.001^(1/4800), about
    // 0.99856.
    Envelope(const EnvelopeParams& e, int64_t gateFrames, int sampleRate)
        : attack_(std::llround(e.attack * sampleRate)),
          decay_(std::llround(e.decay * sampleRate)),
          release_(std::llround(e.release * sampleRate)),
          gate_(gateFrames),
          sustain_(e.sustain),
          kDecay_(decay_ > 0 ? std::pow(kMinus60Db, 1.0 / static_cast<double>(decay_)) : 0.0),
          kRelease_(release_ > 0 ? std::pow(kMinus60Db, 1.0 / static_cast<double>(release_))
                                 : 0.0) {
        // Powers of the per-sample factors, so a run of up to a block is computed in closed
        // form (and vectorised) instead of as a chain of multiplications.
        decayPow_[0] = releasePow_[0] = 1.0;
        for (int k = 1; k <= kBlock; ++k) {
            decayPow_[k] = decayPow_[k - 1] * kDecay_;
            releasePow_[k] = releasePow_[k - 1] * kRelease_;
        }
        Enter(attack_ > 0 ? Attack : Decay);
    }

    /// Writes the next `n` (≤ kBlock) levels, one run of a stage at a time.
    void Fill(float* out, int n) {
        // Stretches a curve falling from 1 to 0.001 so that it spans 1 to 0: (1 - 0.001) · kScale
        // = 1 and (0.001 - 0.001) · kScale = 0.
        constexpr double kScale = 1.0 / (1.0 - kMinus60Db);
        int i = 0;
        while (i < n) {
            // Runs are cut at the gate, so frame_ lands on it exactly and this equality isn't
            // stepped over when the gate falls inside a block.
            if (frame_ == gate_ && stage_ < Release) Enter(Release);
            const int64_t toGate = stage_ < Release && gate_ > frame_
                                       ? gate_ - frame_
                                       : std::numeric_limits<int64_t>::max();
            int64_t run = std::min<int64_t>(n - i, toGate);
            switch (stage_) {
                case Attack: {
                    run = std::min(run, attack_ - pos_);
                    const double step = 1.0 / static_cast<double>(attack_);
                    // The first sample is already one step up and the last is 1: an attack of 4
                    // frames writes 0.25, 0.5, 0.75, 1.
                    for (int64_t k = 0; k < run; ++k)
                        out[i + k] = static_cast<float>((pos_ + k + 1) * step);
                    pos_ += run;
                    level_ = pos_ * step;
                    if (pos_ >= attack_) Enter(Decay);
                    break;
                }
                case Decay: {
                    run = std::min(run, decay_ - pos_);
                    const double span = (1.0 - sustain_) * kScale;
                    for (int64_t k = 0; k < run; ++k) {
                        out[i + k] = static_cast<float>(
                            sustain_ + span * (y_ * decayPow_[k + 1] - kMinus60Db));
                    }
                    y_ *= decayPow_[run];
                    pos_ += run;
                    level_ = sustain_ + span * (y_ - kMinus60Db);
                    // Rounding in the powers can leave y_ a hair off 0.001, so the last sample is
                    // set to the sustain level outright.
                    if (pos_ >= decay_) {
                        level_ = sustain_;
                        out[i + run - 1] = static_cast<float>(sustain_);
                        Enter(Sustain);
                    }
                    break;
                }
                case Sustain:
                    for (int64_t k = 0; k < run; ++k) out[i + k] = static_cast<float>(sustain_);
                    break;
                case Release: {
                    run = std::min(run, release_ - pos_);
                    // Scaled by the level at the gate: a note let go at 0.4 during its attack
                    // falls from 0.4, without a jump.
                    const double span = releaseFrom_ * kScale;
                    for (int64_t k = 0; k < run; ++k) {
                        out[i + k] =
                            static_cast<float>(span * (y_ * releasePow_[k + 1] - kMinus60Db));
                    }
                    y_ *= releasePow_[run];
                    pos_ += run;
                    level_ = span * (y_ - kMinus60Db);
                    if (pos_ >= release_) {
                        level_ = 0.0;
                        out[i + run - 1] = 0.0f;
                        stage_ = Done;
                    }
                    break;
                }
                case Done:
                    for (int64_t k = 0; k < run; ++k) out[i + k] = 0.0f;
                    break;
            }
            i += static_cast<int>(run);
            frame_ += run;
        }
    }

  private:
    // The order matters: Fill tests `stage_ < Release` to find the stages that the gate can still
    // cut short.
    enum Stage { Attack, Decay, Sustain, Release, Done };

    // Restarts the stage's position and curve, and passes over a decay or release of zero frames,
    // which would give Fill an empty run. A release takes its starting height from level_, so Fill
    // has to keep that current after each run.
    void Enter(Stage s) {
        stage_ = s;
        pos_ = 0;
        y_ = 1.0;
        if (stage_ == Decay && decay_ == 0) {
            stage_ = Sustain;
            level_ = sustain_;
        }
        if (stage_ == Sustain) level_ = sustain_;
        if (stage_ == Release) {
            releaseFrom_ = level_;
            if (release_ == 0) {
                stage_ = Done;
                level_ = 0.0;
            }
        }
    }

    int64_t attack_, decay_, release_, gate_;
    double sustain_, kDecay_, kRelease_;
    double decayPow_[kBlock + 1], releasePow_[kBlock + 1];
    Stage stage_ = Attack;
    // Frames spent in the current stage; frame_ counts from the start of the sound and carries
    // across Fill calls.
    int64_t pos_ = 0;
    int64_t frame_ = 0;
    double level_ = 0.0, y_ = 1.0, releaseFrom_ = 0.0;
};

/// A value moving from `from` to `to` over `time` seconds, then staying there; exponential
/// when both ends are positive and the sweep asks for it, else linear.
class Sweep {
  public:
    // A time of zero or less is stored as rate 0, which At takes as already arrived.
    Sweep(double from, double to, double time, bool exponential)
        : from_(from),
          to_(to),
          rate_(time > 0.0 ? 1.0 / time : 0.0),
          exponential_(exponential && from > 0.0 && to > 0.0),
          log2Ratio_(exponential_ ? std::log2(to / from) : 0.0) {}

    // From 100 to 400 over 1 s, t = 0.5 gives 100 · 2^(2 · 0.5) = 200 when exponential and 250
    // when linear.
    double At(double t) const {
        if (rate_ == 0.0 || t * rate_ >= 1.0) return to_;
        const double u = t < 0.0 ? 0.0 : t * rate_;
        return exponential_ ? from_ * Exp2(log2Ratio_ * u) : from_ + (to_ - from_) * u;
    }

  private:
    double from_, to_, rate_;
    bool exponential_;
    double log2Ratio_;
};

/// A rate rounded so that it completes a whole number of cycles (at least one) per period.
double WholeCycles(double rate, double periodSeconds) {
    // Over a 2 s period, 5.3 Hz makes 10.6 cycles, rounded to 11, so 5.5 Hz; 0.1 Hz is raised to
    // one cycle, 0.5 Hz. A rate of 0 stays 0, which keeps the modulator off.
    if (rate <= 0.0) return 0.0;
    return std::max(1.0, std::round(rate * periodSeconds)) / periodSeconds;
}

/// tri[i] = 0 + 1 + ... + (i - 1): the extra phase a linearly rising increment adds by sample i.
struct Triangular {
    // One entry more than a block, because the phase at a block's end reads v[len]. For example
    // v[4] = 0 + 1 + 2 + 3 = 6.
    float v[kBlock + 1];
    constexpr Triangular() : v() {
        for (int i = 0; i <= kBlock; ++i) v[i] = static_cast<float>(i * (i - 1) / 2);
    }
};
constexpr Triangular kTri;

}  // namespace

// Must round the times as Envelope and Render do, or the length and the envelope's end would
// disagree.
int64_t SynthVoice::Frames(const VoiceEvent& event) const {
    if (event.holdFrames > 0) return 2 * event.holdFrames;
    const EnvelopeParams& e = event.params->env;
    const int64_t attack = std::llround(e.attack * sampleRate_);
    const int64_t decay = std::llround(e.decay * sampleRate_);
    const int64_t release = std::llround(e.release * sampleRate_);
    const int64_t gate = event.oneShot ? attack + decay : event.gateFrames;
    // An attack of 480, a decay of 9600 and a release of 4800 frames make a one-shot 14880 frames
    // long, or 10080 when the sustain is 0.
    int64_t frames = gate + release;
    // With no sustain the sound is over once the decay has run out.
    if (e.sustain <= 0.0 && gate >= attack + decay) frames = attack + decay;
    return std::max<int64_t>(frames, 1);
}

// Overwrites `out` rather than mixing into it. event.params is read at once, so it must be set.
void SynthVoice::Render(const VoiceEvent& event, float* out) const {
    const VoiceParams& v = *event.params;
    const double sr = sampleRate_;
    const int64_t total = Frames(event);
    const bool held = event.holdFrames > 0;
    const double period = static_cast<double>(event.holdFrames) / sr;

    const EnvelopeParams& es = v.env;
    const int64_t attack = std::llround(es.attack * sr);
    const int64_t decay = std::llround(es.decay * sr);
    const int64_t gate = event.oneShot ? attack + decay : event.gateFrames;
    // Sweeps with a negative time last this long. It is at least one frame, as a time of 0 would
    // make them jump straight to their end.
    const double gateSeconds = std::max(static_cast<double>(gate), 1.0) / sr;
    Envelope env(es, gate, sampleRate_);

    double vibratoRate = v.vibrato.rate;
    double tremoloRate = v.tremolo.rate;
    double filterLfoRate = v.filter.lfoRate;
    if (held) {
        vibratoRate = WholeCycles(vibratoRate, period);
        tremoloRate = WholeCycles(tremoloRate, period);
        filterLfoRate = WholeCycles(filterLfoRate, period);
    }

    const bool hasGlide = event.freqEnd > 0.0;
    const Sweep glide(event.freq, hasGlide ? event.freqEnd : event.freq,
                      v.glide >= 0.0 ? v.glide : gateSeconds, v.curve == SweepCurve::Exponential);
    // The pitch drop falls by 60 dB over its time: semis · 2^(t · log2(0.001) / time).
    const double dropRate = v.pitchDrop.time > 0.0 ? std::log2(kMinus60Db) / v.pitchDrop.time : 0.0;

    // Offsets add up in semitones and become one factor at the end, so a total of 12 doubles the
    // pitch.
    auto freqAt = [&](double t) {
        double f = hasGlide ? glide.At(t) : event.freq;
        double semis = 0.0;
        // With log2(0.001) at about -9.97, a 12-semitone drop over 0.1 s is down to 12 · 2^-4.98,
        // about 0.38 semitones, after 0.05 s.
        if (v.pitchDrop.semis != 0.0) semis += v.pitchDrop.semis * Exp2(dropRate * t);
        if (vibratoRate > 0.0 && v.vibrato.depth > 0.0 && t >= v.vibrato.delay) {
            // A delayed vibrato grows to full depth over 0.15 s, so the pitch doesn't jump when it
            // sets in.
            const double fade =
                v.vibrato.delay > 0.0 ? std::min(1.0, (t - v.vibrato.delay) / 0.15) : 1.0;
            semis += v.vibrato.depth * fade * SinCycles(vibratoRate * t);
        }
        if (!v.arp.steps.empty()) {
            // arp.rate is the seconds per step: at 0.05, t = 0.12 is step 2. Past the last step
            // the pattern wraps round or stays on the last one.
            auto step = static_cast<std::size_t>(t / v.arp.rate);
            const std::size_t n = v.arp.steps.size();
            step = v.arp.repeat ? step % n : std::min(step, n - 1);
            semis += v.arp.steps[step];
        }
        if (semis != 0.0) f *= Exp2(semis / 12.0);
        return f;
    };

    const bool hasFm = v.fm.ratio > 0.0 && (v.fm.index > 0.0 || v.fm.indexEnd.value_or(0.0) > 0.0);
    // Asks for an exponential sweep, but Sweep goes linear when one end is 0, so the index can
    // still fade in from nothing.
    const Sweep fmIndex(v.fm.index, v.fm.indexEnd.value_or(v.fm.index),
                        v.fm.time >= 0.0 ? v.fm.time : gateSeconds, true);
    auto fmIndexAt = [&](double t) { return fmIndex.At(t); };
    double fmRatio = v.fm.ratio;

    // A held voice must return to the same phase after each period, or the loop would click:
    // stretch its pitch a hair so the carrier (and the modulator) fit whole cycles.
    double pitchScale = 1.0;
    if (held && event.freq > 0.0) {
        double cycles = 0.0;
        // Counts the cycles in one period, each block adding its mean end frequency times its
        // length in seconds. A count of 440.3 becomes 440, so the pitch is scaled by about 0.9993.
        for (int64_t n = 0; n < event.holdFrames; n += kBlock) {
            const int64_t len = std::min<int64_t>(kBlock, event.holdFrames - n);
            cycles += (freqAt(n / sr) + freqAt((n + len) / sr)) * 0.5 * len / sr;
        }
        const double whole = std::max(1.0, std::round(cycles));
        pitchScale = whole / cycles;
        // Fits the modulator to the rounded carrier: ratio 1.001 over 440 cycles is 440.44,
        // rounded to 440, so the ratio becomes 1.
        if (hasFm) fmRatio = std::max(1.0, std::round(fmRatio * whole)) / whole;
    }

    const bool filtered = v.filter.type != FilterType::None;
    const bool filterMoves = filtered && (v.filter.cutoffEnd || v.filter.lfoDepth > 0.0);
    const Sweep cutoffSweep(v.filter.cutoff, v.filter.cutoffEnd.value_or(v.filter.cutoff),
                            v.filter.time >= 0.0 ? v.filter.time : gateSeconds, true);
    auto cutoffAt = [&](double t) {
        double c = cutoffSweep.At(t);
        if (v.filter.lfoDepth > 0.0 && filterLfoRate > 0.0) {
            c *= Exp2(v.filter.lfoDepth * SinCycles(filterLfoRate * t));
        }
        return c;
    };
    Biquad stage1, stage2;
    const bool fourPole = v.filter.order == 4;
    if (filtered) {
        stage1.Set(v.filter.type, cutoffAt(0.0), v.filter.q, sr);
        // A fourth-order filter is two stages in a row with the same settings; for other orders
        // stage2 stays unused.
        stage2 = stage1;
    }

    const bool tremolo = tremoloRate > 0.0 && v.tremolo.depth > 0.0;
    auto tremoloAt = [&](double t) {
        // The quarter-cycle offset starts the gain at its peak of 1; half a cycle later it is 1 -
        // depth, so a depth of 0.4 dips to 0.6.
        return 1.0 - v.tremolo.depth * 0.5 * (1.0 - SinCycles(tremoloRate * t + 0.25));
    };

    Noise noise(event.seed);
    Pink pink;
    // Drawn whatever the wave, so white and pink noise start from the second number. The replay at
    // the loop point takes this draw again to stay in step.
    double chipValue = noise.Next();
    int64_t chipCycle = 0;
    int64_t cycleBase = 0;
    double phase = 0.0;
    // These starting phases put the wave at zero, which avoids a click: 2 · 0.5 - 1 for the saw, 4
    // · |0.25 - 0.5| - 1 for the triangle.
    switch (v.wave) {
        case Wave::Saw:
            phase = 0.5;
            break;
        case Wave::Triangle:
            phase = 0.25;
            break;
        default:
            break;
    }
    double modPhase = 0.0;
    const double pw = v.pulseWidth;
    // The mean of a ±1 pulse: high for a quarter of the cycle gives 0.25 - 0.75 = -0.5.
    // Subtracting it centres the wave on zero.
    const double pulseDc = 2.0 * pw - 1.0;
    const double amp = event.amplitude;
    const double invSr = 1.0 / sr;

    float ph[kBlock];
    float sig[kBlock];
    float lvl[kBlock];
    // Modulators are evaluated at block ends; each block starts from the previous one's end.
    double freqStart = freqAt(0.0) * pitchScale;
    double indexStart = hasFm ? fmIndexAt(0.0) : 0.0;
    double tremStart = tremolo ? tremoloAt(0.0) : 1.0;
    for (int64_t start = 0; start < total; start += kBlock) {
        const int len = static_cast<int>(std::min<int64_t>(kBlock, total - start));
        const double t0 = static_cast<double>(start) * invSr;
        const double t1 = static_cast<double>(start + len) * invSr;
        // A held voice repeats its second period exactly, so modulators run on loop time.
        const double m0 = held ? std::fmod(t0, period) : t0;
        // Counted on from m0 instead of wrapped, so a block that ends on the period's edge aims at
        // the values of the period's end, not those of time 0.
        const double m1 = m0 + (t1 - t0);
        const double freqEnd = freqAt(m1) * pitchScale;
        const double inc = freqStart * invSr;
        const double dInc = (freqEnd - freqStart) * invSr / len;
        freqStart = freqEnd;

        // Phases: a linearly moving increment, summed in closed form from the block's start.
        const auto p0 = static_cast<float>(phase);
        const auto incF = static_cast<float>(inc);
        const auto dIncF = static_cast<float>(dInc);
        for (int i = 0; i < len; ++i) ph[i] = p0 + static_cast<float>(i) * incF + kTri.v[i] * dIncF;
        if (hasFm) {
            const double indexEnd = fmIndexAt(m1);
            // The index is in radians and phases are in cycles, hence the division by 2π.
            const auto index = static_cast<float>(indexStart / kTwoPi);
            const auto dIndex = static_cast<float>((indexEnd - indexStart) / kTwoPi / len);
            indexStart = indexEnd;
            const auto mp0 = static_cast<float>(modPhase);
            const auto mInc = static_cast<float>(inc * fmRatio);
            const auto mdInc = static_cast<float>(dInc * fmRatio);
            for (int i = 0; i < len; ++i) {
                const float fi = static_cast<float>(i);
                // Shifts the carrier's phase, not its frequency. The sum can leave 0 to 1, so saw,
                // pulse and triangle wrap it before use.
                ph[i] += (index + fi * dIndex) * SinCycles(mp0 + fi * mInc + kTri.v[i] * mdInc);
            }
            modPhase = Wrap(modPhase + len * inc * fmRatio + kTri.v[len] * dInc * fmRatio);
        }

        switch (v.wave) {
            case Wave::Sine:
                for (int i = 0; i < len; ++i) sig[i] = SinCycles(ph[i]);
                break;
            case Wave::Triangle:
                for (int i = 0; i < len; ++i) sig[i] = 4.0f * std::fabs(Wrap(ph[i]) - 0.5f) - 1.0f;
                break;
            case Wave::Saw:
                for (int i = 0; i < len; ++i) {
                    const float w = Wrap(ph[i]);
                    // Capped at half a cycle so the correction zones on the two sides of an edge
                    // can't overlap.
                    const float dt = std::min(incF + static_cast<float>(i) * dIncF, 0.5f);
                    sig[i] = 2.0f * w - 1.0f - PolyBlep(w, dt);
                }
                break;
            case Wave::Square: {
                const auto pwF = static_cast<float>(pw);
                const auto dcF = static_cast<float>(pulseDc);
                for (int i = 0; i < len; ++i) {
                    const float w = Wrap(ph[i]);
                    const float dt = std::min(incF + static_cast<float>(i) * dIncF, 0.5f);
                    // The pulse rises at the wrap and falls at pwF. Adding 1 - pwF to the phase
                    // moves the fall to 0, so the same correction serves both edges, with opposite
                    // signs.
                    sig[i] = (w < pwF ? 1.0f : -1.0f) + PolyBlep(w, dt) -
                             PolyBlep(Wrap(w + 1.0f - pwF), dt) - dcF;
                }
                break;
            }
            case Wave::Noise:
            case Wave::Pink:
            case Wave::ChipNoise:
                for (int i = 0; i < len; ++i) {
                    if (held && start + i == event.holdFrames) {
                        // The second period replays the first's noise, so filters see a
                        // periodic input.
                        noise.Reseed(event.seed);
                        chipValue = noise.Next();
                    }
                    if (v.wave == Wave::Noise) {
                        sig[i] = static_cast<float>(noise.Next());
                    } else if (v.wave == Wave::Pink) {
                        sig[i] = static_cast<float>(pink.Next(noise.Next()));
                    } else {
                        // Numbers the cycles from the start of the voice, and a change of number
                        // brings a new value: at 1000 Hz and 48000 samples a second, a value lasts
                        // 48 samples.
                        const int64_t cycle = cycleBase + static_cast<int64_t>(ph[i]);
                        if (cycle != chipCycle) {
                            chipCycle = cycle;
                            chipValue = noise.Next();
                        }
                        sig[i] = static_cast<float>(chipValue);
                    }
                }
                break;
        }
        // Summed afresh in double rather than taken from the float phases, so their rounding
        // errors don't pile up. Whole cycles move to cycleBase: 0.9 + 0.29 = 1.19 leaves 0.19 and
        // adds 1.
        const double phaseEnd = phase + len * inc + kTri.v[len] * dInc;
        const auto wraps = static_cast<int64_t>(phaseEnd);
        cycleBase += wraps;
        phase = phaseEnd - static_cast<double>(wraps);

        if (filtered) {
            if (filterMoves) {
                // The cutoff keeps its value from the block's start for the whole block, unlike
                // pitch and tremolo, which ramp.
                const double cutoff = cutoffAt(m0);
                stage1.Set(v.filter.type, cutoff, v.filter.q, sr);
                if (fourPole) stage2.Set(v.filter.type, cutoff, v.filter.q, sr);
            }
            // Filtering comes before the envelope, so the envelope also fades the filter's
            // ringing.
            stage1.Process(sig, len);
            if (fourPole) stage2.Process(sig, len);
        }

        if (held) {
            for (int i = 0; i < len; ++i) lvl[i] = 1.0f;
        } else {
            env.Fill(lvl, len);
        }
        auto trem = static_cast<float>(amp);
        float dTrem = 0.0f;
        if (tremolo) {
            const double tremEnd = tremoloAt(m1);
            // The amplitude is folded into the ramp, so the last loop needs a single gain. Each
            // block starts from the gain the previous one ended on, which avoids steps.
            trem = static_cast<float>(tremStart * amp);
            dTrem = static_cast<float>((tremEnd - tremStart) * amp / len);
            tremStart = tremEnd;
        }
        float* dst = out + start;
        for (int i = 0; i < len; ++i) {
            dst[i] = sig[i] * lvl[i] * (trem + static_cast<float>(i) * dTrem);
        }
    }
}

}  // namespace wr
