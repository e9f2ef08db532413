#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"

namespace wr {

/// Decides the language of the game's texts and looks texts up by id.
///
/// Every text of every language lives in the text resource "localisation"
/// (assets/text/localisation.json): {"Localisation": {id: {"EN": text, "FR": text, ...}}}. On
/// the first run the language follows the device's language among the languages this build
/// offers (the twelve flags); afterwards it is the one stored under "lang", which only the
/// language buttons write. Texts marked with LocalisedText follow a change on the next frame.
///
/// The class-wide state belongs to this thread's game; it goes back to its starting values
/// when the manager that is `instance` is destroyed. A text id, or a language member of one,
/// missing from the resource is a data error: it is logged once and the id is shown in place
/// of the text. Main thread only.
class LocalisationManager : public Component {
  public:
    /// The languages, in this order; each name is also its code in the resource and the store.
    enum class Language : int32_t { EN, FR, IT, DE, ES, RU, VI, TR, PT, ZH_CN, JA, KO };
    static constexpr int kLanguageCount = 12;
    /// The platform's built-in font, which Vietnamese texts use (drawn with Liberation Sans).
    static constexpr const char* kVietnameseFont = "Arial.ttf";

    /// The current language; RU until the manager decides it at creation.
    static thread_local Language curLang;
    /// The text of the resource "localisation".
    static thread_local std::string file;
    /// The parsed resource.
    static thread_local nlohmann::json itemData;
    /// The one manager (the last created).
    static thread_local LocalisationManager* instance;

    /// The font of every localised text except in Vietnamese, as Text names fonts ("" is the
    /// default font).
    std::string defaultFont;
    /// The languages this build offers.
    bool EN = true;
    bool FR = false;
    bool IT = false;
    bool DE = false;
    bool ES = false;
    bool RU = false;
    bool VI = false;
    bool TR = false;
    bool PT = false;
    bool ZH_CN = false;
    bool JA = false;
    bool KO = false;
    /// Codes of the offered languages in the order of Language; built at creation.
    std::vector<std::string> usedLang;

    /// Sets `instance`, then LoadJSON, SelectLanguages and DetectLanguage.
    void Awake() override;
    void OnDestroy() override;

    static Language CurLang() { return curLang; }
    static void CurLang(Language language) { curLang = language; }

    /// The text of `id` in the current language; the id itself when the resource lacks it.
    static std::string GetValue(const std::string& id);
    /// Sets the current language from its code and stores the code under "lang". The exact
    /// codes of the table map to their languages; anything else, "EN" included, gives EN. The
    /// flags are not consulted.
    static void SetLanguage(const std::string& code);
    /// The next offered language after the current one, wrapping to the first; nothing when the
    /// current language is not offered or there is no manager.
    static void NextLangugage();
    /// The previous offered language, wrapping to the last; nothing as for NextLangugage.
    static void PrevLangugage();
    /// Loads and parses the resource "localisation" of this thread's game. A missing or broken
    /// resource is logged and leaves an empty table.
    static void LoadJSON();
    /// Builds `usedLang` from the flags.
    void SelectLanguages();
    /// The stored "lang" if any, else the device's language if offered, else EN. Stores nothing.
    void DetectLanguage();

    /// The font a localised text uses now: kVietnameseFont in VI, else `defaultFont` of
    /// `instance` ("" without a manager).
    static std::string Font();

    /// "EN", "FR", ..., "ZH_CN", "JA", "KO".
    static const char* Code(Language language);
    /// SetLanguage's reading of a code.
    static Language FromCode(std::string_view code);
    /// The language a device language maps to before the flags are consulted: Russian,
    /// Ukrainian and Belarusian give RU, the Chinese variants ZH_CN, anything unlisted EN.
    /// `deviceLanguage` is a language name ("German") or a locale ("de_DE.UTF-8").
    static Language Candidate(std::string_view deviceLanguage);
    /// Whether this build offers `language`.
    bool Offers(Language language) const;

  private:
    /// Logs a data error once per `key` for this game.
    static void ReportOnce(const std::string& key, const std::string& message);
};

}  // namespace wr
