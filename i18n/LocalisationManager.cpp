/*
 * Chooses the game's language and turns text ids into strings in it. Awake parses the text table,
 * derives the offered codes from the flags and then picks the language; later lookups read only
 * the class-wide table and current language, so they need no manager at hand. Stepping to a
 * neighbouring language walks the offered codes and ends in SetLanguage, which also stores the
 * choice. The class-wide state is thread-local, so another thread sees its own copies, not this
 * game's.
 */
#include "i18n/LocalisationManager.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "platform/core/DeviceLanguage.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace wr {

using Language = LocalisationManager::Language;

thread_local Language LocalisationManager::curLang = Language::RU;
thread_local std::string LocalisationManager::file;
thread_local nlohmann::json LocalisationManager::itemData;
thread_local LocalisationManager* LocalisationManager::instance = nullptr;

namespace {

// Indexed by the numeric value of Language, so both must keep the same order: Code, FromCode and
// SelectLanguages cast between the two.
constexpr std::array<const char*, LocalisationManager::kLanguageCount> kCodes = {
    "EN", "FR", "IT", "DE", "ES", "RU", "VI", "TR", "PT", "ZH_CN", "JA", "KO"};

constexpr const char* kResource = "localisation";
constexpr const char* kRoot = "Localisation";
constexpr const char* kStoreKey = "lang";

/// Data errors already logged in this thread's game.
thread_local std::unordered_set<std::string> reported;

/// The game the class-wide operations act on.
Runtime* GameRuntime() {
    // The manager's own runtime comes first; the fallback lets LoadJSON and SetLanguage work
    // before a manager exists.
    return LocalisationManager::instance ? &LocalisationManager::instance->runtime()
                                         : Runtime::CurrentOrNull();
}

struct DeviceMapping {
    std::string_view language;
    Language code;
};

/// The device languages that have a language of their own here, in the order they are tested.
constexpr std::array kDeviceLanguages = {
    DeviceMapping{"Russian", Language::RU},
    DeviceMapping{"Ukrainian", Language::RU},
    DeviceMapping{"Belarusian", Language::RU},
    DeviceMapping{"Spanish", Language::ES},
    DeviceMapping{"Portuguese", Language::PT},
    DeviceMapping{"German", Language::DE},
    DeviceMapping{"Italian", Language::IT},
    DeviceMapping{"French", Language::FR},
    DeviceMapping{"Korean", Language::KO},
    DeviceMapping{"Vietnamese", Language::VI},
    DeviceMapping{"Turkish", Language::TR},
    DeviceMapping{"Chinese", Language::ZH_CN},
    DeviceMapping{"ChineseSimplified", Language::ZH_CN},
    DeviceMapping{"ChineseTraditional", Language::ZH_CN},
    DeviceMapping{"Japanese", Language::JA},
};

}  // namespace

void LocalisationManager::Awake() {
    // Set before the other steps because LoadJSON and SetLanguage find the runtime through it.
    instance = this;
    LoadJSON();
    SelectLanguages();
    DetectLanguage();
}

// A manager that a later one has replaced leaves the shared state alone, since that now belongs to
// the newer `instance`.
void LocalisationManager::OnDestroy() {
    if (instance != this) return;
    // The next game on this thread starts from scratch, as a new process would.
    instance = nullptr;
    curLang = Language::RU;
    file.clear();
    itemData = nlohmann::json();
    reported.clear();
}

const char* LocalisationManager::Code(Language language) {
    // The cast turns a negative value into a huge index, so the single bounds check covers both
    // ends.
    const auto index = static_cast<size_t>(language);
    return index < kCodes.size() ? kCodes[index] : kCodes[0];
}

Language LocalisationManager::FromCode(std::string_view code) {
    // EN is what anything unknown becomes, so it needs no entry of its own.
    for (size_t i = 1; i < kCodes.size(); ++i)
        if (code == kCodes[i]) return static_cast<Language>(i);
    return Language::EN;
}

Language LocalisationManager::Candidate(std::string_view deviceLanguage) {
    const std::string name = LanguageName(deviceLanguage);
    // Names must match exactly: "Ukrainian" gives RU, while "Dutch" matches no entry and falls
    // through to EN.
    for (const DeviceMapping& mapping : kDeviceLanguages)
        if (mapping.language == name) return mapping.code;
    return Language::EN;
}

bool LocalisationManager::Offers(Language language) const {
    switch (language) {
        case Language::EN:
            return EN;
        case Language::FR:
            return FR;
        case Language::IT:
            return IT;
        case Language::DE:
            return DE;
        case Language::ES:
            return ES;
        case Language::RU:
            return RU;
        case Language::VI:
            return VI;
        case Language::TR:
            return TR;
        case Language::PT:
            return PT;
        case Language::ZH_CN:
            return ZH_CN;
        case Language::JA:
            return JA;
        case Language::KO:
            return KO;
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return false;
}

void LocalisationManager::LoadJSON() {
    // Emptied before loading, so a failed reload leaves no texts of the previous table behind, and
    // errors already reported can be logged again.
    file.clear();
    itemData = nlohmann::json::object();
    reported.clear();
    Runtime* runtime = GameRuntime();
    if (!runtime) {
        spdlog::error("localisation: no game on this thread to load '{}' from", kResource);
        return;
    }
    std::optional<std::string> text = runtime->resources().Text(kResource);
    if (!text) return;  // logged by Resources
    file = std::move(*text);
    try {
        itemData = Resources::ParseJson(file, std::string("text/") + kResource + ".json");
    } catch (const SceneError& e) {
        spdlog::error("localisation: text resource '{}' does not parse: {}", kResource, e.what());
        itemData = nlohmann::json::object();
        return;
    }
    // `contains` is tested before operator[], which would insert a missing key into this non-const
    // object. Nothing is reset here: GetValue repeats the shape checks and falls back to the id.
    if (!itemData.is_object() || !itemData.contains(kRoot) || !itemData[kRoot].is_object())
        spdlog::error("localisation: text resource '{}' has no object \"{}\"", kResource, kRoot);
}

void LocalisationManager::SelectLanguages() {
    // Cleared first so that a repeated call does not add duplicates. With only EN, FR and DE set,
    // the list becomes "EN", "FR", "DE".
    usedLang.clear();
    for (int i = 0; i < kLanguageCount; ++i)
        if (Offers(static_cast<Language>(i))) usedLang.emplace_back(kCodes[static_cast<size_t>(i)]);
}

void LocalisationManager::DetectLanguage() {
    const std::string stored = runtime().store().GetString(kStoreKey);
    if (!stored.empty()) {
        // A stored code is taken without asking Offers, and SetLanguage writes it back in its
        // normal form: an unknown "xx" becomes "EN" in the store too.
        SetLanguage(stored);
    } else {
        const Language candidate = Candidate(runtime().device().language);
        // Set directly, not through SetLanguage, so the device is asked again at the next start
        // until a language is stored. "German" gives DE, but EN where the DE flag is off.
        curLang = Offers(candidate) ? candidate : Language::EN;
    }
    spdlog::info("Lang: {}", Code(curLang));
}

void LocalisationManager::SetLanguage(const std::string& code) {
    spdlog::info("{}", code);
    curLang = FromCode(code);
    // Stores the code of the language chosen, not the argument. Without a game on this thread only
    // `curLang` changes.
    if (Runtime* runtime = GameRuntime()) runtime->store().SetString(kStoreKey, Code(curLang));
}

void LocalisationManager::NextLangugage() {
    if (!instance) return;
    const std::vector<std::string>& used = instance->usedLang;
    const auto at = std::find(used.begin(), used.end(), Code(curLang));
    if (at == used.end()) return;
    // With "EN", "FR", "DE" offered and DE current, the step reaches the end and wraps to EN.
    const auto next = std::next(at) == used.end() ? used.begin() : std::next(at);
    SetLanguage(*next);
}

void LocalisationManager::PrevLangugage() {
    if (!instance) return;
    const std::vector<std::string>& used = instance->usedLang;
    const auto at = std::find(used.begin(), used.end(), Code(curLang));
    if (at == used.end()) return;
    // The first element is tested before stepping back, as nothing precedes it: from EN the same
    // list wraps to DE. The match found above guarantees that the list is not empty.
    const auto previous = at == used.begin() ? std::prev(used.end()) : std::prev(at);
    SetLanguage(*previous);
}

std::string LocalisationManager::GetValue(const std::string& id) {
    const char* code = Code(curLang);
    const nlohmann::json* table = nullptr;
    if (itemData.is_object()) {
        const auto root = itemData.find(kRoot);
        // `find` leaves the table unchanged on a miss, so looking up an unknown id never adds an
        // entry.
        if (root != itemData.end() && root->is_object()) table = &*root;
    }
    if (!table) {
        ReportOnce(id, "localisation: no text table; showing the id '" + id + "'");
        return id;
    }
    const auto entry = table->find(id);
    if (entry == table->end() || !entry->is_object()) {
        ReportOnce(id, "localisation: no text with the id '" + id + "'");
        return id;
    }
    const auto text = entry->find(code);
    if (text == entry->end() || !text->is_string()) {
        // The key includes the code, so a text lacking both FR and DE is logged once for each,
        // while an id missing altogether is logged once whatever the language.
        ReportOnce(id + "\n" + code,
                   "localisation: text '" + id + "' has no " + code + " member; showing the id");
        return id;
    }
    return text->get<std::string>();
}

std::string LocalisationManager::Font() {
    if (curLang == Language::VI) return kVietnameseFont;
    return instance ? instance->defaultFont : std::string();
}

void LocalisationManager::ReportOnce(const std::string& key, const std::string& message) {
    // `second` is true only when the key was not in the set yet, so texts looked up every frame do
    // not flood the log.
    if (reported.insert(key).second) spdlog::error("{}", message);
}

}  // namespace wr
