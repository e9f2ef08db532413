/*
 * Turns locale names, language codes and environment variables into language names.
 * DesktopLanguage picks the variable that decides and LanguageName lets ready names through; both
 * leave the reading of a locale to LanguageOfLocale. That one cuts off the language code and looks
 * it up in a table, with a separate path for Chinese, where the script matters too.
 */
#include "platform/core/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace wr {

namespace {

struct CodeName {
    std::string_view code;  ///< ISO 639-1, plus the old codes glibc still knows
    std::string_view name;
};

// Codes are lower case, as the lookup compares them with lowered text. Several codes may share one
// name ("he" and "iw"). Chinese is not listed, so code that searches by name has to test for it
// separately.
constexpr std::array kLanguages = {
    CodeName{"af", "Afrikaans"},     CodeName{"ar", "Arabic"},
    CodeName{"eu", "Basque"},        CodeName{"be", "Belarusian"},
    CodeName{"bg", "Bulgarian"},     CodeName{"ca", "Catalan"},
    CodeName{"cs", "Czech"},         CodeName{"da", "Danish"},
    CodeName{"nl", "Dutch"},         CodeName{"en", "English"},
    CodeName{"et", "Estonian"},      CodeName{"fo", "Faroese"},
    CodeName{"fi", "Finnish"},       CodeName{"fr", "French"},
    CodeName{"de", "German"},        CodeName{"el", "Greek"},
    CodeName{"he", "Hebrew"},        CodeName{"iw", "Hebrew"},
    CodeName{"hu", "Hungarian"},     CodeName{"is", "Icelandic"},
    CodeName{"id", "Indonesian"},    CodeName{"in", "Indonesian"},
    CodeName{"it", "Italian"},       CodeName{"ja", "Japanese"},
    CodeName{"ko", "Korean"},        CodeName{"lv", "Latvian"},
    CodeName{"lt", "Lithuanian"},    CodeName{"nb", "Norwegian"},
    CodeName{"nn", "Norwegian"},     CodeName{"no", "Norwegian"},
    CodeName{"pl", "Polish"},        CodeName{"pt", "Portuguese"},
    CodeName{"ro", "Romanian"},      CodeName{"ru", "Russian"},
    CodeName{"sr", "SerboCroatian"}, CodeName{"hr", "SerboCroatian"},
    CodeName{"bs", "SerboCroatian"}, CodeName{"sh", "SerboCroatian"},
    CodeName{"sk", "Slovak"},        CodeName{"sl", "Slovenian"},
    CodeName{"es", "Spanish"},       CodeName{"sv", "Swedish"},
    CodeName{"th", "Thai"},          CodeName{"tr", "Turkish"},
    CodeName{"uk", "Ukrainian"},     CodeName{"vi", "Vietnamese"},
};

constexpr std::string_view kUnknown = "Unknown";

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, so a char has to pass through unsigned char
    // first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// Chinese is split by script; the territory stands for it where the locale names no script.
std::string_view ChineseOf(const std::string& qualifier) {
    for (std::string_view simplified : {"cn", "sg", "hans", "my"})
        if (qualifier == simplified) return "ChineseSimplified";
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"})
        if (qualifier == traditional) return "ChineseTraditional";
    // Also means "no match" to LanguageOfLocale, which then tries the next qualifier.
    return "Chinese";
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    const std::string lower = Lower(locale);
    // "pt_BR.UTF-8" gives end = 2 and "pt". Without a separator end is npos and substr takes the
    // whole text.
    const size_t end = lower.find_first_of("_-.@");
    const std::string language = lower.substr(0, end);
    if (language == "zh") {
        // "zh_TW.UTF-8", "zh-Hant-TW", "zh-Hans": the first qualifier that names a script or a
        // territory decides.
        size_t at = end;
        // For "zh-hant-tw", at = 2 and next = 7 give the part "hant", which decides before "tw" is
        // read. The loop stops at "." or "@", so a codeset or modifier is not taken for a
        // territory.
        while (at != std::string::npos && at < lower.size() &&
               (lower[at] == '_' || lower[at] == '-')) {
            const size_t next = lower.find_first_of("_-.@", at + 1);
            const std::string part =
                lower.substr(at + 1, next == std::string::npos ? next : next - at - 1);
            if (ChineseOf(part) != "Chinese") return std::string(ChineseOf(part));
            at = next;
        }
        return "Chinese";
    }
    for (const CodeName& entry : kLanguages)
        if (entry.code == language) return std::string(entry.name);
    // The "C" and "POSIX" locales and an empty text end here, as they match no code.
    return std::string(kUnknown);
}

std::string DesktopLanguage(const std::function<const char*(const char*)>& getenv) {
    const auto read = [&](const char* name) -> const char* {
        return getenv ? getenv(name) : std::getenv(name);
    };
    // LANGUAGE is GNU gettext's list of preferred languages, "ru:en"; its first entry speaks.
    if (const char* list = read("LANGUAGE"); list && *list) {
        const std::string_view preferred(list);
        // Leading colons are skipped: ":ru:en" gives start = 1 and "ru". With a single entry the
        // inner find returns npos, and substr stops at the end of the text. A list of colons alone
        // falls through to the variables below.
        const size_t start = preferred.find_first_not_of(':');
        if (start != std::string_view::npos)
            return LanguageOfLocale(preferred.substr(start, preferred.find(':', start) - start));
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = read(variable);
        // The first variable with a value decides even when its language is unlisted: LC_ALL=C
        // gives "Unknown" whatever LANG holds.
        if (value && *value) return LanguageOfLocale(value);
    }
    return std::string(kUnknown);
}

std::string LanguageName(std::string_view deviceLanguage) {
    // These names are not in the table, and read as locales they would all become "Unknown".
    if (deviceLanguage == kUnknown || deviceLanguage == "Chinese" ||
        deviceLanguage == "ChineseSimplified" || deviceLanguage == "ChineseTraditional")
        return std::string(deviceLanguage);
    for (const CodeName& entry : kLanguages)
        if (entry.name == deviceLanguage) return std::string(deviceLanguage);
    return LanguageOfLocale(deviceLanguage);
}

}  // namespace wr
