#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/core/FieldCodec.h"

namespace wr {

/// Reads a level file ({"format": 1, "objects": [...]}, the scene format) within its bounds:
/// the bounded file reader and JSON parser, and at most kMaxObjects object entries.
class LevelFile {
  public:
    LevelFile() = delete;

    /// The most object entries (children included) a level may hold: every one may carry a
    /// physics body, and the simulation slows with their count. The largest level has 35.
    static constexpr size_t kMaxObjects = 500;

    /// Parses level text; throws SceneError naming `file`, the place and the reason.
    static Json Parse(const std::string& text, const std::string& file);
    /// Reads and parses the file; throws SceneError ("no such level file" when it is missing).
    static Json Read(const std::filesystem::path& file);
};

}  // namespace wr
