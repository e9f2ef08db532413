#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/FieldCodec.h"

namespace wr {

class GameObject;
class Resources;
class Scene;

/// Builds objects from scene data:
///
///     {"format": 1, "objects": [
///        {"name": "Monster_1", "prefab": "Monster", "position": [1, 2], "rotation": 30,
///         "scale": [1, 1], "tag": "", "layer": 0, "active": true,
///         "components": [{"type": "Monster", "isIce": true}],
///         "children": [ ... ]}]}
///
/// An object with "prefab" starts from assets/prefabs/NAME.json ({"format": 1, "object": {...}})
/// and the entry's keys override it: plain keys replace, components are matched by type and
/// merged field by field, children are matched by name and merged (new names are added).
/// Keys starting with "_" are comments. Anything unknown is refused with a SceneError.
/// A level may name the design rules it leaves aside: "waives": [{"rule": "3", "why": "..."}].
class SceneLoader {
  public:
    /// The most objects one BuildScene or BuildObject makes, prefab contents included: the
    /// largest scene has a few hundred.
    static constexpr int kMaxObjects = 20000;

    explicit SceneLoader(Resources& resources) : resources_(resources) {}

    /// Builds the "objects" of `document` into `scene` (not yet loaded). Throws SceneError.
    void BuildScene(const Json& document, const std::string& file, Scene& scene);

    /// Builds one object entry (prefab instances included) under `parent` (nullptr: a root)
    /// and resolves its references; the object is not awoken. Throws SceneError.
    GameObject* BuildObject(const Json& entry, const std::string& file, Scene& scene,
                            GameObject* parent);

    /// The prefab's object entry merged with `overrides`.
    Json ExpandPrefab(const std::string& prefab, const Json& overrides, LoadContext& ctx);

  private:
    GameObject* Build(const Json& entry, Scene& scene, GameObject* parent, LoadContext& ctx);
    void ReadComponent(const Json& entry, GameObject& object, LoadContext& ctx);
    static void CheckFormat(const Json& document, LoadContext& ctx);

    Resources& resources_;
    /// Objects made by the current BuildScene or BuildObject.
    int objectsBuilt_ = 0;
};

/// Deep-merges an object entry: see SceneLoader.
Json MergeObjectEntry(const Json& base, const Json& overrides);

}  // namespace wr
