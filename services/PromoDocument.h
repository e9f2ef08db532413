#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace wr {

/// Reading the promotion documents, which come from a server and are trusted in nothing: every
/// member may be missing or of another type, and then reads as "" (or as nothing), never as an
/// error. Pure functions; any thread.
namespace promo_document {

/// Most bytes of a promotion document.
constexpr size_t kMaxBytes = 64 * 1024;

/// The JSON object in `text`; nullopt when it is not one.
std::optional<Json> Parse(std::string_view text);
/// The member at `path` below `j` (each step an object member); nullptr when any is missing.
const Json* At(const Json& j, std::initializer_list<std::string_view> path);
/// A member as text: a string as it is, an integer in decimal, "" for anything else.
std::string Text(const Json* j);
/// The entries of a list of game keys, as text ("" for an entry that is not text).
std::vector<std::string> Keys(const Json* list);
/// The device kind `gameId` is read under: "desktop" on a desktop when the document has that
/// member for the game, else "android".
std::string DeviceKind(const Json& document, std::string_view gameId, bool desktop);
/// A colour in HTML notation: "#" and 3, 4, 6 or 8 hexadecimal digits (the 4 and 8 with alpha).
std::optional<Color> HtmlColor(std::string_view text);

}  // namespace promo_document
}  // namespace wr
