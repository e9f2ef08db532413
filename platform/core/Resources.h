#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/FieldCodec.h"

namespace wr {

/// Read-only game data under the assets folder: JSON documents (parsed once per process and
/// file content, shared by every Resources) and text resources by name (assets/text/NAME.json
/// or NAME.txt).
class Resources {
  public:
    explicit Resources(std::filesystem::path assetsDir);

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    std::filesystem::path Path(const std::string& relative) const { return assetsDir_ / relative; }
    bool Exists(const std::string& relative) const;

    /// The parsed document at `relative` (e.g. "prefabs/Monster.json"); nullptr when there is
    /// none. Throws SceneError naming the file and the place when it does not parse, and the
    /// reason when it exists but cannot be read (ReadFile).
    const Json* FindJson(const std::string& relative);
    /// The text resource `name`, or nullopt (logged once) when it does not exist.
    std::optional<std::string> Text(const std::string& name);

    /// The largest file ReadFile takes, in bytes: far above any of the game's data files.
    static constexpr size_t kMaxFileBytes = 4 << 20;
    /// The deepest nesting of arrays and objects ParseJson takes: the game's deepest file
    /// nests 14 levels, and the readers that walk a document recurse once per level.
    static constexpr int kMaxJsonDepth = 64;

    /// Reads a whole regular file of at most kMaxFileBytes; nullopt when it cannot be read, is
    /// not a regular file (a folder, a device, a FIFO: never waited on) or is larger. `why`,
    /// when given, receives the reason.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                               std::string* why = nullptr);
    /// Parses JSON text nested at most kMaxJsonDepth deep. Throws SceneError naming `file`
    /// and the place: "file: parse error at line L, column C: reason", "file: nested deeper
    /// than 64 levels at byte B", "file: number out of range at byte B".
    static Json ParseJson(const std::string& text, const std::string& file);

  private:
    std::filesystem::path assetsDir_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Json>> documents_;
};

/// The assets folder AssetsLocator::ForThisProcess finds; when it finds none, the source tree's,
/// so that what fails to load names a folder (the executable reports the search itself).
std::filesystem::path DefaultAssetsDir();

}  // namespace wr
