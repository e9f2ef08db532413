/*
 * Turns parsed scene JSON into live objects, expanding prefabs on the way. BuildScene and
 * BuildObject each open a LoadContext, reset the object count and hand entries to Build, which
 * creates one object, reads its keys and components and calls itself for the children. A prefab
 * entry is first merged with its prefab's object, so the rest of Build sees one plain entry. The
 * context carries the place for error messages and the current prefab root through the recursion.
 * The code counts on ctx.Fail not returning: lines after a failed check use the checked value
 * freely.
 */
#include "platform/core/SceneLoader.h"

#include <optional>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace wr {

namespace {

constexpr int kFormat = 1;

bool IsComment(const std::string& key) {
    return !key.empty() && key[0] == '_';
}

// Pairs each override with the first base component of the same type not yet taken, and appends it
// when there is none. With base [A, A] and overrides [A, A, A], the first two merge in order and
// the third is added as a new component.
Json MergeComponents(const Json& base, const Json& overrides) {
    Json merged = base;
    std::vector<bool> used(merged.size(), false);
    for (const auto& over : overrides) {
        bool matched = false;
        if (over.is_object() && over.contains("type")) {
            for (size_t i = 0; i < merged.size(); ++i) {
                if (!used[i] && merged[i].is_object() &&
                    merged[i].value("type", Json()) == over["type"]) {
                    for (const auto& [key, value] : over.items()) merged[i][key] = value;
                    used[i] = true;
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) {
            merged.push_back(over);
            // Keeps the flags as long as the list and marks the new entry taken, so a later
            // override of that type is appended too instead of merging into it.
            used.push_back(true);
        }
    }
    return merged;
}

// Unlike components, a matched child is not marked as taken: two overrides with one name both land
// on the first child of that name, the later on top of the earlier. An override with its own
// "prefab" is a new instance and is appended even when the name exists.
Json MergeChildren(const Json& base, const Json& overrides) {
    Json merged = base;
    for (const auto& over : overrides) {
        bool matched = false;
        if (over.is_object() && over.contains("name") && !over.contains("prefab")) {
            for (auto& child : merged) {
                if (child.is_object() && child.value("name", Json()) == over["name"]) {
                    // A base child that names a prefab keeps that key here, so its own Build later
                    // expands it with these overrides included.
                    child = MergeObjectEntry(child, over);
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) merged.push_back(over);
    }
    return merged;
}

}  // namespace

// Keys missing from the overrides keep the base value. Two lists are merged entry by entry; any
// other value is replaced whole. A "components" or "children" that is not a list also replaces the
// base, and Build then refuses it.
Json MergeObjectEntry(const Json& base, const Json& overrides) {
    Json merged = base;
    for (const auto& [key, value] : overrides.items()) {
        if (key == "components" && merged.contains(key) && value.is_array() &&
            merged[key].is_array())
            merged[key] = MergeComponents(merged[key], value);
        else if (key == "children" && merged.contains(key) && value.is_array() &&
                 merged[key].is_array())
            merged[key] = MergeChildren(merged[key], value);
        else
            merged[key] = value;
    }
    return merged;
}

void SceneLoader::CheckFormat(const Json& document, LoadContext& ctx) {
    if (!document.is_object()) ctx.Fail("expected a JSON object");
    if (!document.contains("format")) ctx.Fail("missing \"format\"");
    if (document["format"] != kFormat)
        ctx.Fail("unsupported format " + document["format"].dump() + " (expected 1)");
}

Json SceneLoader::ExpandPrefab(const std::string& prefab, const Json& overrides, LoadContext& ctx) {
    const std::string file = "prefabs/" + prefab + ".json";
    const Json* document = resources_.FindJson(file);
    if (!document) ctx.Fail("unknown prefab '" + prefab + "'");
    // Faults inside the prefab are reported against its own file, while an unknown prefab name is
    // charged to the file that refers to it.
    LoadContext prefabCtx(file);
    CheckFormat(*document, prefabCtx);
    if (!document->contains("object") || !(*document)["object"].is_object())
        prefabCtx.Fail("missing \"object\"");
    Json over = overrides;
    // Without this the merged entry would always hold a "prefab" key, and Build could not tell
    // when the prefab's own object names another prefab.
    over.erase("prefab");
    return MergeObjectEntry((*document)["object"], over);
}

void SceneLoader::BuildScene(const Json& document, const std::string& file, Scene& scene) {
    LoadContext ctx(file);
    CheckFormat(document, ctx);
    for (const auto& [key, value] : document.items()) {
        if (key != "format" && key != "objects" && key != "name" && key != "waives" &&
            !IsComment(key))
            ctx.Fail("unknown key \"" + key + "\"");
    }
    // Design rules a level leaves aside, each with its reason; the design check reads them.
    if (document.contains("waives")) {
        const Json& waives = document["waives"];
        if (!waives.is_array()) ctx.Fail("\"waives\" must be a list");
        for (const Json& waiver : waives)
            if (!waiver.is_object() || waiver.size() != 2 || !waiver.contains("rule") ||
                !waiver["rule"].is_string() || !waiver.contains("why") ||
                !waiver["why"].is_string() || waiver["why"].get<std::string>().empty())
                ctx.Fail("each of \"waives\" must be {\"rule\": \"N\", \"why\": \"reason\"}");
    }
    if (!document.contains("objects") || !document["objects"].is_array())
        ctx.Fail("missing \"objects\" list");
    objectsBuilt_ = 0;
    for (const auto& entry : document["objects"]) Build(entry, scene, nullptr, ctx);
    // Run after the last object so that a reference can point to one that comes later in the list.
    ctx.RunFixups();
}

GameObject* SceneLoader::BuildObject(const Json& entry, const std::string& file, Scene& scene,
                                     GameObject* parent) {
    LoadContext ctx(file);
    objectsBuilt_ = 0;
    GameObject* object = Build(entry, scene, parent, ctx);
    ctx.RunFixups();
    return object;
}

GameObject* SceneLoader::Build(const Json& rawEntry, Scene& scene, GameObject* parent,
                               LoadContext& ctx) {
    if (!rawEntry.is_object()) ctx.Fail("expected an object entry");
    const auto text = [&](const char* key) -> std::optional<std::string> {
        const auto it = rawEntry.find(key);
        if (it == rawEntry.end()) return std::nullopt;
        if (!it->is_string()) ctx.Fail(std::string("\"") + key + "\" must be a name");
        return it->get<std::string>();
    };
    const std::optional<std::string> prefab = text("prefab");
    // This name serves the error messages. An entry with only "prefab": "Monster" is called
    // Monster here, while the object itself takes the "name" in the prefab's object if there is
    // one.
    const std::string name = text("name").value_or(prefab.value_or(""));
    ctx.PushPlace("object '" + (parent ? parent->Path() + "/" : std::string()) + name + "'");
    // Counted across the whole recursion, before any expansion, so prefab contents count as well:
    // object 20000 is built and the next one fails.
    if (++objectsBuilt_ > kMaxObjects)
        ctx.Fail("more than " + std::to_string(kMaxObjects) + " objects");

    // Only a prefab instance makes a document of its own (the prefab merged with the entry);
    // any other entry is read in place, so nested children are never copied.
    Json expanded;
    const Json* source = &rawEntry;
    GameObject* savedPrefabRoot = ctx.prefabRoot;
    if (prefab) {
        expanded = ExpandPrefab(*prefab, rawEntry, ctx);
        // Nested prefab entries expand when their own Build runs.
        if (expanded.contains("prefab")) ctx.Fail("a prefab's object may not itself be a prefab");
        source = &expanded;
    }
    const Json& entry = *source;

    const auto entryName = entry.find("name");
    GameObject* object = scene.CreateObject(
        entryName != entry.end() && entryName->is_string() ? entryName->get<std::string>() : name,
        parent);
    // A prefab instance or a root starts a new scope; a plain child keeps the root of the prefab
    // around it. The saved value is put back at the end, so siblings read after a nested prefab
    // see the outer root again.
    if (prefab || !parent) ctx.prefabRoot = object;

    // Plain keys are read before components and children, whatever their order in the JSON.
    for (const auto& [key, value] : entry.items()) {
        if (IsComment(key) || key == "name" || key == "components" || key == "children") continue;
        ctx.PushPlace("\"" + key + "\"");
        if (key == "tag") {
            FieldCodec<std::string>::Read(value, object->tag, ctx);
        } else if (key == "layer") {
            FieldCodec<int>::Read(value, object->layer, ctx);
            if (object->layer < 0 || object->layer > 31) ctx.Fail("layer must be 0..31");
        } else if (key == "active") {
            bool active = true;
            FieldCodec<bool>::Read(value, active, ctx);
            object->SetActive(active);
        } else if (key == "position") {
            FieldCodec<Vec2>::Read(value, object->local.position, ctx);
        } else if (key == "rotation") {
            FieldCodec<float>::Read(value, object->local.rotation, ctx);
        } else if (key == "scale") {
            FieldCodec<Vec2>::Read(value, object->local.scale, ctx);
        } else {
            ctx.Fail("unknown key");
        }
        ctx.PopPlace();
    }

    if (const auto components = entry.find("components"); components != entry.end()) {
        if (!components->is_array()) ctx.Fail("\"components\" must be a list");
        for (const auto& component : *components) ReadComponent(component, *object, ctx);
    }
    if (const auto children = entry.find("children"); children != entry.end()) {
        if (!children->is_array()) ctx.Fail("\"children\" must be a list");
        for (const auto& child : *children) Build(child, scene, object, ctx);
    }
    ctx.prefabRoot = savedPrefabRoot;
    ctx.PopPlace();
    return object;
}

void SceneLoader::ReadComponent(const Json& entry, GameObject& object, LoadContext& ctx) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        ctx.Fail("a component needs a \"type\"");
    const std::string type = entry["type"].get<std::string>();
    ctx.PushPlace("component '" + type + "'");
    const ComponentTypeInfo* info = ComponentRegistry::Global().Find(type);
    if (!info) ctx.Fail("unknown component type");
    auto component = info->create();
    component->typeInfo_ = info;
    // The move below gives the pointer away, so the fields are read through this reference.
    Component& raw = *component;
    object.Attach(std::move(component));
    ctx.object = &object;
    for (const auto& [key, value] : entry.items()) {
        if (key == "type" || IsComment(key)) continue;
        ctx.PushPlace("field '" + key + "'");
        const FieldInfo* field = info->FindField(key);
        if (!field) ctx.Fail("unknown field");
        field->read(raw, value, ctx);
        ctx.PopPlace();
    }
    ctx.PopPlace();
}

}  // namespace wr
