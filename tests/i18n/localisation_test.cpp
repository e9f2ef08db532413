/*
 * Runs the localisation manager inside a small test game and checks which language it picks, how
 * that choice is kept and how texts are looked up. A code stored under "lang" wins; without one,
 * the device language is matched against the offered flags, with English as the fallback. The
 * current language and the text table are reached through static members, so tests change them
 * without holding the manager, and labels pick up a change when the next frame runs. The last
 * tests read the shipped resources instead of the small table.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/GameCatalog.h"
#include "i18n/LocalisationButton.h"
#include "i18n/LocalisationManager.h"
#include "i18n/LocalisedText.h"
#include "i18n/ReadJson.h"
#include "platform/core/DeviceLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

using Language = LocalisationManager::Language;

// Ties each language to its bool member, so a test can switch flags from a list. It returns a
// reference because Create assigns through it.
bool& Flag(LocalisationManager& m, Language language) {
    switch (language) {
        case Language::EN:
            return m.EN;
        case Language::FR:
            return m.FR;
        case Language::IT:
            return m.IT;
        case Language::DE:
            return m.DE;
        case Language::ES:
            return m.ES;
        case Language::RU:
            return m.RU;
        case Language::VI:
            return m.VI;
        case Language::TR:
            return m.TR;
        case Language::PT:
            return m.PT;
        case Language::ZH_CN:
            return m.ZH_CN;
        case Language::JA:
            return m.JA;
        case Language::KO:
            return m.KO;
    }
    // Reached only by a value outside the cases above; the function still has to return a
    // reference.
    return m.EN;
}

// Create clears the flags of the languages in this list. A language added to the enum has to be
// added here and in Flag, or its flag keeps its default in these tests.
const std::vector<Language> kAll = {Language::EN, Language::FR,    Language::IT, Language::DE,
                                    Language::ES, Language::RU,    Language::VI, Language::TR,
                                    Language::PT, Language::ZH_CN, Language::JA, Language::KO};

/// A game whose text resource is the small table in tests/i18n/data.
class Localisation : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
    }

    /// Creates the manager offering exactly `offered`, on a device reporting `device`.
    LocalisationManager& Create(const std::vector<Language>& offered,
                                const std::string& device = "English") {
        // Has to be set before the object is activated below, because the manager chooses its
        // first language then.
        game.runtime.device().language = device;
        GameObject* object = game.runtime.CreateObject("LocalisationManager");
        object->SetActive(false);  // so the flags are in place when it is created
        auto* manager = object->AddComponent<LocalisationManager>();
        // A fresh manager already offers English, so the flags are cleared before the wanted ones
        // are set. Otherwise {DE} would offer English as well.
        for (Language l : kAll) Flag(*manager, l) = false;
        for (Language l : offered) Flag(*manager, l) = true;
        object->SetActive(true);
        return *manager;
    }

    /// A text widget with a LocalisedText showing `id`.
    GameObject* Label(const std::string& id, const std::string& text = "scene text") {
        GameObject* object = game.runtime.CreateObject("Label " + id);
        // The starting text lets a test see whether the label has been written to yet.
        object->AddComponent<Text>()->text = text;
        object->AddComponent<LocalisedText>()->ID = id;
        return object;
    }

    // Reads the store directly instead of asking the manager. An empty string means that no
    // language was saved.
    std::string Stored() { return game.store.GetString("lang"); }

    test::TestRuntime game{std::filesystem::path(WR_TESTS_DIR) / "i18n" / "data"};
};

TEST_F(Localisation, CreationLoadsTheResourceAndListsTheOfferedLanguagesInTableOrder) {
    // The languages are passed out of order on purpose. Flags carry no order, so usedLang follows
    // the manager's own table, and that order is what the next and previous steps walk through.
    LocalisationManager& m = Create({Language::KO, Language::EN, Language::VI, Language::FR});
    EXPECT_EQ(LocalisationManager::instance, &m);
    EXPECT_EQ(m.usedLang, (std::vector<std::string>{"EN", "FR", "VI", "KO"}));
    // `file` is the raw text and `itemData` the parsed table. The French word is found while
    // English is current, so the resource is held whole.
    EXPECT_NE(LocalisationManager::file.find("Bonjour"), std::string::npos);
    EXPECT_TRUE(LocalisationManager::itemData["Localisation"].contains("hello"));
    EXPECT_EQ(LocalisationManager::GetValue("hello"), "Hello");
}

TEST_F(Localisation, DestroyingTheManagerLeavesNothingForTheNextGameOnThisThread) {
    LocalisationManager& m = Create({Language::EN, Language::DE}, "German");
    EXPECT_EQ(LocalisationManager::CurLang(), Language::DE);
    game.runtime.Destroy(&m.gameObject());
    // One frame is run before checking, so the test holds whether the object goes at once or at
    // the end of the frame.
    game.Frames(1);
    EXPECT_EQ(LocalisationManager::instance, nullptr);
    // With the manager gone the language reads RU, neither the German chosen above nor the English
    // fallback, so a test must not expect English before a manager exists.
    EXPECT_EQ(LocalisationManager::CurLang(), Language::RU);
    EXPECT_TRUE(LocalisationManager::file.empty());
}

struct Detection {
    const char* device;  ///< as DeviceInfo::language holds it
    std::vector<Language> offered;
    Language expected;
};

// Shows the offered languages by their number only; the expected language appears in the failure
// message itself.
void PrintTo(const Detection& d, std::ostream* os) {
    *os << d.device << " with " << d.offered.size() << " offered";
}

// The fixture already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class LanguageDetection : public Localisation, public ::testing::WithParamInterface<Detection> {};

TEST_P(LanguageDetection, MapsTheDeviceLanguageAmongTheOfferedOnesAndStoresNothing) {
    const Detection& d = GetParam();
    // Capturing starts before Create, because the line checked below is written while the manager
    // starts.
    testing::LogCapture log;
    Create(d.offered, d.device);
    EXPECT_EQ(LocalisationManager::CurLang(), d.expected) << d.device;
    EXPECT_EQ(Stored(), "") << "a detected language is not stored";
    const auto info = log.Lines("info");
    // Calling back() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(info.back(), std::string("Lang: ") + LocalisationManager::Code(d.expected));
}

// Copied from kAll, which stands earlier in the same file and is therefore initialised first.
const std::vector<Language> kEveryLanguage = kAll;

// Ukrainian and Belarusian share RU, but only if RU is offered: with EN and DE alone, Ukrainian
// becomes EN. The three Chinese names all lead to ZH_CN. The fallback ignores the flags, so French
// with only DE offered gives EN, a language that is not in usedLang.
INSTANTIATE_TEST_SUITE_P(
    LocalisationManager, LanguageDetection,
    ::testing::Values(Detection{"Russian", kEveryLanguage, Language::RU},
                      Detection{"Ukrainian", kEveryLanguage, Language::RU},
                      Detection{"Belarusian", kEveryLanguage, Language::RU},
                      Detection{"Ukrainian", {Language::EN, Language::DE}, Language::EN},
                      Detection{"Spanish", kEveryLanguage, Language::ES},
                      Detection{"Portuguese", kEveryLanguage, Language::PT},
                      Detection{"German", kEveryLanguage, Language::DE},
                      Detection{"Italian", kEveryLanguage, Language::IT},
                      Detection{"French", kEveryLanguage, Language::FR},
                      Detection{"Korean", kEveryLanguage, Language::KO},
                      Detection{"Vietnamese", kEveryLanguage, Language::VI},
                      Detection{"Turkish", kEveryLanguage, Language::TR},
                      Detection{"Chinese", kEveryLanguage, Language::ZH_CN},
                      Detection{"ChineseSimplified", kEveryLanguage, Language::ZH_CN},
                      Detection{"ChineseTraditional", kEveryLanguage, Language::ZH_CN},
                      Detection{"Japanese", kEveryLanguage, Language::JA},
                      Detection{"English", kEveryLanguage, Language::EN},
                      Detection{"Polish", kEveryLanguage, Language::EN},
                      Detection{"Unknown", kEveryLanguage, Language::EN},
                      // The shipped build: English only.
                      Detection{"German", {Language::EN}, Language::EN},
                      Detection{"Japanese", {Language::EN, Language::FR}, Language::EN},
                      // A flag off and not even English offered: still English.
                      Detection{"French", {Language::DE}, Language::EN},
                      // A locale that reached the device info unconverted reads the same.
                      Detection{"uk_UA.UTF-8", kEveryLanguage, Language::RU},
                      Detection{"zh_TW.UTF-8", kEveryLanguage, Language::ZH_CN},
                      Detection{"pt", kEveryLanguage, Language::PT}));

/// The whole road from the desktop's locale variables to the language.
struct LocaleCase {
    // In these three fields null means the variable is unset, while "" means it is set to nothing.
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
};

// Null is replaced by "(unset)" because streaming a null character pointer is undefined.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
        << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
        << " LANG=" << (c.lang ? c.lang : "(unset)");
}

class LocaleToLanguage : public Localisation, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleToLanguage, TheDesktopLocaleDecidesTheFirstLanguage) {
    const LocaleCase& c = GetParam();
    const std::string device = DesktopLanguage([&](const char* name) -> const char* {
        const std::string n = name;
        if (n == "LC_ALL") return c.lcAll;
        if (n == "LC_MESSAGES") return c.lcMessages;
        if (n == "LANG") return c.lang;
        // LANGUAGE ends up here and is reported as unset; it would otherwise outrank the three
        // variables under test.
        return nullptr;
    });
    // All languages are offered, so the English fallback cannot hide a wrong mapping:
    // "de_DE.UTF-8" becomes "German" and then DE.
    Create(kAll, device);
    EXPECT_EQ(LocalisationManager::CurLang(), c.expected) << device;
}

// Each variable overrides those after it: with all three set, "vi_VN" in LC_ALL gives VI. Two
// empty values are passed over and LANG gives TR. "C.UTF-8" and no variables at all both end in EN
// through "Unknown".
INSTANTIATE_TEST_SUITE_P(
    LocalisationManager, LocaleToLanguage,
    ::testing::Values(LocaleCase{nullptr, nullptr, "de_DE.UTF-8", Language::DE},
                      LocaleCase{nullptr, nullptr, "be_BY.UTF-8", Language::RU},
                      LocaleCase{nullptr, nullptr, "pt_BR.UTF-8", Language::PT},
                      LocaleCase{nullptr, "ko_KR.UTF-8", "de_DE.UTF-8", Language::KO},
                      LocaleCase{"vi_VN", "ko_KR.UTF-8", "de_DE.UTF-8", Language::VI},
                      LocaleCase{"", "", "tr_TR.UTF-8", Language::TR},
                      LocaleCase{nullptr, nullptr, "C.UTF-8", Language::EN},
                      LocaleCase{nullptr, nullptr, nullptr, Language::EN}));

struct StoredCase {
    const char* stored;
    std::vector<Language> offered;
    Language expected;
    // Differs from `stored` when the code is not known, because the manager then writes back the
    // code it settled on.
    const char* storedAfter;
};

void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << "stored " << c.stored;
}

class StoredLanguage : public Localisation, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLanguage, WinsOverTheDeviceWhetherOfferedOrNot) {
    const StoredCase& c = GetParam();
    // Written before Create, since the manager reads the stored code when it starts.
    game.store.SetString("lang", c.stored);
    // The device is German in each case and no case expects DE, so a manager that ignored the
    // store would fail them all.
    Create(c.offered, "German");
    EXPECT_EQ(LocalisationManager::CurLang(), c.expected);
    EXPECT_EQ(Stored(), c.storedAfter);
}

// KO is kept although only EN and DE are offered. "de" fails on its letter case and gives EN, not
// the device's German, and the store changes from "de" to "EN".
INSTANTIATE_TEST_SUITE_P(
    LocalisationManager, StoredLanguage,
    ::testing::Values(
        StoredCase{"FR", {Language::EN, Language::FR, Language::DE}, Language::FR, "FR"},
        StoredCase{"KO", {Language::EN, Language::DE}, Language::KO, "KO"},
        StoredCase{"EN", {Language::EN, Language::DE}, Language::EN, "EN"},
        // Codes are exact: anything outside the table is English.
        StoredCase{"de", {Language::EN, Language::DE}, Language::EN, "EN"},
        StoredCase{"Klingon", {Language::EN, Language::DE}, Language::EN, "EN"}));

TEST_F(Localisation, SetLanguagePrintsTheCodeAndStoresItWithoutConsultingTheFlags) {
    Create({Language::EN});
    // Capturing starts after Create, which logs a "Lang:" line of its own; the exact comparison
    // below would fail with that line included.
    testing::LogCapture log;
    LocalisationManager::SetLanguage("ZH_CN");
    EXPECT_EQ(LocalisationManager::CurLang(), Language::ZH_CN);
    EXPECT_EQ(Stored(), "ZH_CN");
    EXPECT_EQ(log.Lines("info"), (std::vector<std::string>{"ZH_CN"}));
}

struct Step {
    Language from;
    // True steps forward with NextLangugage, false steps back with PrevLangugage.
    bool next;
    Language to;
};

void PrintTo(const Step& s, std::ostream* os) {
    *os << (s.next ? "next from " : "previous from ") << LocalisationManager::Code(s.from);
}

class LanguageStepping : public Localisation, public ::testing::WithParamInterface<Step> {};

TEST_P(LanguageStepping, StepsThroughTheOfferedLanguagesAndWraps) {
    Create({Language::EN, Language::DE, Language::RU, Language::JA});
    // Called with an argument, CurLang sets the language, so each case begins at its own place
    // whatever was detected.
    LocalisationManager::CurLang(GetParam().from);
    if (GetParam().next) {
        LocalisationManager::NextLangugage();
    } else {
        LocalisationManager::PrevLangugage();
    }
    EXPECT_EQ(LocalisationManager::CurLang(), GetParam().to);
    EXPECT_EQ(Stored(), LocalisationManager::Code(GetParam().to));
}

// The offered order is EN, DE, RU, JA. A step forward from JA wraps to EN, and a step back from EN
// wraps to JA.
INSTANTIATE_TEST_SUITE_P(LocalisationManager, LanguageStepping,
                         ::testing::Values(Step{Language::EN, true, Language::DE},
                                           Step{Language::DE, true, Language::RU},
                                           Step{Language::JA, true, Language::EN},
                                           Step{Language::RU, false, Language::DE},
                                           Step{Language::EN, false, Language::JA}));

// KO comes from the store and has no place in the list EN, DE, so there is no neighbour to step
// to. Both the language and the stored code stay as they were.
TEST_F(Localisation, LanguageButtonsDoNothingForALanguageThisBuildDoesNotOffer) {
    game.store.SetString("lang", "KO");
    Create({Language::EN, Language::DE});
    LocalisationManager::NextLangugage();
    EXPECT_EQ(LocalisationManager::CurLang(), Language::KO);
    LocalisationManager::PrevLangugage();
    EXPECT_EQ(LocalisationManager::CurLang(), Language::KO);
    EXPECT_EQ(Stored(), "KO");
}

TEST_F(Localisation, OneOfferedLanguageStepsOntoItself) {
    Create({Language::EN});
    LocalisationManager::NextLangugage();
    EXPECT_EQ(LocalisationManager::CurLang(), Language::EN);
    // Detection alone stores nothing, so "EN" in the store shows that the step was really taken
    // and came back to the only entry.
    EXPECT_EQ(Stored(), "EN");
}

TEST_F(Localisation, GetValueAnswersInTheCurrentLanguage) {
    Create(kAll);
    // The strings are compared byte by byte, so these literals and the table in the data folder
    // must use the same encoding.
    const std::vector<std::pair<Language, std::string>> expected = {
        {Language::EN, "Hello"},    {Language::FR, "Bonjour"}, {Language::RU, "Привет"},
        {Language::VI, "Xin chào"}, {Language::ZH_CN, "你好"}, {Language::KO, "안녕하세요"}};
    for (const auto& [language, text] : expected) {
        LocalisationManager::CurLang(language);
        EXPECT_EQ(LocalisationManager::GetValue("hello"), text)
            << LocalisationManager::Code(language);
    }
}

TEST_F(Localisation, AMissingIdShowsTheIdAndIsLoggedOnce) {
    Create({Language::EN});
    testing::LogCapture log;
    // Labels ask for their text again as frames pass, so without the once-only rule a single wrong
    // id would fill the log.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(LocalisationManager::GetValue("no_such_id"), "no_such_id");
    // Stops here if the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(log.Lines("error").size(), 1u);
    EXPECT_NE(log.Lines("error")[0].find("no_such_id"), std::string::npos);
    // Another missing id has a line of its own.
    EXPECT_EQ(LocalisationManager::GetValue("other_id"), "other_id");
    EXPECT_EQ(log.Lines("error").size(), 2u);
}

TEST_F(Localisation, AMissingLanguageMemberShowsTheIdAndIsLoggedOncePerLanguage) {
    Create(kAll);
    testing::LogCapture log;
    LocalisationManager::CurLang(Language::FR);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LocalisationManager::GetValue("english_only"), "english_only");
    // Three French lookups give one line. The same id in German gives a second, and the id whose
    // member is not a text gives a third, so errors are remembered by language as well as by id.
    EXPECT_EQ(log.Lines("error").size(), 1u);
    LocalisationManager::CurLang(Language::EN);
    EXPECT_EQ(LocalisationManager::GetValue("english_only"), "Only in English");
    LocalisationManager::CurLang(Language::DE);
    EXPECT_EQ(LocalisationManager::GetValue("english_only"), "english_only");
    EXPECT_EQ(log.Lines("error").size(), 2u);
    // A member that is not a text is as good as missing.
    LocalisationManager::CurLang(Language::EN);
    EXPECT_EQ(LocalisationManager::GetValue("not_a_text"), "not_a_text");
    EXPECT_EQ(log.Lines("error").size(), 3u);
}

TEST_F(Localisation, AMissingResourceLeavesEveryTextShowingItsId) {
    // A second runtime beside the fixture's own, pointed at a folder that is not there. The
    // manager has to start all the same, and lookups fall back to the id.
    test::TestRuntime bare{std::filesystem::path(WR_TESTS_DIR) / "i18n" / "no-such-assets"};
    bare.runtime.scenes().CreateScene("Game");
    testing::LogCapture log;
    bare.runtime.CreateObject("LocalisationManager")->AddComponent<LocalisationManager>();
    EXPECT_EQ(LocalisationManager::GetValue("hello"), "hello");
    // Asks only that something was logged and leaves the number open, since the failed load and
    // the failed lookup may each add a line.
    EXPECT_FALSE(log.Lines("error").empty());
}

TEST_F(Localisation, LocalisedTextFollowsALanguageChangeOnTheNextFrame) {
    Create({Language::EN, Language::FR, Language::DE});
    GameObject* label = Label("hello");
    Text* text = label->GetComponent<Text>();
    EXPECT_EQ(text->text, "scene text") << "nothing is written before the first frame";
    game.Frames(1);
    EXPECT_EQ(text->text, "Hello");
    // The offered order is EN, FR, DE, so one step forward reaches French and one step back
    // returns to English.
    LocalisationManager::NextLangugage();
    EXPECT_EQ(text->text, "Hello") << "no notification: the text waits for its frame";
    game.Frames(1);
    EXPECT_EQ(text->text, "Bonjour");
    LocalisationManager::PrevLangugage();
    game.Frames(1);
    EXPECT_EQ(text->text, "Hello");
}

TEST_F(Localisation, LocalisedTextWithAnUnknownIdShowsTheIdAndLogsOnce) {
    Create({Language::EN});
    testing::LogCapture log;
    Text* text = Label("missing_label")->GetComponent<Text>();
    // Ten frames rather than one, so that a label logging on each frame would show up as more than
    // one line.
    game.Frames(10);
    EXPECT_EQ(text->text, "missing_label");
    EXPECT_EQ(log.Lines("error").size(), 1u);
}

TEST_F(Localisation, VietnameseTextsUseTheBuiltInFontAndOthersTheDefaultFont) {
    LocalisationManager& m = Create({Language::EN, Language::VI, Language::KO});
    // Set after the manager has started, which is early enough because the label takes its font
    // when a frame runs.
    m.defaultFont = "DejaVu Serif";
    GameObject* label = Label("hello");
    Text* text = label->GetComponent<Text>();
    // A font set in the scene does not survive: the label replaces it on its first frame, in
    // English too.
    text->font = "scene font";
    game.Frames(1);
    EXPECT_EQ(text->font, "DejaVu Serif");
    LocalisationManager::NextLangugage();  // VI
    game.Frames(1);
    EXPECT_EQ(text->text, "Xin chào");
    EXPECT_EQ(text->font, "Arial.ttf");
    EXPECT_EQ(LocalisationManager::Font(), "Arial.ttf");
    LocalisationManager::NextLangugage();  // KO
    game.Frames(1);
    EXPECT_EQ(text->text, "안녕하세요");
    // The default font comes back after Vietnamese, so the built-in font does not stick to the
    // label.
    EXPECT_EQ(text->font, "DejaVu Serif");
}

// The button shows the language code itself and not a translated name, so "ZH_CN" appears with its
// underscore.
TEST_F(Localisation, LanguageButtonShowsTheBareCode) {
    Create({Language::EN, Language::ZH_CN});
    GameObject* object = game.runtime.CreateObject("Language");
    Text* text = object->AddComponent<Text>();
    object->AddComponent<LocalisationButton>();
    game.Frames(1);
    EXPECT_EQ(text->text, "EN");
    LocalisationManager::NextLangugage();
    game.Frames(1);
    EXPECT_EQ(text->text, "ZH_CN");
}

TEST_F(Localisation, ManagerAndLabelsComeFromSceneData) {
    // Stored before the scene is loaded, because the manager is created along with the scene and
    // reads the code as it starts.
    game.store.SetString("lang", "FR");
    ASSERT_TRUE(game.runtime.scenes().LoadScene("LocalisedMenu"));
    game.Frames(1);
    GameObject* title = game.runtime.Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->text, "Jouer");
    // No flag is set in this test, so the two offered languages come from the scene's data.
    EXPECT_EQ(LocalisationManager::instance->usedLang, (std::vector<std::string>{"EN", "FR"}));
}

/// The shipped resources.
class ShippedTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
        // No flags are touched, so the manager runs with its own defaults, which a test below
        // relies on.
        game.runtime.CreateObject("LocalisationManager")->AddComponent<LocalisationManager>();
    }
    test::TestRuntime game;
};

TEST_F(ShippedTexts, EveryTextHasAnEnglishMemberAndOnlyKnownLanguageCodes) {
    // Uses at(), which throws if the table is absent; the subscript operator would quietly add an
    // empty member to the shared data.
    const nlohmann::json& table = LocalisationManager::itemData.at("Localisation");
    // The loop below passes without checking anything on an empty table, so a minimum size is
    // required first.
    ASSERT_GT(table.size(), 100u);
    std::set<std::string> codes;
    for (Language l : kAll) codes.insert(LocalisationManager::Code(l));
    for (const auto& [id, entry] : table.items()) {
        ASSERT_TRUE(entry.is_object()) << id;
        // contains() has to come first: reading an absent key from a constant JSON object with the
        // subscript operator is undefined.
        ASSERT_TRUE(entry.contains("EN") && entry["EN"].is_string()) << id;
        EXPECT_FALSE(entry["EN"].get<std::string>().empty()) << id;
        for (const auto& [code, text] : entry.items()) {
            // Lookups use exact codes, so a member spelled "en" would never be found; this catches
            // such a slip in the data.
            EXPECT_TRUE(codes.count(code)) << id << ": " << code;
            EXPECT_TRUE(text.is_string()) << id << ": " << code;
        }
    }
}

TEST_F(ShippedTexts, HoldsEveryIdTheGameAsksFor) {
    // The list grows to 44 ids: this one, four for wins, five for parts, a name and a description
    // for each of 14 achievements, and a title and a text for each of three notifications. An id
    // newly used by the game must be added by hand.
    std::vector<std::string> ids = {"got_award"};
    for (int i = 0; i <= 3; ++i) ids.push_back("win_" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) ids.push_back("part_" + std::to_string(i));
    for (const char* name : {"pop1", "pop2", "pop3", "WakeUp", "MadHat", "Yoggi", "Dogged", "Pupil",
                             "world1", "world2", "world3", "world4", "world5", "Follower"}) {
        ids.push_back(std::string("ach_") + name + "_name");
        ids.push_back(std::string("ach_") + name + "_desc");
    }
    for (int i = 1; i <= 3; ++i) {
        ids.push_back("notification_" + std::to_string(i) + "_title");
        ids.push_back("notification_" + std::to_string(i) + "_text");
    }
    testing::LogCapture log;
    for (const std::string& id : ids) {
        // A failed lookup returns the id itself, so a different result means a text was found. A
        // text identical to its id would fail here too.
        EXPECT_NE(LocalisationManager::GetValue(id), id) << id;
    }
    EXPECT_TRUE(log.Lines("error").empty()) << log.All();
}

TEST_F(ShippedTexts, TheShippedManagerOffersEnglishAlone) {
    // Nothing here switches a flag, so this pins the manager's defaults; offering another language
    // by default means changing this test.
    EXPECT_EQ(LocalisationManager::instance->usedLang, (std::vector<std::string>{"EN"}));
    EXPECT_EQ(LocalisationManager::CurLang(), Language::EN);
}

TEST_F(ShippedTexts, LevelFactsReadByLevelNumber) {
    testing::LogCapture log;
    auto* reader = game.runtime.CreateObject("ReadJson")->AddComponent<ReadJson>();
    EXPECT_EQ(reader->GetValue(1, "scene"), "Level_1_1");
    // Levels are numbered straight through the tales. Tale 1 has 15, so number 16 is the first of
    // tale 2, and 15 + 4 * 30 = 135 is the last level of tale 5.
    EXPECT_EQ(reader->GetValue(16, "scene"), "Level_2_1");
    EXPECT_EQ(reader->GetValue(135, "level"), "30");
    EXPECT_TRUE(log.Lines("error").empty());
    // Number 136 lies past the end and gives an empty string. Asking twice adds just one error
    // line, as with missing texts.
    EXPECT_EQ(reader->GetValue(136, "scene"), "");
    EXPECT_EQ(reader->GetValue(136, "scene"), "");
    EXPECT_EQ(log.Lines("error").size(), 1u);
}

}  // namespace
}  // namespace wr
