#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wr {

class GameObject;
class Runtime;

/// A named set of root objects, loaded and unloaded as a whole.
class Scene {
  public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return *runtime_; }
    /// True once its objects have been created and awoken; false while building or unloading.
    bool isLoaded() const { return loaded_; }

    /// Creates an object in this scene (as a root, or under `parent`). In a loaded scene an
    /// active new object is awoken at once.
    GameObject* CreateObject(std::string objectName, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// Finds an object by "Root/Child" path.
    GameObject* Find(std::string_view path) const;

  private:
    friend class Runtime;
    friend class GameObject;
    friend class SceneManager;
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject* object);
    /// Runs creation and activation for everything built while the scene was not yet loaded.
    void Activate();

    Runtime* runtime_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
};

}  // namespace wr
