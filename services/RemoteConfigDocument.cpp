/*
 * Applies a fetched JSON configuration to a RemoteValues that already holds usable values. Read
 * parses the bytes, then passes each known key to the helper for its type, which overwrites the
 * member only after its checks pass. Keys are independent, so one bad value does not stop the
 * others.
 */
#include "services/RemoteConfigDocument.h"

#include <spdlog/spdlog.h>

#include <cstdint>

#include "platform/core/FieldCodec.h"

namespace wr {

namespace {

constexpr size_t kMaxTypeDelayBytes = 32;

void ReadBool(const Json& doc, const char* key, bool& out) {
    // Must precede the lookup: operator[] on a const object is undefined for a missing key.
    if (!doc.contains(key)) return;
    const Json& v = doc[key];
    if (v.is_boolean()) {
        out = v.get<bool>();
        return;
    }
    spdlog::warn("remote configuration: \"{}\" must be true or false; keeping {}", key, out);
}

void ReadInt(const Json& doc, const char* key, int64_t lowest, int64_t highest, int& out) {
    if (!doc.contains(key)) return;
    const Json& v = doc[key];
    // A number written as 60.0 is a float in JSON and is refused.
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        // Compared at 64 bits before narrowing, so a huge number cannot wrap into range. For
        // "delay", 86400 is accepted and 86401 keeps the old value.
        if (n >= lowest && n <= highest) {
            out = static_cast<int>(n);
            return;
        }
    }
    spdlog::warn("remote configuration: \"{}\" must be a whole number from {} to {}; keeping {}",
                 key, lowest, highest, out);
}

void ReadText(const Json& doc, const char* key, std::string& out) {
    if (!doc.contains(key)) return;
    const Json& v = doc[key];
    // The limit counts bytes, not characters.
    if (v.is_string() && v.get_ref<const std::string&>().size() <= kMaxTypeDelayBytes) {
        out = v.get<std::string>();
        return;
    }
    spdlog::warn("remote configuration: \"{}\" must be a text of at most {} bytes; keeping '{}'",
                 key, kMaxTypeDelayBytes, out);
}

}  // namespace

bool RemoteConfigDocument::Read(std::string_view bytes, RemoteValues& values) {
    const Json doc = Json::parse(bytes, nullptr, false);
    if (!doc.is_object()) {
        spdlog::warn("remote configuration: not a JSON object ({} bytes); keeping the defaults",
                     bytes.size());
        return false;
    }
    ReadBool(doc, "ads", values.ads);
    ReadBool(doc, "ab1", values.ab1);
    ReadBool(doc, "ab2", values.ab2);
    ReadBool(doc, "ab3", values.ab3);
    ReadBool(doc, "ab4", values.ab4);
    ReadText(doc, "typeDelay", values.typeDelay);
    ReadInt(doc, "delay", 0, 86400, values.delay);
    ReadInt(doc, "count", 0, 1000, values.count);
    ReadInt(doc, "firstTimeAdsInLevel", 0, 30, values.firstTimeAdsInLevel);
    ReadBool(doc, "useBanners", values.useBanners);
    // True means the document was an object, even if every value in it was refused.
    return true;
}

}  // namespace wr
