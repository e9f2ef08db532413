/*
 * Reads a level's JSON and refuses one with too many objects before a scene is built from it. Read
 * loads the file and passes its text to Parse, which does the counting.
 */
#include "devtools/LevelFile.h"

#include <optional>
#include <system_error>

#include "platform/core/Resources.h"

namespace wr {

namespace {

/// Object entries in `objects` and, recursively, their children.
size_t CountObjects(const Json& objects) {
    // Anything but an array counts as 0 and is left to the scene loader.
    if (!objects.is_array()) return 0;
    size_t count = 0;
    for (const Json& entry : objects) {
        // Counted before its type is checked, so malformed entries use up the limit too. An object
        // with two children counts as 3.
        ++count;
        if (!entry.is_object()) continue;
        if (const auto children = entry.find("children"); children != entry.end())
            count += CountObjects(*children);
    }
    return count;
}

}  // namespace

Json LevelFile::Parse(const std::string& text, const std::string& file) {
    Json document = Resources::ParseJson(text, file);
    if (!document.is_object()) return document;  // the scene loader names what is wrong
    if (const auto objects = document.find("objects");
        objects != document.end() && CountObjects(*objects) > kMaxObjects)
        throw SceneError(file + ": \"objects\": more than " + std::to_string(kMaxObjects) +
                         " objects in one level");
    return document;
}

Json LevelFile::Read(const std::filesystem::path& file) {
    std::string why;
    const std::optional<std::string> text = Resources::ReadFile(file, &why);
    // Selects the overload of exists that does not throw; a failed lookup then reads as a missing
    // file.
    std::error_code missing;
    if (!text && !std::filesystem::exists(file, missing))
        throw SceneError(file.string() + ": no such level file");
    if (!text) throw SceneError(file.string() + ": cannot be read as a level file: " + why);
    return Parse(*text, file.string());
}

}  // namespace wr
