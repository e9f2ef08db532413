/*
 * Starts the game's main scene at the smallest window and checks the localisation table against
 * what that scene uses. The table is read from disk first, then the running scene supplies the
 * language list, the default font, the text boxes and the font library, so the game object has to
 * live until the last pass ends. Three passes follow over the same table: missing texts and
 * placeholders, texts too big for their box, and characters without a glyph. Each adds its
 * findings to one report; only an unreadable table or a scene that does not come up ends the run
 * early.
 */
#include "devtools/LanguageCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "devtools/ContentCheck.h"
#include "devtools/GameDriver.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "i18n/LocalisationManager.h"
#include "i18n/LocalisedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace wr {

namespace fs = std::filesystem;

namespace {

constexpr double kStartLimitSeconds = 10;  ///< real time on the virtual clock

/// A text box a screen shows, at the smallest window.
struct Box {
    std::string path;
    std::string id;
    int pixels = 0;  ///< the text's own size
    float width = 0, height = 0;
    bool wrap = true;
    float lineSpacing = 1;
};

/// The placeholders of a text, sorted: "{name}", "{0}", "%d", "%s".
std::vector<std::string> Placeholders(const std::string& text) {
    // Matches a brace pair with no brace inside, or a percent sign followed by optional flags,
    // width and precision and one conversion letter. A percent sign before a space, as in "50%
    // off", is not a placeholder.
    static const std::regex kPlaceholder(R"(\{[^{}]*\}|%[-+#0-9.]*[sdiufxXeEgGc@])");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), kPlaceholder), end; it != end; ++it)
        found.push_back(it->str());
    // Sorting lets a translation reorder its placeholders. Repeats stay in the list, so a text
    // using "{0}" twice differs from one using it once.
    std::sort(found.begin(), found.end());
    return found;
}

// Walks up to the root and puts each parent's name in front, giving a path such as
// "Canvas/gameMenu/Level".
std::string Path(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

/// Every LocalisedText box of the main canvas's screens, each screen switched on alone.
std::vector<Box> ScreenBoxes(Runtime& runtime, MenuManager& menus) {
    const Vec2 screen{LanguageCheck::kSmallestWidth, LanguageCheck::kSmallestHeight};
    // Keyed by path, so an object laid out again while another screen is switched on is checked
    // once, and the boxes come out in path order.
    std::map<std::string, Box> boxes;
    for (const auto& [name, menu] : menus.screens) {
        GameObject& object = menu->gameObject();
        // Remembered so that the screen gets its own state back after its layout is built; the
        // next screen is then measured without this one forced on.
        const bool wasActive = object.activeSelf();
        object.SetActive(true);
        for (const UiNode& node : UiLayout::Build(runtime, screen)) {
            const auto* localised = node.object->GetComponent<LocalisedText>();
            const auto* text = node.object->GetComponent<Text>();
            if (!localised || !text || localised->ID.empty()) continue;
            Box box;
            box.path = Path(*node.object);
            box.id = localised->ID;
            // Sizes go from canvas units to screen pixels: a font size of 30 at a canvas scale of
            // 0.5 is laid out at 15 pixels. The lower bound of 1 keeps a tiny scale from rounding
            // to 0.
            box.pixels =
                std::max(1, static_cast<int>(std::lround(text->fontSize * node.canvasScale)));
            box.width = node.rectSize.x * node.canvasScale;
            box.height = node.rectSize.y * node.canvasScale;
            box.wrap = text->wrap;
            box.lineSpacing = text->lineSpacing;
            boxes.emplace(box.path, box);
        }
        object.SetActive(wasActive);
    }
    std::vector<Box> out;
    for (auto& [path, box] : boxes) out.push_back(std::move(box));
    return out;
}

// Lets FitPixels try sizes from the box's own pixel size and keeps only its verdict; the size it
// settles on is not needed here.
bool Fits(FontLibrary& fonts, const Box& box, const std::string& text, const std::string& font) {
    TextLayout layout;
    // Returns a reference to the layout declared outside the lambda, so each result is valid only
    // until the next call replaces it. A box that does not wrap passes 0 in place of its width.
    const auto layoutAt = [&](int pixels) -> const TextLayout& {
        layout =
            TextLayout::Build(fonts, text, font, pixels, box.wrap ? box.width : 0, box.lineSpacing);
        return layout;
    };
    bool fits = false;
    TextLayout::FitPixels(layoutAt, box.pixels, box.width, box.height, &fits);
    return fits;
}

}  // namespace

std::string LanguageReport::Line() const {
    return fmt::format("{} languages, {} ids, {} missing, {} overflowing, {} missing glyphs",
                       languages, ids, missing, overflowing, missingGlyphs);
}

LanguageCheck::LanguageCheck(fs::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

LanguageReport LanguageCheck::Run() {
    LanguageReport report;
    const fs::path file = assetsDir_ / "text" / "localisation.json";
    Json table;
    // A missing file, broken JSON and an absent "Localisation" entry all end here as one problem,
    // with every count left at 0.
    try {
        const std::optional<std::string> text = Resources::ReadFile(file);
        if (!text) throw std::runtime_error(file.string() + ": cannot be read");
        table = Resources::ParseJson(*text, file.string()).at("Localisation");
    } catch (const std::exception& e) {
        report.problems.push_back(file.string() + ": " + e.what());
        return report;
    }
    report.ids = static_cast<int>(table.size());

    GameDriverOptions options;
    options.width = kSmallestWidth;
    options.height = kSmallestHeight;
    GameDriver game(options);
    // The managers are created by the scene, so their pointers are tested before use on each poll.
    // RunUntil is skipped when the start itself fails.
    const bool ready = game.Start() && game.RunUntil(
                                           [] {
                                               return MenuManager::instance &&
                                                      LocalisationManager::instance &&
                                                      MenuManager::instance->mainMenu &&
                                                      MenuManager::instance->mainMenu->onScene;
                                           },
                                           kStartLimitSeconds);
    auto* render = game.runtime().GetSystem<RenderSystem>();
    if (!ready || !render) {
        report.problems.push_back("languages: the main scene did not come up to check its texts");
        return report;
    }
    const std::vector<std::string> languages = LocalisationManager::instance->usedLang;
    const std::string defaultFont = LocalisationManager::instance->defaultFont;
    report.languages = static_cast<int>(languages.size());
    const auto fontOf = [&](const std::string& language) {
        return language == "VI" ? std::string(LocalisationManager::kVietnameseFont) : defaultFont;
    };
    // An unknown id, an entry that is not an object, an absent language and a value that is not a
    // string all give an empty text, so the passes need to test only for emptiness.
    const auto textOf = [&](const std::string& id, const std::string& language) -> std::string {
        const auto entry = table.find(id);
        if (entry == table.end() || !entry->is_object()) return {};
        const auto value = entry->find(language);
        return value != entry->end() && value->is_string() ? value->get<std::string>()
                                                           : std::string();
    };

    for (const auto& [id, entry] : table.items()) {
        // Without an English text this list is empty, and any translation that has placeholders is
        // then reported as different.
        const std::vector<std::string> english = Placeholders(textOf(id, "EN"));
        for (const std::string& language : languages) {
            const std::string text = textOf(id, language);
            // Counted per language: an id lacking two of the offered languages adds 2.
            if (text.empty()) {
                ++report.missing;
                report.problems.push_back(
                    fmt::format("{}: text '{}' has no {} text", file.string(), id, language));
            } else if (Placeholders(text) != english) {
                report.problems.push_back(
                    fmt::format("{}: text '{}' in {} has other placeholders than in EN",
                                file.string(), id, language));
            }
        }
    }

    FontLibrary& fonts = render->device().fonts();
    // Collects ids, not boxes: an id that overflows in two boxes gets two problem lines but counts
    // once.
    std::set<std::string> overflowing;
    for (const Box& box : ScreenBoxes(game.runtime(), *MenuManager::instance)) {
        std::vector<std::string> over;
        for (const std::string& language : languages) {
            const std::string text = textOf(box.id, language);
            // Each language is measured in its own font, since the same box may hold the text in
            // one font and not in another. Empty texts have nothing to measure.
            if (!text.empty() && !Fits(fonts, box, text, fontOf(language)))
                over.push_back(language);
        }
        if (over.empty()) continue;
        overflowing.insert(box.id);
        report.problems.push_back(fmt::format(
            "text '{}' overflows '{}' ({:.0f} x {:.0f} px at {} x {}) in {}", box.id, box.path,
            box.width, box.height, kSmallestWidth, kSmallestHeight, fmt::join(over, ", ")));
    }
    report.overflowing = static_cast<int>(overflowing.size());

    for (const std::string& language : languages) {
        // Starts afresh for each language, so a character missing in two languages counts twice,
        // however many texts contain it.
        std::set<char32_t> missing;
        std::string example;
        for (const auto& [id, entry] : table.items()) {
            const std::string text = textOf(id, language);
            // The loop has no increment because utf8::Next moves i past the character it returns.
            for (size_t i = 0; i < text.size();) {
                const char32_t cp = utf8::Next(text, i);
                // Control characters and spaces need no glyph, and a character already found
                // missing is not looked up again.
                if (cp < 0x20 || utf8::IsSpace(cp) || missing.count(cp)) continue;
                if (fonts.Covers(fontOf(language), cp)) continue;
                missing.insert(cp);
                if (example.empty()) example = id;
            }
        }
        report.missingGlyphs += static_cast<int>(missing.size());
        if (!missing.empty())
            report.problems.push_back(fmt::format(
                "no font draws {} character(s) of the {} texts (the first in '{}', U+{:04X})",
                missing.size(), language, example, static_cast<uint32_t>(*missing.begin())));
    }
    return report;
}

void LanguageCheck::AddTo(const fs::path& assetsDir, ContentReport& report) {
    LanguageReport languages = LanguageCheck(assetsDir).Run();
    // The summary line is added even when the run ended early; its counts then show how far it
    // came.
    report.notes.push_back(languages.Line());
    for (std::string& problem : languages.problems) report.problems.push_back(std::move(problem));
}

}  // namespace wr
