#include "platform/core/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <spdlog/spdlog.h>

#include "platform/core/AssetsLocator.h"
#include "platform/core/ContentHash.h"

namespace wr {

namespace {

/// Closes a file descriptor on every way out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

/// "line L, column C" of byte `offset` of `text`, counted from 1.
std::string LineAndColumn(const std::string& text, size_t offset) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// Throws SceneError when arrays and objects in `text` nest deeper than `limit`. Strings are
/// skipped; the text need not be valid JSON (the parser judges that afterwards).
void CheckNesting(const std::string& text, int limit, const std::string& file) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                throw SceneError(file + ": nested deeper than " + std::to_string(limit) +
                                 " levels at " + LineAndColumn(text, i));
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

}  // namespace

Resources::Resources(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

bool Resources::Exists(const std::string& relative) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(Path(relative), ec);
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file,
                                               std::string* why) {
    const auto refuse = [&](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // Non-blocking: opening a FIFO must not wait for a writer.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return refuse(std::strerror(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return refuse("not a regular file");
    const auto tooLarge = [&] {
        return refuse("larger than " + std::to_string(kMaxFileBytes) + " bytes");
    };
    if (static_cast<unsigned long long>(info.st_size) > kMaxFileBytes) return tooLarge();

    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refuse(std::strerror(errno));
        if (got == 0) break;
        // A file that grows while it is read is held to the same bound.
        if (text.size() + static_cast<size_t>(got) > kMaxFileBytes) return tooLarge();
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

Json Resources::ParseJson(const std::string& text, const std::string& file) {
    CheckNesting(text, kMaxJsonDepth, file);
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; its text already says
        // "parse error at line L, column C: ..." or "number overflow parsing '1e400'".
        std::string reason = e.what();
        if (auto tag = reason.find("] "); reason.starts_with("[json.") && tag != std::string::npos)
            reason = reason.substr(tag + 2);
        throw SceneError(file + ": " + reason);
    }
}

namespace {

/// The documents parsed by every Resources of the process, by file and the hash of the text
/// they were parsed from: the solver and the tests make game after game over the same files,
/// and each would parse them all again. A file whose text has changed is parsed afresh.
std::shared_ptr<const Json> SharedDocument(const std::filesystem::path& file,
                                           const std::string& text, const std::string& relative) {
    struct Parsed {
        uint64_t textHash;
        std::shared_ptr<const Json> document;
    };
    static std::mutex mutex;
    static std::map<std::filesystem::path, Parsed> parsed;
    const uint64_t textHash = ContentHash(text);
    {
        std::lock_guard lock(mutex);
        if (auto it = parsed.find(file); it != parsed.end() && it->second.textHash == textHash)
            return it->second.document;
    }
    auto document = std::make_shared<const Json>(Resources::ParseJson(text, relative));
    std::lock_guard lock(mutex);
    parsed[file] = {textHash, document};
    return document;
}

}  // namespace

const Json* Resources::FindJson(const std::string& relative) {
    std::lock_guard lock(mutex_);
    if (auto it = documents_.find(relative); it != documents_.end()) return it->second.get();
    std::string why;
    const std::filesystem::path file = Path(relative);
    const auto text = ReadFile(file, &why);
    std::error_code missing;
    if (!text && !std::filesystem::exists(file, missing)) return nullptr;
    if (!text) throw SceneError(relative + ": " + why);
    auto document = SharedDocument(file, *text, relative);
    documents_[relative] = document;
    return document.get();
}

std::optional<std::string> Resources::Text(const std::string& name) {
    for (const char* ext : {".json", ".txt"}) {
        if (auto text = ReadFile(Path("text/" + name + ext))) return text;
    }
    spdlog::error("text resource '{}' not found in {}", name, (assetsDir_ / "text").string());
    return std::nullopt;
}

std::filesystem::path DefaultAssetsDir() {
    return AssetsLocator::ForThisProcess().Find().value_or(WR_ASSETS_DIR);
}

}  // namespace wr
