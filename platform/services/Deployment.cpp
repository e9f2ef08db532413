/*
 * Reads the deployment settings from JSON and refuses the whole document at the first bad field.
 * Load reads the file and hands its text to Parse, which checks the format number, then puts the
 * values through Text, Id or Address before storing them. Refusals are std::invalid_argument,
 * which lets Load catch them and put the file name in front.
 */
#include "platform/services/Deployment.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/FieldCodec.h"

namespace wr {

namespace {

constexpr int kFormat = 1;
constexpr size_t kAdSdkKeyLength = 86;
constexpr size_t kMaxIdLength = 128;

// The cast keeps isalnum defined for bytes above 127, which a signed char would pass as negative
// numbers.
bool IdCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

std::string Text(const Json& j, const std::string& key) {
    if (!j.is_string()) throw std::invalid_argument("\"" + key + "\" must be a string");
    return j.get<std::string>();
}

/// "" or an address whose scheme is one of `schemes`.
std::string Address(const Json& j, const std::string& key, std::vector<std::string_view> schemes) {
    std::string url = Text(j, key);
    if (url.empty()) return url;
    const bool allowed = std::any_of(schemes.begin(), schemes.end(), [&](std::string_view s) {
        return url.rfind(std::string(s) + "://", 0) == 0 && url.size() > s.size() + 3;
    });
    if (!allowed)
        throw std::invalid_argument("\"" + key + "\" must be empty or an address of " +
                                    std::string(schemes.front()) + ":");
    return url;
}

std::string Id(const Json& j, const std::string& key) {
    std::string id = Text(j, key);
    // An empty id passes, since all_of holds for an empty range.
    if (id.size() > kMaxIdLength || !std::all_of(id.begin(), id.end(), IdCharacter))
        throw std::invalid_argument("\"" + key + "\" must be letters, digits, '-', '_' and '.'");
    return id;
}

}  // namespace

Deployment Deployment::Parse(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and is
    // refused below.
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    if (!j.contains("format") || j["format"] != kFormat)
        throw std::invalid_argument("\"format\" must be " + std::to_string(kFormat));
    Deployment d;
    for (const auto& [key, value] : j.items()) {
        if (key == "format") continue;
        if (key == "remoteConfigUrl") {
            d.remoteConfigUrl = Address(value, key, {"https"});
        } else if (key == "collectorUrl") {
            d.collectorUrl = Address(value, key, {"https", "http"});
        } else if (key == "adSdkKey") {
            d.adSdkKey = Id(value, key);
            // Id also lets '.' through, which this key may not contain, so it is ruled out
            // separately.
            if (!d.adSdkKey.empty() &&
                (d.adSdkKey.size() != kAdSdkKeyLength || d.adSdkKey.find('.') != std::string::npos))
                throw std::invalid_argument(
                    "\"adSdkKey\" must be empty or 86 letters, digits, "
                    "'-' and '_'");
        } else if (key == "bannerUnitId") {
            d.bannerUnitId = Id(value, key);
        } else if (key == "interstitialUnitId") {
            d.interstitialUnitId = Id(value, key);
        } else if (key == "rewardedUnitId") {
            d.rewardedUnitId = Id(value, key);
        } else if (key == "promotionHosts") {
            if (!value.is_array()) throw std::invalid_argument("\"promotionHosts\" must be a list");
            // Id admits no ':' or '/', so an entry cannot carry a scheme, port or path.
            for (const Json& host : value) d.promotionHosts.push_back(Id(host, key));
        } else if (key.empty() || key[0] != '_') {
            // Unknown keys are skipped only when they start with '_'; a misspelt setting is
            // refused rather than left at its default.
            throw std::invalid_argument("unknown key \"" + key + "\"");
        }
    }
    return d;
}

Deployment Deployment::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::invalid_argument(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(file.string() + ": " + e.what());
    }
}

// The ad key and unit ids keep their values.
void Deployment::GoOffline() {
    remoteConfigUrl.clear();
    collectorUrl.clear();
    promotionHosts.clear();
}

}  // namespace wr
