// The content check's languages: a localisation with a missing text, a text too long for its
// box, other placeholders and a character no font draws, checked against the main scene.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "devtools/LanguageCheck.h"
#include "platform/core/Resources.h"
#include "support/TempDir.h"

namespace wr {
namespace {

bool Mentions(const LanguageReport& report, const std::string& a, const std::string& b) {
    for (const std::string& line : report.problems)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

TEST(LanguageCheck, CountsMissingOverflowingAndUndrawableTexts) {
    nlohmann::json document =
        nlohmann::json::parse(*Resources::ReadFile(DefaultAssetsDir() / "text/localisation.json"));
    auto& texts = document["Localisation"];
    texts["menu_play"].erase("FR");
    texts["common_no"]["IT"] = "";
    texts["settings_sound"]["DE"] =
        "Geräuschkulisse, Hintergrundmusik, Spezialeffekte und noch sehr viele weitere Wörter";
    texts["win_1"]["RU"] = "Молодец, {name}!";
    texts["win_2"]["KO"] = "\U00013000";  // an Egyptian hieroglyph: no font of the chain has it
    testing::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "text");
    std::ofstream(dir.Path() / "text/localisation.json") << document.dump();

    const LanguageReport report = LanguageCheck(dir.Path()).Run();
    EXPECT_EQ(report.languages, 12);
    EXPECT_EQ(report.ids, static_cast<int>(texts.size()));
    EXPECT_EQ(report.missing, 2);
    EXPECT_TRUE(Mentions(report, "'menu_play'", "FR"));
    EXPECT_TRUE(Mentions(report, "'common_no'", "IT"));
    EXPECT_EQ(report.overflowing, 1);
    EXPECT_TRUE(Mentions(report, "'settings_sound' overflows", "in DE"));
    EXPECT_TRUE(Mentions(report, "'win_1' in RU", "placeholders"));
    EXPECT_EQ(report.missingGlyphs, 1);
    EXPECT_TRUE(Mentions(report, "KO texts", "U+13000"));
    EXPECT_EQ(report.Line(), "12 languages, " + std::to_string(texts.size()) +
                                 " ids, 2 missing, 1 overflowing, 1 missing glyphs");
}

}  // namespace
}  // namespace wr
