#pragma once

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wr {

/// The files of the caches kept on disk between runs (rasterised pictures, rendered sounds).
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
/// An open file, closed when it goes.
using CacheFile = std::unique_ptr<std::FILE, FileCloser>;

/// $XDG_CACHE_HOME/wobbleroot/`name`, else ~/.cache/wobbleroot/`name`; empty when neither
/// variable is set.
std::filesystem::path CacheFolder(std::string_view name);

/// Writes `parts`, one after another, as the file `path` (its folder made first): to a
/// temporary file beside it that is then renamed into place, so a reader sees the whole file
/// or none, also from other processes. Nullopt when written, else what went wrong (the
/// temporary file is gone then too).
std::optional<std::string> WriteWhole(const std::filesystem::path& path,
                                      std::initializer_list<std::string_view> parts);

}  // namespace wr
