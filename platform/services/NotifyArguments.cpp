#include "platform/services/NotifyArguments.h"

#include <cstdint>

namespace wr {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int Value(char c) {
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::vector<std::string> NotifyArguments::For(const Reminder& reminder) {
    std::vector<std::string> arguments = {kMode, std::string(kTitle) + "=" + Encode(reminder.title),
                                          std::string(kText) + "=" + Encode(reminder.text)};
    // An option given an empty value is refused by the parser; no icon is no option.
    if (!reminder.icon.empty())
        arguments.push_back(std::string(kIcon) + "=" + Encode(reminder.icon));
    return arguments;
}

std::string NotifyArguments::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(c);
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += kAlphabet[(bits >> count) & 0x3F];
        }
    }
    if (count > 0) out += kAlphabet[(bits << (6 - count)) & 0x3F];
    return out;
}

std::optional<std::string> NotifyArguments::Decode(std::string_view text) {
    // One letter left over carries too few bits for a byte: no encoder writes that.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int value = Value(c);
        if (value < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    // The bits after the last byte are zero in what Encode writes.
    if ((bits & ((1u << count) - 1)) != 0) return std::nullopt;
    return out;
}

}  // namespace wr
