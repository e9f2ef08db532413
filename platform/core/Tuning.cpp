#include "platform/core/Tuning.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"

namespace wr {

namespace {

void CheckRange(const Json& value, const Json& entry, LoadContext& ctx) {
    const auto check = [&](const Json& v) {
        if (!v.is_number()) return;
        if (entry.contains("min") && v.get<double>() < entry["min"].get<double>())
            ctx.Fail("value " + v.dump() + " below its minimum " + entry["min"].dump());
        if (entry.contains("max") && v.get<double>() > entry["max"].get<double>())
            ctx.Fail("value " + v.dump() + " above its maximum " + entry["max"].dump());
    };
    if (value.is_array()) {
        for (const auto& v : value) check(v);
    } else {
        check(value);
    }
}

}  // namespace

void Tuning::Apply(Resources& resources, const std::string& file, Component& component) {
    LoadContext ctx(file);
    const Json* document = resources.FindJson(file);
    if (!document) ctx.Fail("file not found");
    const ComponentTypeInfo* info = component.typeInfo();
    if (!info) ctx.Fail("component type not registered");
    if (!document->contains("format") || (*document)["format"] != 1)
        ctx.Fail("expected \"format\": 1");
    if (!document->contains(info->name)) return;
    ctx.PushPlace(info->name);
    // Read into a scratch copy first, so a refused table changes nothing.
    auto scratch = info->create();
    for (const auto& [field, entry] : (*document)[info->name].items()) {
        ctx.PushPlace("'" + field + "'");
        const FieldInfo* fieldInfo = info->FindField(field);
        if (!fieldInfo) ctx.Fail("unknown field");
        if (!entry.is_object() || !entry.contains("value"))
            ctx.Fail("expected {\"value\": ..., \"unit\": ...}");
        CheckRange(entry["value"], entry, ctx);
        fieldInfo->read(*scratch, entry["value"], ctx);
        ctx.PopPlace();
    }
    for (const auto& [field, entry] : (*document)[info->name].items())
        info->FindField(field)->read(component, entry["value"], ctx);
}

}  // namespace wr
