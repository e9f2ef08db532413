/*
 * Decides whether an address may leave the game and in what form. Open reports the address to
 * Requested, has BrowserAddress check it, and passes only an accepted result to Launch. Web
 * addresses come back unchanged, while store addresses are taken apart and rebuilt by StorePage
 * from decoded and re-encoded parameters. Every refusal goes through Refuse, which carries its
 * reason back to Open's log line.
 */
#include "platform/services/LinkOpener.h"

#include <cctype>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

namespace wr {

namespace {

constexpr std::string_view kStoreDetails = "https://play.google.com/store/apps/details";
constexpr std::string_view kStoreSearch = "https://play.google.com/store/search";

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 0x7F can be as plain char.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns -1 for anything but a hex digit, which is how UrlDecode recognises a broken sequence.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// `text` fit for one log line: control characters written as \xNN.
std::string Printable(std::string_view text) {
    // A newline comes out as the four characters \x0a. Bytes from 0x80 up pass through, so UTF-8
    // text stays readable.
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Lets a caller refuse in one return statement; `why` may be null when nobody wants the reason.
std::optional<std::string> Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

/// "market://details?id=..." and "market://search?q=...": the store page on its web site. The
/// query is decoded and encoded again, so an address written with %20 and one written with a
/// plain space open the same page.
std::optional<std::string> StorePage(std::string_view rest, std::string* why) {
    // Without a "?" the whole of `rest` is the page and the query is empty, so a known page is
    // then refused for its missing key.
    const size_t question = rest.find('?');
    const std::string page(rest.substr(0, question));
    std::string_view query = question == std::string_view::npos ? "" : rest.substr(question + 1);
    // A fragment is not part of the query and would otherwise end up in the last value.
    if (const size_t hash = query.find('#'); hash != std::string_view::npos)
        query = query.substr(0, hash);

    std::string key;
    std::string base;
    if (page == "details") {
        key = "id";
        base = kStoreDetails;
    } else if (page == "search") {
        key = "q";
        base = kStoreSearch;
    } else {
        return Refuse(why, "store address of an unknown kind '" + page + "'");
    }

    std::vector<std::pair<std::string, std::string>> parameters;
    bool found = false;
    std::string value;
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The last pair leaves the query empty, which ends the loop.
        query = amp == std::string_view::npos ? "" : query.substr(amp + 1);
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        std::string name = LinkOpener::UrlDecode(pair.substr(0, equals));
        std::string text =
            equals == std::string_view::npos ? "" : LinkOpener::UrlDecode(pair.substr(equals + 1));
        // The first `key` is moved to the front and a repeat is kept as an ordinary parameter: for
        // details, "hl=de&id=a&id=b" becomes "?id=a&hl=de&id=b".
        if (name == key && !found) {
            found = true;
            value = std::move(text);
        } else {
            parameters.emplace_back(std::move(name), std::move(text));
        }
    }
    // Tests that the key was present, not that it has a value: "id=" passes with an empty one.
    if (!found) return Refuse(why, "store address without '" + key + "='");

    std::string out = base + "?" + key + "=" + LinkOpener::UrlEncode(value);
    for (const auto& [name, text] : parameters)
        out += "&" + LinkOpener::UrlEncode(name) + "=" + LinkOpener::UrlEncode(text);
    return out;
}

}  // namespace

// Works byte by byte, so a UTF-8 character becomes several sequences: "ü" (C3 BC) gives "%C3%BC".
// A space becomes %20, not "+".
std::string LinkOpener::UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// One pass, so decoded text is not decoded again: "%2541" gives "%41". A "%" with fewer than two
// characters after it is copied as it stands.
std::string LinkOpener::UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, the "/"; the two digits are then skipped.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The control character check comes first, so the reasons built below from parts of the address
// cannot break a log line.
std::optional<std::string> LinkOpener::BrowserAddress(std::string_view address, std::string* why) {
    if (address.empty()) return Refuse(why, "empty address");
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // No address holds a control character; one would only serve to fool what reads it.
        if (byte < 0x20 || byte == 0x7F) return Refuse(why, "control character in the address");
    }
    const size_t colon = address.find(':');
    if (colon == std::string_view::npos) return Refuse(why, "no scheme");
    const std::string scheme = Lower(address.substr(0, colon));
    const std::string_view rest = address.substr(colon + 1);

    if (scheme == "http" || scheme == "https") {
        if (rest.substr(0, 2) != "//") return Refuse(why, "web address without '//'");
        const std::string_view host = rest.substr(2);
        if (host.empty() || host[0] == '/' || host[0] == '?' || host[0] == '#')
            return Refuse(why, "web address without a host");
        return std::string(address);
    }
    if (scheme == "market") {
        if (rest.substr(0, 2) != "//") return Refuse(why, "store address without '//'");
        return StorePage(rest.substr(2), why);
    }
    return Refuse(why, "scheme '" + scheme + "' is not opened");
}

bool LinkOpener::Open(const std::string& address) {
    Requested(address);
    std::string why;
    const std::optional<std::string> browserAddress = BrowserAddress(address, &why);
    if (!browserAddress) {
        // A refused address may hold control characters, hence Printable. The accepted one logged
        // below has none, as StorePage encodes again whatever it decoded.
        spdlog::warn("link refused: {} ({})", Printable(address), why);
        return false;
    }
    spdlog::debug("opening link {}", *browserAddress);
    return Launch(*browserAddress);
}

}  // namespace wr
