#include "platform/core/Tuning.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"

namespace wr {

namespace {

/// What an entry may hold besides its value: notes for people, never read by the game.
bool IsNote(const std::string& key) {
    return key == "unit" || key == "about" || (!key.empty() && key[0] == '_');
}

}  // namespace

void Tuning::Apply(Resources& resources, const std::string& file, Component& component) {
    LoadContext ctx(file);
    const Json* document = resources.FindJson(file);
    if (!document) ctx.Fail("file not found");
    const ComponentTypeInfo* info = component.typeInfo();
    if (!info) ctx.Fail("component type not registered");
    if (!document->is_object() || !document->contains("format") || (*document)["format"] != 1)
        ctx.Fail("expected \"format\": 1");
    const auto section = document->find(info->name);
    if (section == document->end()) return;
    ctx.PushPlace(info->name);
    if (!section->is_object()) ctx.Fail("expected an object of fields");
    // Read into a scratch copy first, so a refused table changes nothing.
    auto scratch = info->create();
    for (const auto& [field, entry] : section->items()) {
        ctx.PushPlace("'" + field + "'");
        const FieldInfo* fieldInfo = info->FindField(field);
        if (!fieldInfo) ctx.Fail("unknown field");
        if (!entry.is_object() || !entry.contains("value"))
            ctx.Fail("expected {\"value\": ..., \"unit\": ...}");
        for (const auto& [key, note] : entry.items()) {
            // A range written here would be ignored: the type's registration holds it.
            if (key != "value" && !IsNote(key))
                ctx.Fail("unknown key '" + key +
                         "' (ranges belong to the code that reads the value)");
        }
        fieldInfo->read(*scratch, entry["value"], ctx);
        ctx.PopPlace();
    }
    for (const auto& [field, entry] : section->items())
        info->FindField(field)->read(component, entry["value"], ctx);
}

}  // namespace wr
