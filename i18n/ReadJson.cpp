/*
 * Parses the "levels" resource once in Awake and answers lookups from the parsed tree in memory.
 * GetValue walks down one level at a time and checks the type at each step, so a tree of the wrong
 * shape ends as a logged miss, not an exception. A failed load leaves an empty object, which makes
 * every later lookup such a miss.
 */
#include "i18n/ReadJson.h"

#include <spdlog/spdlog.h>

#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace wr {

void ReadJson::Awake() {
    itemData = nlohmann::json::object();
    std::optional<std::string> text = runtime().resources().Text("levels");
    if (!text) return;  // logged by Resources
    try {
        itemData = Resources::ParseJson(*text, "text/levels.json");
    } catch (const SceneError& e) {
        spdlog::error("text resource 'levels' does not parse: {}", e.what());
        itemData = nlohmann::json::object();
    }
}

std::string ReadJson::GetValue(int level, const std::string& name) {
    // JSON object keys are strings, so level 3 is looked up under "3".
    const std::string key = std::to_string(level);
    const nlohmann::json* value = nullptr;
    if (itemData.is_object()) {
        const auto levels = itemData.find("Levels");
        if (levels != itemData.end() && levels->is_object()) {
            const auto entry = levels->find(key);
            if (entry != levels->end() && entry->is_object()) {
                const auto member = entry->find(name);
                if (member != entry->end()) value = &*member;
            }
        }
    }
    if (!value) {
        // insert().second is true only for a new key, so "3/name" is logged on its first miss and
        // stays quiet afterwards.
        if (reported_.insert(key + "/" + name).second)
            spdlog::error("text resource 'levels' has no '{}' for level {}", name, level);
        return "";
    }
    // Text is returned without its JSON quotes; other types come back as JSON source, so the
    // number 5 reads "5" and null reads "null".
    return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace wr
