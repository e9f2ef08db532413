#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wr {

class Runtime;
class Scene;

/// A scene load or unload in progress; `isDone` turns true on a later frame.
struct AsyncOperation {
    std::string sceneName;
    bool isDone = false;
    bool failed = false;
};

/// Scenes by name: loaded additively (at once or on a later frame), unloaded on a later frame,
/// one of them active (where new objects go).
///
/// A scene comes from a builder registered in code, else from assets/scenes/NAME.json, else
/// assets/levels/NAME.json. A scene that cannot be built is refused with the file, the place
/// and the reason in the log, and the game goes on without it.
class SceneManager {
  public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    using Builder = std::function<void(Scene&)>;
    void RegisterBuilder(const std::string& name, Builder builder);
    /// Loads scene `name` from `file` instead of the assets folder.
    void SetSceneFile(const std::string& name, std::filesystem::path file);

    /// Loads and awakes the scene now; nullptr (logged) when it cannot be built.
    Scene* LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Starts unloading the first loaded scene of that name; its objects are destroyed on a
    /// later frame. A name not loaded gives an operation that fails and is done at once.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    /// An empty scene made in code, loaded at once.
    Scene& CreateScene(const std::string& name);

    /// Whether scene `name` has something to build it from: a builder, its own file, or a
    /// file in the assets folder. Says nothing of whether that file builds.
    bool Exists(const std::string& name) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return scenes_; }

    /// Last load error (empty after a successful load): for tools and tests.
    const std::string& lastError() const { return lastError_; }

    /// How long an unload takes, in real seconds, before it is carried out (0: next frame).
    double unloadDelay = 0;

    /// Phase 5 of the frame: carries out the loads and unloads that are due.
    void Progress();
    /// Unloads every scene at once (shutdown).
    void UnloadAll();

  private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        Scene* scene;  ///< unloads: the scene; loads: nullptr
        long long frame;
        double realTime;
    };
    std::unique_ptr<Scene> Build(const std::string& name);
    void Unload(Scene* scene);

    Runtime& runtime_;
    std::map<std::string, Builder> builders_;
    std::map<std::string, std::filesystem::path> files_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Pending> pending_;
    Scene* active_ = nullptr;
    std::string lastError_;
};

}  // namespace wr
