/*
 * Turns a JSON sound description into a range-checked SoundDescription, or throws
 * SoundDescriptionError naming the source, the field path and the problem. LoadSoundDescription
 * reads the bytes and parses the JSON; ParseSoundDescription then hands nested objects to the Read
 * functions, which fetch their fields through a FieldReader. A reader records the names it is
 * asked for, so its RejectUnknown call has to come after the last field read. Order matters at the
 * top level too: tempo, bars and loop are settled before voices, tracks and echo, and instruments
 * are read before the tracks that refer to them.
 */
#include "platform/audio/SoundDescription.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace wr {

namespace {

using nlohmann::json;

/// Reads the fields of one JSON object, knows where it is in the file, and refuses fields it
/// was never asked about (a misspelt "atack" would otherwise be silently ignored).
class FieldReader {
  public:
    // Keeps a reference to the JSON object but owns copies of the two strings, so the document has
    // to outlive the reader. Passing a list, number or null here fails at once, which lets the
    // other methods treat object_ as an object.
    FieldReader(const json& object, std::string source, std::string path)
        : object_(object), source_(std::move(source)), path_(std::move(path)) {
        if (!object_.is_object()) Fail("", "must be an object");
    }

    // Builds messages of the form "kick.json: voices[0].gain: must be ...". An empty field blames
    // the object itself, and "(top level)" stands in when the path is empty as well. Because it
    // does not return, callers can go on to use a value right after the check that guards it.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        std::string where = path_;
        if (!field.empty()) where += (where.empty() ? "" : ".") + std::string(field);
        if (where.empty()) where = "(top level)";
        throw SoundDescriptionError(source_ + ": " + where + ": " + std::string(problem));
    }

    std::string Path(std::string_view field) const {
        return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
    }
    const std::string& Source() const { return source_; }

    // Asking counts as knowing: the name is recorded even when the field is absent. An explicit
    // null counts as present, so it goes on to the type check instead of taking the fallback.
    bool Has(const char* field) {
        seen_.insert(field);
        return object_.contains(field);
    }
    // Callers check Has first, because at() on a missing key throws the JSON library's own
    // exception instead of a SoundDescriptionError.
    const json& Raw(const char* field) {
        seen_.insert(field);
        return object_.at(field);
    }

    // The fallback is returned without a range check. Callers rely on this to keep defaults
    // outside the range a file may write, such as the -1 of a filter's time.
    double Number(const char* field, double fallback, double min, double max) {
        if (!Has(field)) return fallback;
        return CheckedNumber(field, min, max);
    }
    std::optional<double> OptionalNumber(const char* field, double min, double max) {
        if (!Has(field)) return std::nullopt;
        return CheckedNumber(field, min, max);
    }
    double RequiredNumber(const char* field, double min, double max) {
        if (!Has(field)) Fail(field, "is required");
        return CheckedNumber(field, min, max);
    }
    int Integer(const char* field, int fallback, int min, int max) {
        if (!Has(field)) return fallback;
        const json& v = object_.at(field);
        // A number written as 4.0 is stored as floating point and is refused here, even though its
        // value is whole.
        if (!v.is_number_integer()) Fail(field, "must be a whole number");
        const auto n = v.get<int64_t>();
        if (n < min || n > max) Fail(field, RangeText(min, max));
        return static_cast<int>(n);
    }
    bool Bool(const char* field, bool fallback) {
        if (!Has(field)) return fallback;
        const json& v = object_.at(field);
        if (!v.is_boolean()) Fail(field, "must be true or false");
        return v.get<bool>();
    }
    std::string String(const char* field, std::string fallback) {
        if (!Has(field)) return fallback;
        const json& v = object_.at(field);
        if (!v.is_string()) Fail(field, "must be a string");
        return v.get<std::string>();
    }
    std::string RequiredString(const char* field) {
        if (!Has(field)) Fail(field, "is required");
        // Only presence and type are checked, so an empty string passes; a caller that needs text
        // has to test for it, as the alias branch does with "of".
        return String(field, "");
    }
    // Maps a string to an enum value by exact, case-sensitive match. The loop gathers the names it
    // has passed, so when nothing matches the list is complete for the message: "wave": "sin"
    // reports sine, square, saw and so on.
    template <typename Enum>
    Enum Choice(const char* field, Enum fallback,
                std::initializer_list<std::pair<const char*, Enum>> choices) {
        if (!Has(field)) return fallback;
        const std::string text = String(field, "");
        std::string list;
        for (const auto& [name, value] : choices) {
            if (text == name) return value;
            list += (list.empty() ? "" : ", ") + std::string(name);
        }
        Fail(field, "unknown value \"" + text + "\" (expected one of " + list + ")");
    }
    // The child gets the extended path and a fresh, empty set of seen names, so it needs its own
    // RejectUnknown call. The parent's check covers the parent's direct keys and does not descend.
    FieldReader Child(const char* field) {
        seen_.insert(field);
        return FieldReader(object_.at(field), source_, Path(field));
    }

    /// Call when every known field has been read.
    void RejectUnknown() const {
        for (const auto& item : object_.items()) {
            // "comment" lets a file explain itself anywhere.
            if (item.key() == "comment") continue;
            if (!seen_.count(item.key())) Fail(item.key(), "unknown field");
        }
    }

  private:
    static std::string Format(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    static std::string RangeText(double min, double max) {
        return "must be between " + Format(min) + " and " + Format(max);
    }
    // Expects the field to exist. Both bounds are inclusive, and whole numbers are accepted as
    // well as fractions.
    double CheckedNumber(const char* field, double min, double max) {
        const json& v = object_.at(field);
        if (!v.is_number()) Fail(field, "must be a number");
        const double d = v.get<double>();
        // The finiteness test is needed beside the comparisons, because a NaN compares false with
        // both bounds and would otherwise pass.
        if (!std::isfinite(d) || d < min || d > max) Fail(field, RangeText(min, max));
        return d;
    }

    // Not owned; it refers into the parsed document, and child readers refer to nested parts of
    // that same document.
    const json& object_;
    std::string source_;
    std::string path_;
    // Names asked for so far, whether or not they were present. RejectUnknown compares the
    // object's keys with this set.
    std::set<std::string> seen_;
};

// Upper bound for durations, glides and start times as well as for a whole loop. The loop check
// spells out "120 seconds" in its message, so change both together.
constexpr double kMaxSeconds = 120.0;
constexpr double kMaxHz = 20000.0;

// Missing fields keep the defaults of EnvelopeParams, since each default is passed back in as the
// fallback. The reader is taken by value, so its record of seen names belongs to this one object.
EnvelopeParams ReadEnvelope(FieldReader r) {
    EnvelopeParams e;
    e.attack = r.Number("attack", e.attack, 0.0, 10.0);
    e.decay = r.Number("decay", e.decay, 0.0, 30.0);
    e.sustain = r.Number("sustain", e.sustain, 0.0, 1.0);
    e.release = r.Number("release", e.release, 0.0, 30.0);
    r.RejectUnknown();
    return e;
}

FilterParams ReadFilter(FieldReader r) {
    FilterParams f;
    // The struct defaults to None, but None is not offered here: writing a filter object at all
    // switches the filter on, as a low pass unless "type" says otherwise.
    f.type = r.Choice("type", FilterType::LowPass,
                      {{"lowpass", FilterType::LowPass},
                       {"highpass", FilterType::HighPass},
                       {"bandpass", FilterType::BandPass}});
    f.cutoff = r.RequiredNumber("cutoff", 10.0, kMaxHz);
    f.cutoffEnd = r.OptionalNumber("cutoffEnd", 10.0, kMaxHz);
    // The file cannot write a negative time, so the default of -1, meaning the voice's gate, is
    // reached only by leaving the field out.
    f.time = r.Number("time", f.time, 0.0, kMaxSeconds);
    f.q = r.Number("q", f.q, 0.1, 30.0);
    f.order = r.Integer("order", f.order, 2, 4);
    // The range check above still lets 3 through; this line removes it.
    if (f.order != 2 && f.order != 4) r.Fail("order", "must be 2 or 4");
    f.lfoRate = r.Number("lfoRate", 0.0, 0.0, 50.0);
    f.lfoDepth = r.Number("lfoDepth", 0.0, 0.0, 8.0);
    r.RejectUnknown();
    return f;
}

FmParams ReadFm(FieldReader r) {
    FmParams fm;
    // The ratio has to be at least 0.01 because 0 is the struct's mark for no FM; a voice without
    // an "fm" object keeps that 0.
    fm.ratio = r.RequiredNumber("ratio", 0.01, 64.0);
    fm.index = r.RequiredNumber("index", 0.0, 50.0);
    fm.indexEnd = r.OptionalNumber("indexEnd", 0.0, 50.0);
    fm.time = r.Number("time", fm.time, 0.0, kMaxSeconds);
    r.RejectUnknown();
    return fm;
}

VibratoParams ReadVibrato(FieldReader r) {
    VibratoParams v;
    v.rate = r.RequiredNumber("rate", 0.0, 50.0);
    v.depth = r.RequiredNumber("depth", 0.0, 24.0);
    v.delay = r.Number("delay", 0.0, 0.0, kMaxSeconds);
    r.RejectUnknown();
    return v;
}

TremoloParams ReadTremolo(FieldReader r) {
    TremoloParams t;
    t.rate = r.RequiredNumber("rate", 0.0, 100.0);
    t.depth = r.RequiredNumber("depth", 0.0, 1.0);
    r.RejectUnknown();
    return t;
}

PitchDropParams ReadPitchDrop(FieldReader r) {
    PitchDropParams p;
    p.semis = r.RequiredNumber("semis", -96.0, 96.0);
    // The lower bound stays above zero, so the time over which the offset falls can never be 0.
    p.time = r.RequiredNumber("time", 0.0001, 10.0);
    r.RejectUnknown();
    return p;
}

ArpParams ReadArp(FieldReader r) {
    ArpParams a;
    if (!r.Has("steps")) r.Fail("steps", "is required");
    const json& steps = r.Raw("steps");
    if (!steps.is_array() || steps.empty()) r.Fail("steps", "must be a non-empty list");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The type test has to come first: get<double>() on a string would throw the JSON
        // library's exception. Steps may be fractional, and the message reports the index, as in
        // "steps[2]".
        if (!steps[i].is_number() || std::fabs(steps[i].get<double>()) > 48.0) {
            r.Fail("steps[" + std::to_string(i) + "]", "must be a number of semitones in -48..48");
        }
        a.steps.push_back(steps[i].get<double>());
    }
    a.rate = r.RequiredNumber("rate", 0.001, 10.0);
    a.repeat = r.Bool("repeat", true);
    r.RejectUnknown();
    return a;
}

// Timed is a voice listed directly in the sound's "voices"; Instrument is one inside an
// instrument. It decides whether "freq" is required and whether the timing fields are recognised.
enum class VoiceContext { Timed, Instrument };

VoiceParams ReadVoice(FieldReader r, VoiceContext context) {
    VoiceParams v;
    v.wave = r.Choice("wave", Wave::Sine,
                      {{"sine", Wave::Sine},
                       {"square", Wave::Square},
                       {"saw", Wave::Saw},
                       {"triangle", Wave::Triangle},
                       {"noise", Wave::Noise},
                       {"pink", Wave::Pink},
                       {"chipnoise", Wave::ChipNoise}});
    // Choice has already returned Sine for a missing field, so presence is tested separately to
    // keep that fallback from being accepted.
    if (!r.Has("wave")) r.Fail("wave", "is required");
    // These two waves may leave out "freq" in a timed voice. ChipNoise is left out on purpose of
    // the rule, because its noise is held for one period of the frequency and so needs one.
    const bool noise = v.wave == Wave::Noise || v.wave == Wave::Pink;
    v.freq = r.OptionalNumber("freq", 1.0, kMaxHz);
    if (context == VoiceContext::Timed && !v.freq && !noise) {
        r.Fail("freq", "is required for a timed voice");
    }
    v.ratio = r.Number("ratio", v.ratio, 0.01, 64.0);
    v.detune = r.Number("detune", v.detune, -1200.0, 1200.0);
    v.freqEnd = r.OptionalNumber("freqEnd", 1.0, kMaxHz);
    // A sweep needs a fixed starting point. This also applies to instrument voices, so one that
    // follows the played note cannot use "freqEnd".
    if (v.freqEnd && !v.freq) r.Fail("freqEnd", "needs freq");
    v.glide = r.Number("glide", v.glide, 0.0, kMaxSeconds);
    v.curve = r.Choice("curve", SweepCurve::Exponential,
                       {{"exp", SweepCurve::Exponential}, {"linear", SweepCurve::Linear}});
    // The optional blocks share one pattern: test Has, then read through Child. Without the test,
    // Child would throw the JSON library's exception for a missing key. An absent block leaves the
    // struct's defaults in place.
    if (r.Has("pitchDrop")) v.pitchDrop = ReadPitchDrop(r.Child("pitchDrop"));
    if (r.Has("arp")) v.arp = ReadArp(r.Child("arp"));
    v.pulseWidth = r.Number("pulseWidth", v.pulseWidth, 0.05, 0.95);
    if (r.Has("vibrato")) v.vibrato = ReadVibrato(r.Child("vibrato"));
    if (r.Has("tremolo")) v.tremolo = ReadTremolo(r.Child("tremolo"));
    if (r.Has("fm")) v.fm = ReadFm(r.Child("fm"));
    if (r.Has("filter")) v.filter = ReadFilter(r.Child("filter"));
    if (r.Has("env")) v.env = ReadEnvelope(r.Child("env"));
    v.gain = r.Number("gain", v.gain, 0.0, 16.0);
    v.pan = r.Number("pan", v.pan, -1.0, 1.0);
    v.reverbSend = r.Number("reverbSend", v.reverbSend, 0.0, 4.0);
    v.echoSend = r.Number("echoSend", v.echoSend, 0.0, 4.0);
    // In an instrument voice these three names are never asked for, so RejectUnknown reports
    // "start", "length" or "hold" there as unknown fields.
    if (context == VoiceContext::Timed) {
        v.start = r.Number("start", v.start, 0.0, kMaxSeconds);
        v.length = r.OptionalNumber("length", 0.0, kMaxSeconds);
        v.hold = r.Bool("hold", false);
        if (v.hold) {
            // A held voice must repeat exactly every loop: nothing in it may move one way only.
            for (const char* field : {"freqEnd", "pitchDrop", "arp", "start", "length", "env"}) {
                if (r.Has(field)) r.Fail(field, "cannot be used in a held voice");
            }
            // The two end values sit inside nested objects, which this reader cannot look up by
            // name, so the parsed results are tested instead.
            if (v.filter.cutoffEnd) r.Fail("filter.cutoffEnd", "cannot be used in a held voice");
            if (v.fm.indexEnd) r.Fail("fm.indexEnd", "cannot be used in a held voice");
        }
    }
    r.RejectUnknown();
    return v;
}

InstrumentParams ReadInstrument(FieldReader r) {
    InstrumentParams in;
    if (!r.Has("voices")) r.Fail("voices", "is required");
    const json& voices = r.Raw("voices");
    if (!voices.is_array() || voices.empty()) r.Fail("voices", "must be a non-empty list");
    for (std::size_t i = 0; i < voices.size(); ++i) {
        in.voices.push_back(ReadVoice(
            FieldReader(voices[i], r.Source(), r.Path("voices[" + std::to_string(i) + "]")),
            VoiceContext::Instrument));
    }
    in.gate = r.Number("gate", in.gate, 0.01, 4.0);
    in.gain = r.Number("gain", in.gain, 0.0, 16.0);
    in.oneShot = r.Bool("oneShot", false);
    r.RejectUnknown();
    return in;
}

// Parses a positive decimal or a fraction and reports success through ok; the returned value means
// something only when ok is true. "1/3" splits at the slash into 1 and 3 and gives 0.333. It also
// serves for velocities, so "@3/4" is valid and gives 0.75.
double ParseBeats(std::string_view text, bool& ok) {
    ok = false;
    if (text.empty()) return 0.0;
    const std::string s(text);
    const auto slash = s.find('/');
    try {
        std::size_t used = 0;
        if (slash != std::string::npos) {
            const double num = std::stod(s.substr(0, slash), &used);
            // stod stops quietly at the first character it cannot use, so comparing the count it
            // consumed with the length is what refuses text such as "1x/3".
            if (used != slash) return 0.0;
            const std::string den_text = s.substr(slash + 1);
            const double den = std::stod(den_text, &used);
            if (used != den_text.size() || den <= 0.0) return 0.0;
            ok = num > 0.0;
            return num / den;
        }
        const double v = std::stod(s, &used);
        ok = used == s.size() && v > 0.0 && std::isfinite(v);
        return v;
    } catch (const std::exception&) {
        return 0.0;
    }
}

/// Pattern text: whitespace-separated tokens NOTE[:beats][@velocity]. NOTE is a note name
/// ("C4", "F#3", "Bb2"), a chord of names joined by '+', "x" (a hit at C4) or "r" (a rest).
/// Without ":beats" a token lasts as long as the one before it (the first lasts one beat).
/// "|" marks a bar line and must fall on a bar boundary.
std::vector<Note> ParsePattern(const std::string& text, double beatsPerBar, const FieldReader& r,
                               const std::string& field) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    double beat = 0.0;
    double last = 1.0;
    int index = 0;
    // Throws through r.Fail, so the code after a fail call does not run on bad input. The token
    // number starts at 1 and counts bar lines too.
    auto fail = [&](const std::string& problem) {
        r.Fail(field, "token " + std::to_string(index) + " \"" + token + "\": " + problem);
    };
    while (in >> token) {
        ++index;
        if (token == "|") {
            // With 4 beats per bar, a bar line at beat 8 gives 2.0 and passes, while one at beat
            // 7.5 gives 1.875 and fails. The tolerance absorbs the rounding left by lengths such
            // as 1/3. A bar line takes up no time and adds no note.
            const double bars = beat / beatsPerBar;
            if (std::fabs(bars - std::round(bars)) > 1e-6) {
                fail("bar line at beat " + std::to_string(beat) + " is not on a bar boundary");
            }
            continue;
        }
        Note note;
        std::string_view rest(token);
        const auto at = rest.find('@');
        if (at != std::string_view::npos) {
            bool ok = false;
            note.velocity = ParseBeats(rest.substr(at + 1), ok);
            if (!ok || note.velocity > 4.0) fail("velocity must be a number in (0, 4]");
            rest = rest.substr(0, at);
        }
        const auto colon = rest.find(':');
        double beats = last;
        if (colon != std::string_view::npos) {
            bool ok = false;
            beats = ParseBeats(rest.substr(colon + 1), ok);
            if (!ok) fail("length must be a positive number of beats, such as 1, 0.5 or 1/3");
            rest = rest.substr(0, colon);
        }
        if (rest == "r") {
            // a rest: nothing sounds
        } else if (rest == "x") {
            note.midi.push_back(60);
        } else {
            std::size_t pos = 0;
            // The test is <= so that an empty name after a trailing '+' is still examined: for
            // "C4+" pos reaches 3, the name is empty, ParseNoteName returns nothing and the token
            // is refused. The same happens to a token with no name, such as ":2".
            while (pos <= rest.size()) {
                const auto plus = rest.find('+', pos);
                const auto name =
                    rest.substr(pos, plus == std::string_view::npos ? rest.npos : plus - pos);
                const auto midi = ParseNoteName(name);
                if (!midi) fail("\"" + std::string(name) + "\" is not a note name like C4 or F#3");
                note.midi.push_back(*midi);
                if (plus == std::string_view::npos) break;
                pos = plus + 1;
            }
        }
        note.beat = beat;
        note.beats = beats;
        // Rests pass their length on as well: in "C4 r:2 E4" the E4 lasts 2 beats. Rests are also
        // stored as notes with no pitches, which lets PatternBeats count a rest at the end.
        last = beats;
        beat += beats;
        notes.push_back(std::move(note));
    }
    return notes;
}

// Notes are laid end to end, so the end of the last one is the length of the pattern. A pattern
// with nothing but bar lines lasts 0 beats.
double PatternBeats(const std::vector<Note>& notes) {
    return notes.empty() ? 0.0 : notes.back().beat + notes.back().beats;
}

// Needs d.instruments and d.beatsPerBar to be filled in already. It returns a track whose sequence
// names only existing patterns, which TrackBeats depends on.
TrackParams ReadTrack(FieldReader r, const SoundDescription& d) {
    TrackParams t;
    t.name = r.String("name", "");
    t.instrument = r.RequiredString("instrument");
    if (!d.instruments.count(t.instrument)) {
        r.Fail("instrument", "no instrument named \"" + t.instrument + "\"");
    }
    t.gain = r.Number("gain", t.gain, 0.0, 16.0);
    t.pan = r.Number("pan", t.pan, -1.0, 1.0);
    t.transpose = r.Integer("transpose", 0, -48, 48);
    t.start = r.Number("start", 0.0, 0.0, 4096.0);
    t.reverbSend = r.Number("reverbSend", t.reverbSend, 0.0, 4.0);
    t.echoSend = r.Number("echoSend", t.echoSend, 0.0, 4.0);
    if (r.Has("humanize")) {
        FieldReader h = r.Child("humanize");
        t.humanize.time = h.Number("time", 0.0, 0.0, 0.05);
        t.humanize.velocity = h.Number("velocity", 0.0, 0.0, 0.9);
        h.RejectUnknown();
    }
    const bool has_notes = r.Has("notes");
    const bool has_patterns = r.Has("patterns");
    // Equal flags mean that both were given or neither was; both cases are refused with the same
    // message.
    if (has_notes == has_patterns) r.Fail("notes", "give either notes or patterns with a sequence");
    if (has_notes) {
        const json& notes = r.Raw("notes");
        if (!notes.is_string()) r.Fail("notes", "must be a string of notes");
        // Plain notes are stored as a single pattern with a one-entry sequence, so later code such
        // as TrackBeats handles both ways of writing a track alike.
        t.patterns[""] = ParsePattern(notes.get<std::string>(), d.beatsPerBar, r, "notes");
        t.sequence.push_back(SequenceEntry{"", 1, 0, 1.0});
        // Asking for "sequence" here gives a message that explains the conflict, in place of the
        // plain "unknown field" from RejectUnknown.
        if (r.Has("sequence")) r.Fail("sequence", "goes with patterns, not with notes");
    } else {
        // Creating the child first also proves that "patterns" is an object before its items are
        // walked.
        FieldReader p = r.Child("patterns");
        for (const auto& item : r.Raw("patterns").items()) {
            if (item.key() == "comment") continue;
            if (!item.value().is_string()) p.Fail(item.key(), "must be a string of notes");
            p.Has(item.key().c_str());
            t.patterns[item.key()] =
                ParsePattern(item.value().get<std::string>(), d.beatsPerBar, p, item.key());
        }
        if (!r.Has("sequence")) r.Fail("sequence", "is required with patterns");
        const json& seq = r.Raw("sequence");
        if (!seq.is_array() || seq.empty()) r.Fail("sequence", "must be a non-empty list");
        for (std::size_t i = 0; i < seq.size(); ++i) {
            const std::string where = "sequence[" + std::to_string(i) + "]";
            SequenceEntry e;
            // A bare string is shorthand for an entry with repeat 1, transpose 0 and gain 1.
            // Anything that is neither a string nor an object is refused by the FieldReader
            // constructor.
            if (seq[i].is_string()) {
                e.pattern = seq[i].get<std::string>();
            } else {
                FieldReader s(seq[i], r.Source(), r.Path(where));
                e.pattern = s.RequiredString("pattern");
                e.repeat = s.Integer("repeat", 1, 1, 1024);
                e.transpose = s.Integer("transpose", 0, -48, 48);
                e.gain = s.Number("gain", 1.0, 0.0, 16.0);
                s.RejectUnknown();
            }
            if (!t.patterns.count(e.pattern)) {
                r.Fail(where, "no pattern named \"" + e.pattern + "\"");
            }
            t.sequence.push_back(e);
        }
    }
    r.RejectUnknown();
    return t;
}

// Adds up pattern length times repeat: a 4-beat pattern repeated 3 times plus an 8-beat one gives
// 20. The track's start is not included. at() cannot miss, because ReadTrack has checked the
// pattern names.
double TrackBeats(const TrackParams& t) {
    double beats = 0.0;
    for (const auto& e : t.sequence) beats += PatternBeats(t.patterns.at(e.pattern)) * e.repeat;
    return beats;
}

EchoParams ReadEcho(FieldReader r, const SoundDescription& d) {
    EchoParams e;
    e.enabled = true;
    const bool seconds = r.Has("delay");
    const bool beats = r.Has("delayBeats");
    // As with notes and patterns, equal flags mean both or neither. The two units therefore never
    // compete for e.delay.
    if (seconds == beats) r.Fail("delay", "give exactly one of delay (seconds) or delayBeats");
    if (seconds) e.delay = r.Number("delay", e.delay, 0.001, 4.0);
    if (beats) {
        // Beats are converted with the sound's tempo, so tempo must be read first: 0.75 beats at
        // 120 per minute is 0.375 s. The 4-second limit is tested after the conversion because 16
        // beats at 60 per minute would be 16 s.
        e.delay = r.Number("delayBeats", 1.0, 0.01, 16.0) * d.SecondsPerBeat();
        if (e.delay > 4.0) r.Fail("delayBeats", "gives a delay longer than 4 seconds");
    }
    e.feedback = r.Number("feedback", e.feedback, 0.0, 0.95);
    e.mix = r.Number("mix", e.mix, 0.0, 1.0);
    e.damp = r.Number("damp", e.damp, 0.0, 1.0);
    e.pingPong = r.Bool("pingPong", false);
    r.RejectUnknown();
    return e;
}

ReverbParams ReadReverb(FieldReader r) {
    ReverbParams v;
    // The presence of the object is what enables the effect, so an empty "reverb" object turns it
    // on with the default settings.
    v.enabled = true;
    v.room = r.Number("room", v.room, 0.0, 1.0);
    v.damp = r.Number("damp", v.damp, 0.0, 1.0);
    v.mix = r.Number("mix", v.mix, 0.0, 1.0);
    v.width = r.Number("width", v.width, 0.0, 1.0);
    r.RejectUnknown();
    return v;
}

}  // namespace

// Bars take precedence over duration: 8 bars of 4 beats at 120 per minute last 8 × 4 × 0.5 = 16 s.
// The parser refuses a loop with both or neither, so a parsed loop yields a value.
std::optional<double> SoundDescription::LoopSeconds() const {
    if (!loop) return std::nullopt;
    if (bars) return *bars * beatsPerBar * SecondsPerBeat();
    return duration;
}

std::optional<int> ParseNoteName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Semitones above C, indexed from the letter A, so A and B come first with the highest values.
    // Octaves change at C.
    static constexpr int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kOffsets[letter - 'A'];
    std::size_t pos = 1;
    // Accidentals may be repeated and simply add up. They can cross an octave: "B#3" is 11 + 1 +
    // 48 = 60, the same number as "C4".
    while (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) {
        semitone += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    if (pos >= name.size()) return std::nullopt;
    bool negative = false;
    if (name[pos] == '-') {
        negative = true;
        ++pos;
    }
    // Exactly one octave digit has to remain and has to end the name, so "C10" and "C4x" are both
    // refused.
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9') return std::nullopt;
    const int octave = (name[pos] - '0') * (negative ? -1 : 1);
    // Octave -1 starts at 0, hence the + 1: "Bb2" is 3 × 12 + 10 = 46. The range test that follows
    // matters at the ends, where "Cb-1" gives -1 and "G#9" gives 128.
    const int midi = (octave + 1) * 12 + semitone;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

// Each 12 steps double the frequency, so 81 gives 880 Hz and 57 gives 220 Hz. Fractional note
// numbers work too, for pitches between semitones.
double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

SoundDescription ParseSoundDescription(const nlohmann::json& document, std::string_view source) {
    SoundDescription d;
    d.source = std::string(source);
    FieldReader r(document, d.source, "");
    if (!r.Has("format")) r.Fail("format", "is required");
    const int format = r.Integer("format", 0, 0, 1000000);
    // The version is tested before other fields are read, so a file in another format is reported
    // as such and not through some field it happens to contain.
    if (format != SoundDescription::kFormat) {
        r.Fail("format", "version " + std::to_string(format) + " is not supported (expected " +
                             std::to_string(SoundDescription::kFormat) + ")");
    }
    d.type = r.Choice(
        "type", SoundType::Effect,
        {{"effect", SoundType::Effect}, {"music", SoundType::Music}, {"alias", SoundType::Alias}});
    if (!r.Has("type")) r.Fail("type", "is required");
    // An alias carries nothing but its target. Returning after RejectUnknown means that sound
    // fields such as "gain" in an alias are refused as unknown. Whether the target exists is not
    // checked here.
    if (d.type == SoundType::Alias) {
        d.aliasOf = r.RequiredString("of");
        if (d.aliasOf.empty()) r.Fail("of", "must name a sound");
        r.RejectUnknown();
        return d;
    }

    d.seed = static_cast<uint32_t>(r.Integer("seed", 1, 0, 2147483647));
    d.gain = r.Number("gain", d.gain, 0.0, 16.0);
    d.peak = r.OptionalNumber("peak", 0.01, 0.99);
    d.fadeOut = r.Number("fadeOut", d.fadeOut, 0.0, 5.0);
    // Music loops by definition. The || also skips the lookup for music, so a "loop" field written
    // there is refused as unknown.
    d.loop = d.type == SoundType::Music || r.Bool("loop", false);
    d.duration = r.OptionalNumber("duration", 0.01, kMaxSeconds);
    d.tempo = r.Number("tempo", d.tempo, 20.0, 400.0);
    d.beatsPerBar = r.Number("beatsPerBar", d.beatsPerBar, 1.0, 32.0);
    d.bars = r.OptionalNumber("bars", 1.0, 1024.0);
    d.swing = r.Number("swing", 0.0, 0.0, 0.5);
    if (d.type == SoundType::Music) {
        if (!d.bars) r.Fail("bars", "is required for music");
        if (!r.Has("tempo")) r.Fail("tempo", "is required for music");
        if (d.duration) r.Fail("duration", "music lasts its bars; remove duration");
    }
    if (d.loop && !d.bars && !d.duration) r.Fail("loop", "a loop needs bars or a duration");
    if (d.loop && d.bars && d.duration)
        r.Fail("duration", "a loop takes bars or duration, not both");
    // A plain duration is already capped at this limit, so only bars can exceed it, which is why
    // the message blames "bars". For example, 64 bars of 4 beats at 120 per minute last 128 s.
    if (const auto loop_seconds = d.LoopSeconds(); loop_seconds && *loop_seconds > kMaxSeconds) {
        r.Fail("bars", "the loop is longer than 120 seconds");
    }

    if (r.Has("voices")) {
        const json& voices = r.Raw("voices");
        if (!voices.is_array()) r.Fail("voices", "must be a list");
        for (std::size_t i = 0; i < voices.size(); ++i) {
            const std::string path = "voices[" + std::to_string(i) + "]";
            VoiceParams v = ReadVoice(FieldReader(voices[i], d.source, path), VoiceContext::Timed);
            // Checked here and not in ReadVoice, which does not know whether the sound loops.
            if (v.hold && !d.loop) r.Fail(path + ".hold", "only a loop can hold a voice");
            d.voices.push_back(std::move(v));
        }
    }
    if (r.Has("instruments")) {
        FieldReader instruments = r.Child("instruments");
        for (const auto& item : r.Raw("instruments").items()) {
            // The explaining "comment" key is allowed among the names too, so an instrument cannot
            // be called "comment"; patterns follow the same rule.
            if (item.key() == "comment") continue;
            instruments.Has(item.key().c_str());
            d.instruments[item.key()] = ReadInstrument(instruments.Child(item.key().c_str()));
        }
    }
    if (r.Has("tracks")) {
        const json& tracks = r.Raw("tracks");
        if (!tracks.is_array()) r.Fail("tracks", "must be a list");
        const auto loop_seconds = d.LoopSeconds();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const std::string path = "tracks[" + std::to_string(i) + "]";
            TrackParams t = ReadTrack(FieldReader(tracks[i], d.source, path), d);
            if (loop_seconds) {
                // A track must fill the loop a whole number of times, or the seam would fall
                // in the middle of a phrase. Its start only shifts it round the loop.
                const double loop_beats = *loop_seconds / d.SecondsPerBeat();
                const double beats = TrackBeats(t);
                const double times = loop_beats / beats;
                // In a 32-beat loop a 16-beat track fits 2 times and passes, while a 12-beat one
                // fits 2.67 times and fails. An empty track is caught by the beats test. The last
                // test catches a track so much longer than the loop that times rounds to 0 within
                // the tolerance.
                if (beats <= 0.0 || std::fabs(times - std::round(times)) > 1e-6 ||
                    std::round(times) < 1.0) {
                    r.Fail(path, "lasts " + std::to_string(beats) +
                                     " beats, which does not divide the loop of " +
                                     std::to_string(loop_beats) + " beats");
                }
            }
            d.tracks.push_back(std::move(t));
        }
    }
    // Instruments alone do not count, since they sound only through a track.
    if (d.voices.empty() && d.tracks.empty()) r.Fail("voices", "the sound has no voices or tracks");
    if (r.Has("echo")) d.echo = ReadEcho(r.Child("echo"), d);
    if (r.Has("reverb")) d.reverb = ReadReverb(r.Child("reverb"));
    r.RejectUnknown();
    return d;
}

SoundDescription LoadSoundDescription(const std::string& path, std::string* text) {
    // Keeps the part after the last slash for messages. With no slash, find_last_of returns npos,
    // and npos + 1 wraps to 0, which keeps the whole path.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SoundDescriptionError(name + ": cannot be opened");
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Copied before parsing, so the caller has the file's text even when an exception follows.
    // Binary mode keeps the bytes exactly as they are on disk.
    if (text) *text = bytes;
    nlohmann::json json;
    try {
        std::istringstream in(bytes);
        in >> json;
    } catch (const nlohmann::json::exception& e) {
        throw SoundDescriptionError(name + ": not valid JSON: " + e.what());
    }
    return ParseSoundDescription(json, name);
}

}  // namespace wr
