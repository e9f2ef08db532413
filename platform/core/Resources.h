#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/FieldCodec.h"

namespace wr {

/// Read-only game data under the assets folder: JSON documents (parsed once, shared) and text
/// resources by name (assets/text/NAME.json or NAME.txt).
class Resources {
  public:
    explicit Resources(std::filesystem::path assetsDir);

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    std::filesystem::path Path(const std::string& relative) const { return assetsDir_ / relative; }
    bool Exists(const std::string& relative) const;

    /// The parsed document at `relative` (e.g. "prefabs/Monster.json"); nullptr when there is
    /// none. Throws SceneError naming the file and the place when it does not parse.
    const Json* FindJson(const std::string& relative);
    /// The text resource `name`, or nullopt (logged once) when it does not exist.
    std::optional<std::string> Text(const std::string& name);

    /// Reads a whole file; nullopt when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    /// Parses JSON text, throwing SceneError "file: parse error at line L, column C: reason".
    static Json ParseJson(const std::string& text, const std::string& file);

  private:
    std::filesystem::path assetsDir_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Json>> documents_;
};

/// The assets folder AssetsLocator::ForThisProcess finds; when it finds none, the source tree's,
/// so that what fails to load names a folder (the executable reports the search itself).
std::filesystem::path DefaultAssetsDir();

}  // namespace wr
