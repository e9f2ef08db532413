/*
 * Turns replay JSON into a checked Replay and a Replay back into text. Load reads a file and hands
 * its document to Parse, which checks the top-level fields and passes each entry of the list to
 * ParseTap. The first problem found throws through Fail, so a caller gets a complete replay or
 * none. Going the other way, Save writes the text of ToText, which lays out the entries built by
 * ToJson.
 */
#include "devtools/Replay.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Resources.h"
#include "platform/physics/PhysicsLimits.h"

namespace wr {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& place,
                       const std::string& reason) {
    throw ReplayError(file + ": " + (place.empty() ? "" : place + ": ") + reason);
}

// Callers run this before they look for their own fields, so a misspelt "stpe" is reported as
// unknown rather than as a missing 'step'.
void RefuseUnknownKeys(const Json& object, std::initializer_list<const char*> known,
                       const std::string& file, const std::string& place) {
    for (const auto& [key, value] : object.items()) {
        if (!key.empty() && key[0] == '_') continue;
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) Fail(file, place, "unknown field '" + key + "'");
    }
}

ReplayTap ParseTap(const Json& entry, const std::string& file, const std::string& place) {
    if (!entry.is_object()) Fail(file, place, "a tap must be an object");
    RefuseUnknownKeys(entry, {"step", "object", "at"}, file, place);
    ReplayTap tap;
    if (!entry.contains("step")) Fail(file, place, "missing field 'step'");
    const Json& step = entry["step"];
    // The type test comes first because reading a string as a number would throw the JSON
    // library's own error instead of a ReplayError. A value written 12.0 is a float to the library
    // and is refused too.
    if (!step.is_number_integer() || (step.is_number_integer() && step.get<long long>() < 0))
        Fail(file, place + ": field 'step'", "must be a whole number of physics steps, 0 or more");
    tap.step = step.get<long long>();

    const bool hasObject = entry.contains("object");
    const bool hasAt = entry.contains("at");
    // Equal flags mean both targets or neither: {"step": 5} alone fails here, and so does a tap
    // giving both.
    if (hasObject == hasAt) Fail(file, place, "give either 'object' or 'at'");
    if (hasObject) {
        const Json& object = entry["object"];
        if (!object.is_string() || object.get<std::string>().empty())
            Fail(file, place + ": field 'object'", "must be the name of an object");
        tap.object = object.get<std::string>();
    } else {
        const Json& at = entry["at"];
        // The order of the tests matters: the elements are looked at only once the value is known
        // to be an array of two.
        const bool pair = at.is_array() && at.size() == 2 && at[0].is_number() && at[1].is_number();
        if (!pair) Fail(file, place + ": field 'at'", "must be a world position [x, y]");
        const Vec2 p{at[0].get<float>(), at[1].get<float>()};
        // Checked after narrowing to float, since those are the values the tap will carry.
        if (!physics::IsSanePoint(p))
            Fail(file, place + ": field 'at'", "must be finite and within the world");
        tap.at = p;
    }
    return tap;
}

/// The shortest decimal that reads back as the same float: 0.1f is written 0.1, not
/// 0.10000000149011612.
double ShortDecimal(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminating zero, so the digits are copied into a string before strtod
    // reads them.
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

}  // namespace

Replay Replay::Parse(const Json& document, const std::string& file) {
    if (!document.is_object()) Fail(file, "", "a replay must be a JSON object");
    RefuseUnknownKeys(document, {"format", "level", "taps"}, file, "");
    if (!document.contains("format")) Fail(file, "", "missing field 'format'");
    if (!document["format"].is_number_integer() || document["format"].get<long long>() != kFormat)
        Fail(file, "field 'format'", "unsupported format (this build reads format 1)");

    Replay replay;
    if (!document.contains("level")) Fail(file, "", "missing field 'level'");
    if (!document["level"].is_string() || document["level"].get<std::string>().empty())
        Fail(file, "field 'level'", "must be a level scene name or a level file");
    replay.level = document["level"].get<std::string>();

    if (!document.contains("taps")) Fail(file, "", "missing field 'taps'");
    const Json& taps = document["taps"];
    if (!taps.is_array()) Fail(file, "field 'taps'", "must be a list of taps");
    for (size_t i = 0; i < taps.size(); ++i) {
        const std::string place = "taps[" + std::to_string(i) + "]";
        ReplayTap tap = ParseTap(taps[i], file, place);
        // Equal steps pass: 12, 12, 80 is accepted, while 12, 80, 40 fails at taps[2].
        // ReplayFeeder relies on this order, as it stops at the first tap that is not yet due.
        if (!replay.taps.empty() && tap.step < replay.taps.back().step)
            Fail(file, place + ": field 'step'",
                 "taps must be in step order (" + std::to_string(tap.step) + " comes after " +
                     std::to_string(replay.taps.back().step) + ")");
        replay.taps.push_back(std::move(tap));
    }
    return replay;
}

Replay Replay::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) Fail(file.string(), "", "cannot be read");
    try {
        return Parse(Resources::ParseJson(*text, file.string()), file.string());
    } catch (const SceneError& e) {
        // Rethrown with the same text so that callers have one type to catch. Errors thrown by
        // Parse are already ReplayErrors, which are not SceneErrors, and pass this handler
        // untouched.
        throw ReplayError(e.what());
    }
}

Json Replay::ToJson() const {
    Json list = Json::array();
    for (const ReplayTap& tap : taps) {
        Json entry = Json::object();
        entry["step"] = tap.step;
        // A set point wins over a name, so an entry carries exactly one target, as ParseTap
        // demands. A tap with neither gets an empty name, which ParseTap would refuse.
        if (tap.at) {
            entry["at"] = Json::array({ShortDecimal(tap.at->x), ShortDecimal(tap.at->y)});
        } else {
            entry["object"] = tap.object;
        }
        list.push_back(std::move(entry));
    }
    return Json{{"format", kFormat}, {"level", level}, {"taps", std::move(list)}};
}

std::string Replay::ToText() const {
    // One tap per line keeps replays readable in diffs, unlike dump(2) which spreads each tap
    // over several lines.
    std::ostringstream out;
    // The level goes through the JSON writer for its quotes and escapes, which a path with
    // backslashes needs.
    out << "{\"format\": " << kFormat << ", \"level\": " << Json(level).dump() << ", \"taps\": [";
    // Held by value: a reference into the temporary document would dangle after this line.
    const Json all = ToJson()["taps"];
    for (size_t i = 0; i < all.size(); ++i) out << (i ? ",\n  " : "\n  ") << all[i].dump();
    // Without taps the text ends in "taps": []}, otherwise the closing bracket stands on its own
    // line after the last tap.
    out << (all.empty() ? "]}" : "\n]}");
    return out.str();
}

void Replay::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToText() << "\n";
    // Closing flushes the buffer, so the single test below catches a failed open, write or flush.
    out.close();
    if (!out) Fail(file.string(), "", "cannot be written");
}

}  // namespace wr
