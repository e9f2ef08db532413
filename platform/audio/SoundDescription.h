#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/SoundDescriptionError.h"

namespace wr {

/// Oscillator shapes. `ChipNoise` is white noise held for one period of the voice's frequency,
/// so it can be pitched like an old sound chip's noise channel.
enum class Wave { Sine, Square, Saw, Triangle, Noise, Pink, ChipNoise };

enum class FilterType { None, LowPass, HighPass, BandPass };

enum class SweepCurve { Exponential, Linear };

/// Times in seconds; `decay` and `release` are the time to fall by 60 dB (the curve is
/// exponential and lands exactly on its target). `sustain` is a level in [0, 1].
struct EnvelopeParams {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
};

/// Cutoffs in Hz. The cutoff moves exponentially from `cutoff` to `cutoffEnd` over `time`
/// seconds (the voice's gate when `time` is negative). The LFO moves it by `lfoDepth` octaves.
struct FilterParams {
    FilterType type = FilterType::None;
    double cutoff = 1000.0;
    std::optional<double> cutoffEnd;
    double time = -1.0;
    double q = 0.7071;
    int order = 2;  ///< 2 or 4 (two identical sections)
    double lfoRate = 0.0;
    double lfoDepth = 0.0;
};

/// Phase modulation by a sine at the carrier frequency × `ratio`. The index (in radians) moves
/// exponentially from `index` to `indexEnd` over `time` seconds, so bells and plucks get
/// brighter at the strike and mellow as they ring.
struct FmParams {
    double ratio = 0.0;  ///< 0 = no FM
    double index = 0.0;
    std::optional<double> indexEnd;
    double time = -1.0;
};

struct VibratoParams {
    double rate = 0.0;   ///< Hz
    double depth = 0.0;  ///< semitones, peak
    double delay = 0.0;  ///< seconds before it fades in
};

struct TremoloParams {
    double rate = 0.0;   ///< Hz
    double depth = 0.0;  ///< 0..1: the level dips to 1 - depth
};

/// A short decaying pitch offset at the start: kicks, toms, plucks.
struct PitchDropParams {
    double semis = 0.0;
    double time = 0.0;  ///< seconds for the offset to fall by 60 dB
};

/// Steps through semitone offsets, `rate` seconds per step (chiptune pickups).
struct ArpParams {
    std::vector<double> steps;
    double rate = 0.0;
    bool repeat = true;
};

/// One oscillator with its envelope, filter and modulators.
struct VoiceParams {
    Wave wave = Wave::Sine;
    std::optional<double> freq;  ///< Hz; an instrument voice without it follows the note
    double ratio = 1.0;
    double detune = 0.0;  ///< cents
    std::optional<double> freqEnd;
    double glide = -1.0;  ///< seconds; negative = over the whole gate
    SweepCurve curve = SweepCurve::Exponential;
    PitchDropParams pitchDrop;
    ArpParams arp;
    double pulseWidth = 0.5;
    VibratoParams vibrato;
    TremoloParams tremolo;
    FmParams fm;
    FilterParams filter;
    EnvelopeParams env;
    double gain = 1.0;
    double pan = 0.0;  ///< -1 left .. 1 right
    double reverbSend = 1.0;
    double echoSend = 1.0;

    // Timing of a voice listed directly in "voices" (not used inside instruments).
    double start = 0.0;            ///< seconds
    std::optional<double> length;  ///< seconds of gate; absent = attack and decay play out
    bool hold = false;             ///< plays through a whole loop without envelope, seamlessly
};

struct InstrumentParams {
    std::vector<VoiceParams> voices;
    double gate = 0.9;  ///< fraction of the written note length held before the release
    double gain = 1.0;
    bool oneShot = false;  ///< ignores note lengths: attack and decay always play out
};

/// One note or chord of a pattern. `midi` is empty for a rest.
struct Note {
    double beat = 0.0;  ///< onset within the pattern
    double beats = 1.0;
    std::vector<int> midi;
    double velocity = 1.0;
};

struct SequenceEntry {
    std::string pattern;
    int repeat = 1;
    int transpose = 0;
    double gain = 1.0;
};

struct HumanizeParams {
    double time = 0.0;      ///< seconds, largest onset shift either way
    double velocity = 0.0;  ///< largest relative velocity change
};

struct TrackParams {
    std::string name;
    std::string instrument;
    double gain = 1.0;
    double pan = 0.0;
    int transpose = 0;
    double start = 0.0;  ///< beats
    double reverbSend = 1.0;
    double echoSend = 1.0;
    HumanizeParams humanize;
    std::map<std::string, std::vector<Note>> patterns;
    std::vector<SequenceEntry> sequence;
};

struct EchoParams {
    bool enabled = false;
    double delay = 0.25;  ///< seconds (from "delay", or "delayBeats" × beat length)
    double feedback = 0.35;
    double mix = 0.3;
    double damp = 0.3;
    bool pingPong = false;
};

struct ReverbParams {
    bool enabled = false;
    double room = 0.5;
    double damp = 0.5;
    double mix = 0.25;
    double width = 1.0;
};

enum class SoundType { Effect, Music, Alias };

/// A parsed, validated description file (format 1). See assets/sounds/README.md for the file
/// format. Values are checked for range when parsed, so the synthesiser never sees a NaN, a
/// negative time or an unknown instrument.
struct SoundDescription {
    static constexpr int kFormat = 1;

    std::string source;  ///< file name used in messages
    SoundType type = SoundType::Effect;
    std::string aliasOf;
    bool loop = false;
    std::optional<double> duration;  ///< seconds
    double tempo = 120.0;
    double beatsPerBar = 4.0;
    std::optional<double> bars;
    double swing = 0.0;
    uint32_t seed = 1;
    double gain = 1.0;
    std::optional<double> peak;
    double fadeOut = 0.01;
    std::vector<VoiceParams> voices;
    std::map<std::string, InstrumentParams> instruments;
    std::vector<TrackParams> tracks;
    EchoParams echo;
    ReverbParams reverb;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    /// Length of one loop in seconds, when the sound loops.
    std::optional<double> LoopSeconds() const;
};

/// Checks `json` against format 1 and returns the description. `source` names the file in
/// error messages. Throws SoundDescriptionError naming the file and the field.
SoundDescription ParseSoundDescription(const nlohmann::json& json, std::string_view source);

/// Reads and parses one description file; a file that cannot be read or is not JSON throws
/// SoundDescriptionError too. The file's text goes to `text` when given (a cache's key).
SoundDescription LoadSoundDescription(const std::string& path, std::string* text = nullptr);

/// MIDI note number of a name such as "C4" (60), "F#3", "Bb2", "A-1"; none if malformed.
std::optional<int> ParseNoteName(std::string_view name);

/// Frequency in Hz of a MIDI note number (A4 = 69 = 440 Hz).
double MidiToHz(double midi);

}  // namespace wr
