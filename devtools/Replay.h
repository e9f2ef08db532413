#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace wr {

/// A replay file that cannot be used; the message names the file, the place and the reason.
class ReplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One tap of a replay: at physics step `step` (counted from the level's load), on the object
/// named `object` (at its world position at that moment) or at the world point `at`.
struct ReplayTap {
    long long step = 0;
    /// A name ("Monster_2") or a path from the level's roots ("Blocks/Monster_2").
    std::string object;
    std::optional<Vec2> at;

    bool operator==(const ReplayTap&) const = default;
};

/// A level and the taps that play it, as stored in a replay file:
///
///     {"format": 1, "level": "Level_1_3",
///      "taps": [{"step": 12, "object": "Monster_2"}, {"step": 80, "at": [1.5, -2.0]}]}
///
/// `level` is a scene name (assets/levels/NAME.json) or the path of a level file; a relative
/// path is taken from the replay file's folder. Taps are in step order; several may share a
/// step. Keys starting with "_" are comments; any other unknown key is refused.
struct Replay {
    static constexpr int kFormat = 1;

    std::string level;
    std::vector<ReplayTap> taps;

    bool operator==(const Replay&) const = default;

    /// Reads a replay; throws ReplayError naming `file`, the field and the reason.
    static Replay Parse(const Json& document, const std::string& file);
    /// Reads and parses the file; throws ReplayError.
    static Replay Load(const std::filesystem::path& file);

    Json ToJson() const;
    /// Writes the file (pretty-printed, one tap per line); throws ReplayError when it cannot.
    void Save(const std::filesystem::path& file) const;
    /// The replay as text, one tap per line.
    std::string ToText() const;
};

}  // namespace wr
