#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wr {

/// UTF-8 helpers for text layout. Malformed bytes decode as U+FFFD, one per byte, so a bad
/// text still lays out and counts the same way everywhere.
namespace utf8 {

/// Decodes the code point at byte `i` and moves `i` past it.
char32_t Next(std::string_view text, size_t& i);
/// Number of code points (characters) in `text`.
size_t Count(std::string_view text);
/// The first `count` characters of `text`.
std::string_view Prefix(std::string_view text, size_t count);
void Append(std::string& out, char32_t codepoint);
/// Ideographs, kana and hangul: a line may break between any two of them.
bool IsCjk(char32_t codepoint);
bool IsSpace(char32_t codepoint);

}  // namespace utf8
}  // namespace wr
