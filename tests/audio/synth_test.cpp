/*
 * Renders sounds with the synthesiser and checks the finished samples by measurement, so the
 * expected values hold whatever method the synthesiser uses inside. Most synthesiser tests build a
 * JSON description, render it with RenderJson, pull out one channel and compare its RMS, zero
 * crossings, peak or loop seam with a figure worked out by hand. The parameterised suite over the
 * asset folder puts the game's own sound files through level, length and loop checks. Other groups
 * cover parse error messages, note names, loading a folder through SoundLibrary, cancelling a
 * render and conversion to 16-bit samples.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDescription.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Synth.h"

namespace wr {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSoundsDir = fs::path(WR_ASSETS_DIR) / "sounds";

// Assumes interleaved stereo, left first: frame 3 of the right channel is sample 3 * 2 + 1 = 7.
// The factor 2 is fixed and does not follow clip.channels.
std::vector<float> Channel(const AudioClip& clip, int channel) {
    std::vector<float> out(clip.Frames());
    for (std::size_t f = 0; f < out.size(); ++f) out[f] = clip.Sample(f * 2 + channel);
    return out;
}

// Sums in double so that tens of thousands of small squares do not lose precision. An empty input
// gives 0 instead of dividing by zero.
double Rms(const std::vector<float>& x) {
    double sum = 0.0;
    for (float v : x) sum += static_cast<double>(v) * v;
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// Counts sign changes, with zero taken as positive. A touch of exactly zero is therefore not
// counted twice: -1, 0, 1 gives one crossing, and a silent stretch gives none.
int ZeroCrossings(const std::vector<float>& x) {
    int n = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        if ((x[i - 1] < 0.0f) != (x[i] < 0.0f)) ++n;
    }
    return n;
}

/// The jump from the last frame of a loop back to its first, against the jumps between
/// neighbouring frames inside the clip: a seam that clicks stands out far above them.
struct SeamReport {
    float jump = 0.0f;
    float typical = 0.0f;  ///< 99.9th percentile of the jumps inside the clip
};

// Needs a clip of at least two frames, since it reads front(), back() and at least one inner jump.
SeamReport Seam(const AudioClip& clip, int channel) {
    const std::vector<float> x = Channel(clip, channel);
    std::vector<float> jumps;
    for (std::size_t i = 1; i < x.size(); ++i) jumps.push_back(std::fabs(x[i] - x[i - 1]));
    std::sort(jumps.begin(), jumps.end());
    SeamReport r;
    r.jump = std::fabs(x.front() - x.back());
    // Leaves out the largest thousandth, so a few isolated spikes do not set the yardstick. One
    // second has 44099 jumps, so the index is 44054 and 44 larger jumps are ignored.
    r.typical = jumps[jumps.size() * 999 / 1000];
    return r;
}

// Uses a new Synth for each call, so nothing carries over from one render to the next.
AudioClip RenderJson(const json& j, RenderInfo* info = nullptr) {
    return Synth().Render(j, "test.json", info);
}

/// One held-note timed voice: `seconds` of steady tone at a level below the limiter's knee.
json SteadyVoice(const std::string& wave, double freq, double seconds) {
    // Tests change or erase single fields under voices[0], so a difference from the plain tone
    // comes from that field alone. With no attack, release or fade the level is constant over the
    // whole clip. The extra braces after "voices" matter: nlohmann makes an object only from a
    // list of string-and-value pairs, and the outer pair makes the array.
    return json{{"format", 1},
                {"type", "effect"},
                {"duration", seconds},
                {"fadeOut", 0},
                {"voices",
                 {{{"wave", wave},
                   {"freq", freq},
                   {"gain", 0.5},
                   {"length", seconds},
                   {"env", {{"attack", 0}, {"decay", 0}, {"sustain", 1}, {"release", 0}}}}}}};
}

// ---------------------------------------------------------------------------------------------
// The game's own sound files.

std::vector<std::string> SoundFiles() {
    // Runs while gtest registers its tests, before any of them starts. directory_iterator throws
    // if the folder is missing, so that ends the whole program rather than failing one test.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kSoundsDir)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the order of the tests the same on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

class SynthSoundFileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SynthSoundFileTest, RendersLevelledAndShaped) {
    const SoundDescription d = LoadSoundDescription((kSoundsDir / (GetParam() + ".json")).string());
    // An alias has no audio of its own, so only the existence of its target is checked. The target
    // is rendered under its own name, because it is in the same folder.
    if (d.type == SoundType::Alias) {
        EXPECT_TRUE(fs::exists(kSoundsDir / (d.aliasOf + ".json"))) << d.aliasOf;
        return;
    }
    RenderInfo info;
    const AudioClip clip = Synth().Render(d, &info);
    ASSERT_GT(clip.Frames(), 0u);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_LE(clip.Peak(), 0.99f);
    EXPECT_GT(clip.Peak(), 0.05f) << "practically silent";
    // Levels come from the description, not from the limiter squashing an overloud mix.
    EXPECT_LE(info.limitedSamples, clip.samples.size() / 1000) << "peak " << info.peakBeforeLimiter;

    // Music is tested before loop so that a looping piece is held to 30 to 60 seconds and not to
    // the 4 seconds allowed for other loops. The seam check further down depends on loop alone and
    // so covers both.
    if (d.type == SoundType::Music) {
        EXPECT_GE(clip.Seconds(), 30.0);
        EXPECT_LE(clip.Seconds(), 60.0);
    } else if (d.loop) {
        EXPECT_LE(clip.Seconds(), 4.0);
    } else {
        EXPECT_LE(clip.Seconds(), 2.0) << "an effect, not a piece";
        // One-shots end on silence, so a cut-off never clicks.
        EXPECT_EQ(clip.samples[clip.samples.size() - 1], 0.0f);
        // With interleaved stereo the last two samples are one frame, so this is the left channel
        // and the line above is the right.
        EXPECT_EQ(clip.samples[clip.samples.size() - 2], 0.0f);
    }
    if (d.loop) {
        for (int channel = 0; channel < 2; ++channel) {
            const SeamReport seam = Seam(clip, channel);
            // The small constant is for very quiet loops, where the typical jump is close to zero:
            // one 16-bit step is about 0.00003, so 0.0001 allows roughly three steps of rounding.
            EXPECT_LE(seam.jump, 1.1f * seam.typical + 1e-4f)
                << "channel " << channel << " clicks at the loop point";
        }
    }
}

// A JSON file added to the sounds folder gets its own test without a change here.
INSTANTIATE_TEST_SUITE_P(AllSounds, SynthSoundFileTest, ::testing::ValuesIn(SoundFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // The file stem becomes part of the test name, and gtest accepts only
                             // letters, digits and underscores there. A sound file with a hyphen
                             // or a space in its name would stop the program at registration.
                             return info.param;
                         });

// Complements the suite above, which tests whatever files are present and so cannot notice one
// that has gone. The list is kept by hand: a new sound name used by the game has to be added here.
TEST(SynthSoundFiles, CoverEveryNameTheGameAsksFor) {
    const std::vector<std::string> wanted = {
        // sound manager and level objects
        "button_1", "button_2", "tapByOther", "portal", "portal_loop", "elevator", "elevator_loop",
        "elevator_loop_2", "cookie", "ui_award", "musicMenu", "musicGame", "music",
        // candy fly
        "candy_1", "candy_2", "candy_3",
        // animation sound players: three variants for a pick of 1..3, six for 1, 3..6
        "monsterBurst1", "monsterBurst2", "monsterBurst3", "monsterFidget1", "monsterFidget3",
        "monsterFidget4", "monsterFidget5", "monsterFidget6", "winStar1", "winStar2", "winStar3"};
    for (const std::string& name : wanted) {
        const fs::path file = kSoundsDir / (name + ".json");
        // Fatal, because the next step loads the file.
        ASSERT_TRUE(fs::exists(file)) << name;
        const SoundDescription d = LoadSoundDescription(file.string());
        if (d.type == SoundType::Alias) {
            EXPECT_TRUE(fs::exists(kSoundsDir / (d.aliasOf + ".json"))) << name;
        }
    }
    // These two must be music themselves; an alias to a piece of music would fail here although it
    // passes the loop above.
    EXPECT_EQ(LoadSoundDescription((kSoundsDir / "musicMenu.json").string()).type,
              SoundType::Music);
    EXPECT_EQ(LoadSoundDescription((kSoundsDir / "musicGame.json").string()).type,
              SoundType::Music);
}

// ---------------------------------------------------------------------------------------------
// Oscillators, envelopes, filters.

struct OscillatorCase {
    const char* wave;
    double freq;
    double rms;  ///< of one channel: 0.5 gain × 0.707 centre pan × the wave's own RMS
};

class SynthOscillatorTest : public ::testing::TestWithParam<OscillatorCase> {};

// The allowance is one percent plus two crossings, the two being for where the clip happens to
// start and end in the cycle. For 440 Hz that is 880 crossings, give or take 10.8.
TEST_P(SynthOscillatorTest, HasItsPitchAndLevel) {
    const OscillatorCase c = GetParam();
    const AudioClip clip = RenderJson(SteadyVoice(c.wave, c.freq, 1.0));
    ASSERT_EQ(clip.Frames(), 44100u);
    const std::vector<float> left = Channel(clip, 0);
    // Two crossings per cycle.
    EXPECT_NEAR(ZeroCrossings(left), 2.0 * c.freq, 2.0 * c.freq * 0.01 + 2.0);
    EXPECT_NEAR(Rms(left), c.rms, c.rms * 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, SynthOscillatorTest,
    ::testing::Values(OscillatorCase{"sine", 440.0, 0.25}, OscillatorCase{"sine", 55.0, 0.25},
                      OscillatorCase{"sine", 5000.0, 0.25}, OscillatorCase{"square", 440.0, 0.3536},
                      OscillatorCase{"saw", 220.0, 0.2041},
                      OscillatorCase{"triangle", 330.0, 0.2041}),
    [](const ::testing::TestParamInfo<OscillatorCase>& info) {
        // Gives names such as sine440. Two cases with the same wave and the same whole number of
        // hertz would clash, and gtest requires unique names.
        return std::string(info.param.wave) + std::to_string(static_cast<int>(info.param.freq));
    });

TEST(SynthOscillators, PulseWidthSetsTheDutyCycle) {
    json j = SteadyVoice("square", 100.0, 1.0);
    j["voices"][0]["pulseWidth"] = 0.25;
    const std::vector<float> left = Channel(RenderJson(j), 0);
    // The DC offset is taken out, so the high part sits above zero for about a quarter.
    const auto high = std::count_if(left.begin(), left.end(), [](float v) { return v > 0.0f; });
    EXPECT_NEAR(static_cast<double>(high) / left.size(), 0.25, 0.02);
    // A wave at +1 for a quarter of the cycle and -1 for the rest averages 0.25 - 0.75 = -0.5.
    // After gain and pan that would leave a mean near -0.18 here, far outside the tolerance, if
    // the offset stayed in.
    double mean = 0.0;
    for (float v : left) mean += v;
    EXPECT_NEAR(mean / left.size(), 0.0, 0.01);
}

TEST(SynthOscillators, PinkNoiseIsDarkerThanWhite) {
    // Divides the RMS of sample-to-sample differences by the RMS of the signal, so loudness
    // cancels out and only the share of high frequencies remains. For independent samples the
    // difference has twice the variance, which gives the square root of 2.
    auto brightness = [](const char* wave) {
        json j = SteadyVoice(wave, 1000.0, 1.0);
        j["voices"][0].erase("freq");
        const std::vector<float> x = Channel(RenderJson(j), 0);
        std::vector<float> diff(x.size() - 1);
        for (std::size_t i = 1; i < x.size(); ++i) diff[i - 1] = x[i] - x[i - 1];
        return Rms(diff) / Rms(x);
    };
    const double white = brightness("noise");
    const double pink = brightness("pink");
    EXPECT_NEAR(white, std::sqrt(2.0), 0.05);  // independent samples
    EXPECT_LT(pink, white / 2.0);
}

TEST(SynthOscillators, GlideReachesItsTarget) {
    json j = SteadyVoice("sine", 200.0, 1.0);
    j["voices"][0]["freqEnd"] = 800.0;
    j["voices"][0]["glide"] = 0.5;
    const std::vector<float> left = Channel(RenderJson(j), 0);
    // Starts at 0.5 s, just when the glide ends, so the tail should hold the target pitch
    // throughout. A glide that stopped at 700 Hz would give about 700 crossings and fail.
    const std::vector<float> tail(left.begin() + 22050, left.end());
    EXPECT_NEAR(ZeroCrossings(tail), 800.0, 10.0);  // half a second at 800 Hz
}

// The voice has no freq of its own: its pitch comes from the note. At tempo 60 one beat lasts a
// second, and gate 1.0 holds the note for all of it, so the crossings of the whole clip can be
// counted.
TEST(SynthOscillators, InstrumentNotesFollowTheirNames) {
    const json j = {
        {"format", 1},
        {"type", "effect"},
        {"tempo", 60},
        {"duration", 1.0},
        {"instruments",
         {{"tone",
           {{"gate", 1.0},
            {"voices",
             {{{"wave", "sine"},
               {"gain", 0.5},
               {"env", {{"attack", 0}, {"decay", 0}, {"sustain", 1}, {"release", 0}}}}}}}}}},
        {"tracks", {{{"instrument", "tone"}, {"notes", "C4:1"}}}}};
    // The tolerance is well under a semitone: C#4 would give about 554 crossings and B3 about 494,
    // against the expected 523.
    EXPECT_NEAR(ZeroCrossings(Channel(RenderJson(j), 0)), 2 * 261.63, 4.0);
}

TEST(SynthEnvelopes, AttackRampsAndReleaseLandsOnSilence) {
    json j = SteadyVoice("sine", 1000.0, 0.5);
    // With neither a duration nor a fade-out, the clip's length has to come from the voice: 0.5 s
    // of gate plus 0.2 s of release.
    j.erase("duration");
    j.erase("fadeOut");
    j["voices"][0]["env"] = {{"attack", 0.1}, {"decay", 0}, {"sustain", 1}, {"release", 0.2}};
    const std::vector<float> left = Channel(RenderJson(j), 0);
    // Times are in seconds and the window is cut off at the end of the clip, so a window wholly
    // past the end reports 0.
    auto peakIn = [&](double from, double to) {
        float p = 0.0f;
        for (auto i = static_cast<std::size_t>(from * 44100); i < to * 44100 && i < left.size();
             ++i) {
            p = std::max(p, std::fabs(left[i]));
        }
        return p;
    };
    // The attack takes 0.1 s, so after 10 ms a straight ramp has reached a tenth of the full
    // 0.354, about 0.035.
    EXPECT_LT(peakIn(0.0, 0.01), 0.05f);
    // The window lies between the end of the attack and the end of the gate, where the level is
    // steady at 0.5 × 0.7071 = 0.3536.
    EXPECT_NEAR(peakIn(0.2, 0.45), 0.3536f, 0.01f);
    EXPECT_LT(peakIn(0.66, 0.7), 0.01f);         // 60 dB down by the end of the release
    EXPECT_NEAR(left.size(), 0.7 * 44100, 441);  // trimmed to gate + release
    EXPECT_EQ(left.back(), 0.0f);
}

struct FilterCase {
    const char* type;
    double cutoff;
    double toneHz;
    double minDb;  ///< gain of the tone through the filter, within [minDb, maxDb]
    double maxDb;
};

class SynthFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Renders the same tone with and without the filter, so gain, pan and the wave's own RMS cancel
// and only the filter's effect is left. Half the level would read as about -6 dB.
TEST_P(SynthFilterTest, ShapesTheTone) {
    const FilterCase c = GetParam();
    const double dry = Rms(Channel(RenderJson(SteadyVoice("sine", c.toneHz, 1.0)), 0));
    json j = SteadyVoice("sine", c.toneHz, 1.0);
    j["voices"][0]["filter"] = {{"type", c.type}, {"cutoff", c.cutoff}};
    const double wet = Rms(Channel(RenderJson(j), 0));
    const double db = 20.0 * std::log10(wet / dry);
    EXPECT_GE(db, c.minDb);
    EXPECT_LE(db, c.maxDb);
}

// The ranges fit a second-order slope of 40 dB per decade: 5000 Hz through a 500 Hz lowpass is one
// decade out, about -40 dB, and 2000 Hz through 60 Hz is about -61 dB. The test name holds only
// type and tone, so two cases that differ just in cutoff would clash.
INSTANTIATE_TEST_SUITE_P(Shapes, SynthFilterTest,
                         ::testing::Values(FilterCase{"lowpass", 500, 100, -0.5, 0.5},
                                           FilterCase{"lowpass", 500, 5000, -60, -35},
                                           FilterCase{"lowpass", 60, 2000, -80, -55},
                                           FilterCase{"highpass", 2000, 200, -60, -35},
                                           FilterCase{"highpass", 2000, 10000, -0.5, 0.5},
                                           FilterCase{"bandpass", 1000, 1000, -0.5, 0.5},
                                           FilterCase{"bandpass", 1000, 100, -30, -15}),
                         [](const ::testing::TestParamInfo<FilterCase>& info) {
                             return std::string(info.param.type) +
                                    std::to_string(static_cast<int>(info.param.toneHz));
                         });

TEST(SynthEffects, EchoRepeatsAfterItsDelay) {
    const json j = {{"format", 1},
                    {"type", "effect"},
                    {"voices",
                     {{{"wave", "sine"},
                       {"freq", 2000},
                       {"gain", 0.5},
                       {"env", {{"attack", 0.001}, {"decay", 0.02}, {"sustain", 0}}}}}},
                    {"echo", {{"delay", 0.25}, {"feedback", 0.5}, {"mix", 0.5}}}};
    const std::vector<float> left = Channel(RenderJson(j), 0);
    // The 30 ms window holds the whole burst, 1 ms of attack and 20 ms of decay, and closes long
    // before the next repeat is due 250 ms later.
    auto peakNear = [&](double t) {
        float p = 0.0f;
        for (auto i = static_cast<std::size_t>(t * 44100);
             i < (t + 0.03) * 44100 && i < left.size(); ++i) {
            p = std::max(p, std::fabs(left[i]));
        }
        return p;
    };
    // Each sound should be half as loud as the one before it, so the three peaks relate as 1, 0.5
    // and 0.25.
    const float first = peakNear(0.0), echo1 = peakNear(0.25), echo2 = peakNear(0.5);
    EXPECT_NEAR(echo1 / first, 0.5f, 0.08f);
    EXPECT_NEAR(echo2 / echo1, 0.5f, 0.1f);
    EXPECT_LT(peakNear(0.1), first * 0.01f);  // silence between the repeats
}

TEST(SynthEffects, LimiterKeepsAnOverloadedMixBelowTheCeiling) {
    json j = SteadyVoice("square", 200.0, 0.5);
    // After the centre pan this is about 8 × 0.707 = 5.7, far enough over full scale that the
    // limiter must act.
    j["voices"][0]["gain"] = 8.0;
    RenderInfo info;
    const AudioClip clip = RenderJson(j, &info);
    EXPECT_GT(info.peakBeforeLimiter, 2.0f);
    EXPECT_GT(info.limitedSamples, 0u);
    EXPECT_LE(clip.Peak(), Synth::kLimiterCeiling);
}

TEST(SynthEffects, PeakNormalisesTheWholeSound) {
    json j = SteadyVoice("sine", 300.0, 0.5);
    // The tone alone peaks at about 0.354, so this case needs the sound to be raised, not just
    // held down.
    j["peak"] = 0.6;
    EXPECT_NEAR(RenderJson(j).Peak(), 0.6f, 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// Loops.

/// Two bars at 120 bpm (4 s) of a pad chord whose long release runs past the loop's end, with
/// reverb and echo tails on top.
json LoopingPiece() {
    // The notes fill the loop exactly: 4 + 3 + 1 = 8 beats of 0.5 s. The last chord starts at 3.5
    // s and is held to 4.0 s, so its whole 1.5 s release falls beyond the end and has to be
    // carried round to the start. Changing a note length means changing another, or the track no
    // longer fills its bars.
    return {{"format", 1},
            {"type", "music"},
            {"tempo", 120},
            {"bars", 2},
            {"instruments",
             {{"pad",
               {{"gate", 1.0},
                {"voices",
                 {{{"wave", "saw"},
                   {"filter", {{"type", "lowpass"}, {"cutoff", 1500}}},
                   {"env", {{"attack", 0.05}, {"sustain", 0.8}, {"release", 1.5}}}}}}}}}},
            {"tracks",
             {{{"instrument", "pad"},
               {"gain", 0.2},
               {"notes", "C4+E4+G4:4 | A3+C4+E4:3 F3+A3+C4:1 |"}}}},
            {"reverb", {{"room", 0.6}, {"mix", 0.3}}},
            {"echo", {{"delayBeats", 0.75}, {"feedback", 0.4}, {"mix", 0.3}}}};
}

// Compares exactly, since even one frame too many or too few would add up with every repeat.
TEST(SynthLoops, LastExactlyTheirBars) {
    const AudioClip clip = RenderJson(LoopingPiece());
    EXPECT_EQ(clip.Frames(), 4u * 44100u);  // 2 bars × 4 beats × 0.5 s
}

TEST(SynthLoops, WrapTailsRoundToTheStart) {
    const AudioClip clip = RenderJson(LoopingPiece());
    // The first note's attack starts from silence; whatever sounds in the first millisecond is
    // the wrapped release and reverb of the last chord.
    const std::vector<float> left = Channel(clip, 0);
    // 44 frames are one millisecond, only a fiftieth of the pad's 0.05 s attack.
    const std::vector<float> first(left.begin(), left.begin() + 44);
    EXPECT_GT(Rms(first), 0.01);
    for (int channel = 0; channel < 2; ++channel) {
        const SeamReport seam = Seam(clip, channel);
        EXPECT_LE(seam.jump, 1.1f * seam.typical) << "channel " << channel;
    }
}

// Over a loop of 1.0 s only whole numbers of hertz come back to where they began: at 101.37 Hz the
// saw would stop 0.37 of a cycle in. The pink voice has no cycle to fit, so it also tests how held
// noise and a filter's memory are joined at the seam.
TEST(SynthLoops, HeldVoicesRepeatWithoutAClick) {
    // Frequencies and rates that do not fit the loop a whole number of times: the synthesiser
    // has to bend them so they do.
    const json j = {
        {"format", 1},
        {"type", "effect"},
        {"loop", true},
        {"duration", 1.0},
        {"voices",
         {{{"wave", "saw"},
           {"freq", 101.37},
           {"hold", true},
           {"gain", 0.3},
           {"tremolo", {{"rate", 3.3}, {"depth", 0.5}}},
           {"filter", {{"type", "lowpass"}, {"cutoff", 800}, {"lfoRate", 1.7}, {"lfoDepth", 1}}}},
          {{"wave", "sine"},
           {"freq", 333.3},
           {"hold", true},
           {"gain", 0.3},
           {"vibrato", {{"rate", 5.1}, {"depth", 0.5}}},
           {"fm", {{"ratio", 1.37}, {"index", 2}}}},
          {{"wave", "pink"},
           {"hold", true},
           {"gain", 0.3},
           {"filter", {{"type", "bandpass"}, {"cutoff", 600}, {"q", 4}}}}}}};
    const AudioClip clip = RenderJson(j);
    // The pitches and rates may be bent to fit, but the length of the loop may not.
    ASSERT_EQ(clip.Frames(), 44100u);
    for (int channel = 0; channel < 2; ++channel) {
        const SeamReport seam = Seam(clip, channel);
        EXPECT_LE(seam.jump, 1.1f * seam.typical) << "channel " << channel;
    }
}

// ---------------------------------------------------------------------------------------------
// Determinism.

json NoisyPiece(int seed) {
    // Adds the two things that depend on chance, a noise voice and humanised timing and velocity,
    // to a piece that otherwise has neither.
    json j = LoopingPiece();
    j["seed"] = seed;
    j["instruments"]["hat"] = {{"oneShot", true},
                               {"voices",
                                {{{"wave", "noise"},
                                  {"filter", {{"type", "highpass"}, {"cutoff", 6000}}},
                                  {"env", {{"attack", 0.001}, {"decay", 0.05}, {"sustain", 0}}}}}}};
    // A length carries over to the notes after it, so eight hits of 0.5 beat make one bar of four,
    // which divides the two-bar loop evenly.
    j["tracks"].push_back({{"instrument", "hat"},
                           {"humanize", {{"time", 0.005}, {"velocity", 0.3}}},
                           {"notes", "x:0.5 x x x x x x x |"}});
    return j;
}

// Each render has its own Synth, so equality here means that the result depends on the description
// alone. The second seed guards against the opposite mistake, a generator that ignores it.
TEST(SynthDeterminism, SameDescriptionGivesTheSameSamples) {
    const AudioClip a = RenderJson(NoisyPiece(7));
    const AudioClip b = RenderJson(NoisyPiece(7));
    EXPECT_TRUE(a.samples == b.samples);
    const AudioClip c = RenderJson(NoisyPiece(8));
    EXPECT_FALSE(a.samples == c.samples) << "the seed must reach the noise and the humanising";
}

// ---------------------------------------------------------------------------------------------
// Description errors name the file and the field.

struct ParseErrorCase {
    // Used as the gtest name, so it must be unique and made of letters, digits or underscores.
    const char* name;
    const char* document;
    const char* expected;  ///< part of the message after "test.json: "
};

class SynthParseErrorTest : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(SynthParseErrorTest, NamesTheField) {
    const ParseErrorCase c = GetParam();
    try {
        // The document itself must be well-formed JSON: json::parse throws a different exception
        // type, which the handler below does not catch.
        ParseSoundDescription(json::parse(c.document), "test.json");
        FAIL() << "accepted: " << c.document;
    } catch (const SoundDescriptionError& e) {
        const std::string message = e.what();
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(message.rfind("test.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// Joined by the compiler from adjacent string literals, so the argument must be a literal too. It
// becomes voices[0] in the error messages.
#define WR_EFFECT(voice) R"({"format":1,"type":"effect","voices":[)" voice "]}"
// One bar of four beats with a single valid instrument "i", so that the fault in a case lies in
// the track passed in.
#define WR_MUSIC(tracks)                                                                                                    \
    R"({"format":1,"type":"music","tempo":120,"bars":1,"instruments":{"i":{"voices":[{"wave":"sine"}]}},"tracks":[)" tracks \
    "]}"

// Some documents lack more than the field they are named for: NoFormat has no voices either, yet
// the message must name the format. BarLineOffTheBar adds up to 3 + 1 = 4 beats, so only the
// position of its bar line is wrong. Note tokens are counted from 1, while voices, tracks and
// sequence entries are counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SynthParseErrorTest,
    ::testing::Values(
        ParseErrorCase{"NoFormat", R"({"type":"effect"})", "format: is required"},
        ParseErrorCase{"LaterFormat", R"({"format":2,"type":"effect"})", "format: version 2"},
        ParseErrorCase{"NoType", R"({"format":1})", "type: is required"},
        ParseErrorCase{"UnknownType", R"({"format":1,"type":"song"})", "type: unknown value"},
        ParseErrorCase{"NoVoices", R"({"format":1,"type":"effect"})", "voices:"},
        ParseErrorCase{"UnknownWave", WR_EFFECT(R"({"wave":"sinus","freq":1})"),
                       "voices[0].wave: unknown value \"sinus\""},
        ParseErrorCase{"MisspeltField",
                       WR_EFFECT(R"({"wave":"sine","freq":440,"env":{"atack":0.1}})"),
                       "voices[0].env.atack: unknown field"},
        ParseErrorCase{"NegativeTime",
                       WR_EFFECT(R"({"wave":"sine","freq":440,"env":{"attack":-1}})"),
                       "voices[0].env.attack: must be between 0"},
        ParseErrorCase{"TextForNumber", WR_EFFECT(R"({"wave":"sine","freq":"high"})"),
                       "voices[0].freq: must be a number"},
        ParseErrorCase{"TimedVoiceWithoutPitch", WR_EFFECT(R"({"wave":"saw"})"),
                       "voices[0].freq: is required"},
        ParseErrorCase{"HoldOutsideLoop", WR_EFFECT(R"({"wave":"sine","freq":1,"hold":true})"),
                       "voices[0].hold: only a loop"},
        ParseErrorCase{"UnknownInstrument", WR_MUSIC(R"({"instrument":"piano","notes":"C4:4"})"),
                       "tracks[0].instrument: no instrument named \"piano\""},
        ParseErrorCase{"BadNoteName", WR_MUSIC(R"({"instrument":"i","notes":"C4:2 H4:2"})"),
                       "tracks[0].notes: token 2 \"H4:2\""},
        ParseErrorCase{"BarLineOffTheBar", WR_MUSIC(R"({"instrument":"i","notes":"C4:3 | C4:1"})"),
                       "not on a bar boundary"},
        ParseErrorCase{"TrackDoesNotFillTheLoop", WR_MUSIC(R"({"instrument":"i","notes":"C4:3"})"),
                       "tracks[0]: lasts 3"},
        ParseErrorCase{"UnknownPattern",
                       WR_MUSIC(R"({"instrument":"i","patterns":{"A":"C4:4"},"sequence":["B"]})"),
                       "tracks[0].sequence[0]: no pattern named \"B\""},
        ParseErrorCase{"MusicWithoutBars", R"({"format":1,"type":"music","tempo":100,"tracks":[]})",
                       "bars: is required"},
        ParseErrorCase{"AliasWithoutTarget", R"({"format":1,"type":"alias"})", "of: is required"}),
    [](const ::testing::TestParamInfo<ParseErrorCase>& info) { return info.param.name; });

#undef WR_EFFECT
#undef WR_MUSIC

TEST(SynthNoteNames, MapToMidiNumbers) {
    // The number is 12 × (octave + 1) plus the semitone, and the octave belongs to the letter,
    // before the accidental: B#3 is 48 + 11 + 1 = 60 and Cb4 is 60 - 1 = 59. G9 is 127, the top of
    // the MIDI range, so G#9 has no number.
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"A4", 69},           {"C4", 60},          {"C#4", 61},
        {"Db4", 61},          {"B#3", 60},         {"Cb4", 59},
        {"A-1", 9},           {"G9", 127},         {"G#9", std::nullopt},
        {"H4", std::nullopt}, {"C", std::nullopt}, {"C10", std::nullopt},
        {"c4", std::nullopt}, {"", std::nullopt}};
    for (const auto& [name, midi] : cases) EXPECT_EQ(ParseNoteName(name), midi) << name;
    EXPECT_DOUBLE_EQ(MidiToHz(69), 440.0);
    // Nine semitones below A4: 440 × 2^(-9/12) = 261.6256.
    EXPECT_NEAR(MidiToHz(60), 261.6256, 1e-3);
}

// ---------------------------------------------------------------------------------------------
// The library.

class SynthSoundLibraryTest : public ::testing::Test {
  protected:
    // The test name and process id keep the folders apart when tests run side by side in separate
    // processes.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("wr_sound_library_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    // gtest calls this even when a fatal assertion has cut the test short, so the folder does not
    // stay behind.
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& file, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a test calls Load.
        std::ofstream(dir_ / file) << text;
    }
    fs::path dir_;
};

TEST_F(SynthSoundLibraryTest, NamesClipsByFileAndSharesAliases) {
    Write("blip.json", SteadyVoice("sine", 880, 0.1).dump());
    Write("blop.json", R"({"format":1,"type":"alias","of":"blip"})");
    // Must be passed over without a complaint: the test expects no errors at all.
    Write("notes.txt", "not a sound");
    const SoundLibrary library = SoundLibrary::Load(dir_);
    EXPECT_TRUE(library.Errors().empty());
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"blip", "blop"}));
    ASSERT_NE(library.Find("blip"), nullptr);
    // Compares pointers, not samples: an alias leads to the same clip object and not to a second
    // rendering.
    EXPECT_EQ(library.Find("blip"), library.Find("blop"));
    EXPECT_EQ(library.Find("missing"), nullptr);
}

// The three bad files fail in different ways: one is not JSON, one has a wrong field, and one is a
// valid alias whose target does not exist. None of them may keep the good file from loading.
TEST_F(SynthSoundLibraryTest, LeavesOutBadFilesAndSaysWhy) {
    Write("good.json", SteadyVoice("sine", 440, 0.1).dump());
    Write("typo.json", R"({"format":1,"type":"effect","voices":[{"wave":"sine","fre":1}]})");
    Write("broken.json", "{ not json");
    Write("lost.json", R"({"format":1,"type":"alias","of":"nowhere"})");
    const SoundLibrary library = SoundLibrary::Load(dir_);
    EXPECT_EQ(library.Names(), std::vector<std::string>{"good"});
    std::vector<std::string> errors = library.Errors();
    // Sorted so that the test does not depend on the order in which the errors were gathered.
    std::sort(errors.begin(), errors.end());
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("broken.json: not valid JSON", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("lost.json: of: no sound named \"nowhere\"", 0), 0u) << errors[1];
    // Checks only as far as the voice, because this voice has both an unknown field and no freq,
    // and either may be reported.
    EXPECT_EQ(errors[2].rfind("typo.json: voices[0].", 0), 0u) << errors[2];
}

TEST_F(SynthSoundLibraryTest, AMissingFolderIsAnErrorNotACrash) {
    const SoundLibrary library = SoundLibrary::Load(dir_ / "nowhere");
    EXPECT_EQ(library.Size(), 0u);
    ASSERT_EQ(library.Errors().size(), 1u);
    EXPECT_NE(library.Errors()[0].find("nowhere"), std::string::npos) << library.Errors()[0];
}

TEST_F(SynthSoundLibraryTest, ThreadsDoNotChangeTheResult) {
    // Different seeds give every file its own noise, so random state shared between renders would
    // show up as a difference between the two loads.
    for (int i = 0; i < 6; ++i) Write("n" + std::to_string(i) + ".json", NoisyPiece(i).dump());
    const SoundLibrary one = SoundLibrary::Load(dir_, 1);
    const SoundLibrary many = SoundLibrary::Load(dir_, 4);
    // Fatal, because the loop looks up names from the first library in the second and dereferences
    // the result.
    ASSERT_EQ(one.Names(), many.Names());
    for (const std::string& name : one.Names()) {
        EXPECT_TRUE(one.Find(name)->samples == many.Find(name)->samples) << name;
    }
}

// ---------------------------------------------------------------------------------------------
// Clips.

TEST(SynthCancel, ARaisedFlagStopsTheRenderAndALoweredOneChangesNothing) {
    const json j = SteadyVoice("sine", 440, 1.0);
    // The synth is given the address of this flag and sees later changes to it, so the flag has to
    // live as long as the synth renders.
    std::atomic<bool> cancel{false};
    Synth synth;
    synth.SetCancelFlag(&cancel);
    EXPECT_EQ(Channel(synth.Render(j, "test.json"), 0), Channel(RenderJson(j), 0));
    // Raised before the render begins, so this shows that the flag is obeyed, not how quickly a
    // running render stops.
    cancel = true;
    EXPECT_THROW(synth.Render(j, "test.json"), RenderCancelled);
}

TEST(SynthAudioClips, ConvertToInt16) {
    // Values beyond ±1 are clamped, and the scale is 32767 on both sides, so -1 becomes -32767.
    // Halves round away from zero: 0.5 × 32767 = 16383.5 becomes 16384. NaN becomes silence.
    const std::vector<float> raw = {0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 0.5f, -0.5f, std::nanf("")};
    AudioClip clip;
    clip.samples = ToInt16(raw);
    EXPECT_EQ(clip.samples,
              (std::vector<int16_t>{0, 32767, -32767, 32767, -32767, 16384, -16384, 0}));
    // Relies on the defaults of AudioClip, two channels at 44100 Hz: eight samples make four
    // frames.
    EXPECT_EQ(clip.Frames(), 4u);
    EXPECT_DOUBLE_EQ(clip.Seconds(), 4.0 / 44100.0);
    EXPECT_FLOAT_EQ(clip.Sample(1), 1.0f);
    EXPECT_FLOAT_EQ(clip.Peak(), 1.0f);
}

}  // namespace
}  // namespace wr
