/*
 * Reads values out of promotion JSON without throwing on malformed text or unexpected member
 * types. Parse yields the document, At walks down to a member, and Text and Keys turn what At
 * found into strings, accepting its null result directly.
 */
#include "services/PromoDocument.h"

namespace wr::promo_document {

std::optional<Json> Parse(std::string_view text) {
    // With exceptions off, bad text gives a discarded value, which is not an object and so fails
    // the next check.
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return j;
}

const Json* At(const Json& j, std::initializer_list<std::string_view> path) {
    const Json* at = &j;
    for (std::string_view step : path) {
        if (!at->is_object()) return nullptr;
        const auto it = at->find(std::string(step));
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

std::string Text(const Json* j) {
    if (!j) return "";
    if (j->is_string()) return j->get<std::string>();
    if (j->is_number_integer()) return std::to_string(j->get<long long>());
    return "";
}

std::vector<std::string> Keys(const Json* list) {
    std::vector<std::string> keys;
    if (!list || !list->is_array()) return keys;
    // Unreadable entries are kept as "", so positions still match the document's list.
    for (const Json& entry : *list) keys.push_back(Text(&entry));
    return keys;
}

std::string DeviceKind(const Json& document, std::string_view gameId, bool desktop) {
    return desktop && At(document, {gameId, "desktop"}) ? "desktop" : "android";
}

namespace {

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> HtmlColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const size_t width = n <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; c < n / width; ++c) {
        int value = 0;
        for (size_t i = 0; i < width; ++i) {
            const int d = Digit(text[c * width + i]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        // A single digit is doubled: "#f80" gives 15 * 17 = 255, 8 * 17 = 136 and 0, the same as
        // "#ff8800".
        channels[c] = (width == 1 ? value * 17 : value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace wr::promo_document
