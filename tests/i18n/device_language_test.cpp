/*
 * Checks how locale strings and the desktop's environment variables become a language name such as
 * "German". One table feeds single locales to LanguageOfLocale. A second gives DesktopLanguage a
 * lookup over a map in place of the real environment, so the results do not depend on the machine
 * that runs the tests. The last test covers LanguageName, which accepts a finished name as well as
 * a locale code. Input that none of them recognises is expected to give "Unknown".
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "platform/core/DeviceLanguage.h"

namespace wr {
namespace {

struct Locale {
    const char* locale;
    const char* language;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to show a failing
// case as its locale instead of raw bytes.
void PrintTo(const Locale& l, std::ostream* os) {
    *os << '"' << l.locale << '"';
}

class LocaleLanguage : public ::testing::TestWithParam<Locale> {};

TEST_P(LocaleLanguage, NamesTheLanguageOfALocale) {
    EXPECT_EQ(LanguageOfLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// The encoding after the dot, the modifier after "@", letter case and the choice of "-" or "_"
// make no difference: "DE_de.utf8" is still German. For Chinese the region or script picks the
// variant, and a bare "zh" stays "Chinese". "ast_ES" must not be read as Spanish from its region.
INSTANTIATE_TEST_SUITE_P(
    DeviceLanguage, LocaleLanguage,
    ::testing::Values(
        Locale{"de_DE.UTF-8", "German"}, Locale{"de_AT", "German"},
        Locale{"en_US.UTF-8", "English"}, Locale{"ru_RU.UTF-8", "Russian"},
        Locale{"uk_UA.UTF-8", "Ukrainian"}, Locale{"be_BY.UTF-8@latin", "Belarusian"},
        Locale{"es_MX", "Spanish"}, Locale{"pt_BR.UTF-8", "Portuguese"},
        Locale{"it_IT@euro", "Italian"}, Locale{"fr_CA.ISO-8859-1", "French"},
        Locale{"ko_KR.EUC-KR", "Korean"}, Locale{"vi_VN", "Vietnamese"},
        Locale{"tr_TR.UTF-8", "Turkish"}, Locale{"ja_JP.eucJP", "Japanese"},
        Locale{"zh_CN.UTF-8", "ChineseSimplified"}, Locale{"zh_SG", "ChineseSimplified"},
        Locale{"zh_TW.Big5", "ChineseTraditional"}, Locale{"zh_HK.UTF-8", "ChineseTraditional"},
        Locale{"zh-Hant-TW", "ChineseTraditional"}, Locale{"zh-Hans", "ChineseSimplified"},
        Locale{"zh.UTF-8", "Chinese"}, Locale{"zh", "Chinese"}, Locale{"pt-BR", "Portuguese"},
        Locale{"DE_de.utf8", "German"}, Locale{"nb_NO.UTF-8", "Norwegian"},
        Locale{"sr_RS@latin", "SerboCroatian"}, Locale{"C", "Unknown"},
        Locale{"C.UTF-8", "Unknown"}, Locale{"POSIX", "Unknown"}, Locale{"", "Unknown"},
        Locale{"xx_YY", "Unknown"}, Locale{"ast_ES", "Unknown"}));

struct Environment {
    // A name missing from the map is an unset variable, which is distinct from one present with an
    // empty value.
    std::map<std::string, std::string> variables;
    const char* language;
};

void PrintTo(const Environment& e, std::ostream* os) {
    for (const auto& [name, value] : e.variables) *os << name << "=" << value << " ";
}

class DesktopLocale : public ::testing::TestWithParam<Environment> {};

TEST_P(DesktopLocale, TakesTheFirstOfLanguageLcAllLcMessagesAndLangThatIsSet) {
    const auto& vars = GetParam().variables;
    // Answers as getenv does, with null for an unset name. The returned pointer leads into the
    // parameter's own map, held by reference, so it stays valid during the call.
    const std::string language = DesktopLanguage([&](const char* name) -> const char* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(language, GetParam().language);
}

// An empty value counts as unset, so LC_ALL="" falls through to LANG. "C" is a value, so it ends
// the search with "Unknown" even though LANG is German. In LANGUAGE the first entry that is not
// empty wins: ":pt_BR:en" gives Portuguese, and ":" holds no entry, so LANG decides.
INSTANTIATE_TEST_SUITE_P(
    DeviceLanguage, DesktopLocale,
    ::testing::Values(
        Environment{{{"LANG", "de_DE.UTF-8"}}, "German"},
        Environment{{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "French"},
        Environment{{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}},
                    "Japanese"},
        Environment{{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "German"},
        // Other categories do not speak for the interface language.
        Environment{{{"LC_CTYPE", "ru_RU.UTF-8"}, {"LANG", "it_IT.UTF-8"}}, "Italian"},
        Environment{{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "Unknown"},
        // GNU's list of preferred languages comes before every locale variable.
        Environment{{{"LANGUAGE", "ko:en"}, {"LC_ALL", "ja_JP"}, {"LANG", "de_DE.UTF-8"}},
                    "Korean"},
        Environment{{{"LANGUAGE", ":pt_BR:en"}, {"LANG", "de_DE.UTF-8"}}, "Portuguese"},
        Environment{{{"LANGUAGE", "vi"}}, "Vietnamese"},
        Environment{{{"LANGUAGE", ""}, {"LC_MESSAGES", "tr_TR"}}, "Turkish"},
        Environment{{{"LANGUAGE", ":"}, {"LANG", "es_ES.UTF-8"}}, "Spanish"},
        Environment{{}, "Unknown"}));

TEST(DeviceLanguage, LanguageNamesPassThroughAndCodesAreRead) {
    for (const char* name : {"German", "Ukrainian", "ChineseTraditional", "Chinese", "Unknown",
                             "English", "SerboCroatian"})
        EXPECT_EQ(LanguageName(name), name);
    // Text that is not a known name is read as a locale, and "Klingon" fails both ways.
    EXPECT_EQ(LanguageName("en"), "English");
    EXPECT_EQ(LanguageName("ru_RU.UTF-8"), "Russian");
    EXPECT_EQ(LanguageName("zh_TW"), "ChineseTraditional");
    EXPECT_EQ(LanguageName("Klingon"), "Unknown");
}

}  // namespace
}  // namespace wr
