#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wr {

/// Device languages are named the way mobile engines report them: "English", "German",
/// "Ukrainian", "ChineseSimplified", "ChineseTraditional", "Chinese" (no script known),
/// "Unknown" (the C locale, an empty or unlisted one). DeviceInfo::language holds such a name.

/// The language of a POSIX locale name, "language[_territory][.codeset][@modifier]" (for
/// example "de_DE.UTF-8" gives "German", "zh_TW.Big5" "ChineseTraditional"). BCP 47 tags with
/// "-" ("pt-BR", "zh-Hans") are read the same way. Case does not matter.
std::string LanguageOfLocale(std::string_view locale);

/// The desktop's interface language: the first of LANGUAGE (its first entry), LC_ALL,
/// LC_MESSAGES and LANG that is set and not empty (the order in which gettext lets them
/// override each other), through LanguageOfLocale; "Unknown" when none is set. `getenv` answers an
/// environment variable or nullptr; the default reads the process environment.
std::string DesktopLanguage(const std::function<const char*(const char*)>& getenv = {});

/// `deviceLanguage` as a language name: a name above is returned as it is, anything else is
/// taken for a locale or a language code ("ru", "pt_BR.UTF-8") and read by LanguageOfLocale.
std::string LanguageName(std::string_view deviceLanguage);

}  // namespace wr
