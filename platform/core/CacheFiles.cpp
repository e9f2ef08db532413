/*
 * Picks the per-user cache folder from the environment and writes cache files by way of a
 * temporary file and a rename.
 */
#include "platform/core/CacheFiles.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include <fmt/format.h>

namespace wr {

std::filesystem::path CacheFolder(std::string_view name) {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "wobbleroot" / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "wobbleroot" / name;
    return {};
}

std::optional<std::string> WriteWhole(const std::filesystem::path& path,
                                      std::initializer_list<std::string_view> parts) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return fmt::format("cannot make {}: {}", path.parent_path().string(), ec.message());
    // Together with the process id this gives each write its own temporary name, so threads and
    // processes storing the same file don't write into each other's.
    static std::atomic<unsigned> serial{0};
    std::filesystem::path temp = path;
    temp += fmt::format(".tmp-{}-{}", static_cast<long>(::getpid()), serial++);
    bool ok = false;
    if (CacheFile file{std::fopen(temp.c_str(), "wb")}) {
        ok = true;
        for (std::string_view part : parts)
            ok = ok && std::fwrite(part.data(), 1, part.size(), file.get()) == part.size();
        // fclose flushes buffered data, so a full disk may show up first here. It runs even after
        // a failed write, and release() keeps the unique_ptr from closing the file again.
        ok = (std::fclose(file.release()) == 0) && ok;
    }
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (ok) return std::nullopt;
    std::filesystem::remove(temp, ec);
    return fmt::format("cannot write {}", path.string());
}

}  // namespace wr
