/*
 * Builds scenes by name, owns the loaded ones and tracks which is active. LoadScene builds and
 * activates at once; the async calls only queue a Pending entry, which Progress carries out on a
 * later frame through LoadScene or Unload. Build turns a std::exception into a null result, a log
 * line and lastError_, and a scene joins the list only after it was built in full. Each one sits
 * behind a unique_ptr, so raw pointers to it stay valid while scenes_ grows, until Unload erases
 * it.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace wr {

namespace {
/// Where a scene without a builder or a file of its own is looked for, in this order.
constexpr const char* kSceneFolders[] = {"scenes/", "levels/"};
}  // namespace

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {}
// Defined here because destroying scenes_ needs the full Scene type, which the header only
// declares.
SceneManager::~SceneManager() = default;

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

void SceneManager::SetSceneFile(const std::string& name, std::filesystem::path file) {
    files_[name] = std::move(file);
}

// A registered builder wins over any file, and a file set by name wins over the folders. If that
// set file cannot be read, the folders are not tried.
std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(runtime_, name);
    lastError_.clear();
    try {
        if (auto it = builders_.find(name); it != builders_.end()) {
            it->second(*scene);
            return scene;
        }
        std::string file;
        std::optional<std::string> text;
        if (auto it = files_.find(name); it != files_.end()) {
            file = it->second.string();
            text = Resources::ReadFile(it->second);
        } else {
            for (const char* folder : kSceneFolders) {
                file = std::string(folder) + name + ".json";
                if ((text = Resources::ReadFile(runtime_.resources().Path(file)))) break;
            }
        }
        // After a failed folder search `file` holds the last path tried, so the message names the
        // one under levels/.
        if (!text) throw SceneError("scene '" + name + "': no builder and no file " + file);
        SceneLoader(runtime_.resources())
            .BuildScene(Resources::ParseJson(*text, file), file, *scene);
        return scene;
    } catch (const std::exception& e) {
        lastError_ = e.what();
        spdlog::error("scene '{}' refused: {}", name, lastError_);
        return nullptr;
    }
}

Scene* SceneManager::LoadScene(const std::string& name) {
    auto scene = Build(name);
    if (!scene) return nullptr;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    if (!active_) active_ = raw;
    raw->Activate();
    return raw;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    pending_.push_back({op, nullptr, runtime_.time().frameCount, runtime_.time().realTime});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    Scene* scene = nullptr;
    for (const auto& s : scenes_) {
        // Skipping scenes already queued lets two calls unload two scenes of one name, one each; a
        // third call then fails.
        const bool alreadyUnloading = std::any_of(
            pending_.begin(), pending_.end(), [&](const Pending& p) { return p.scene == s.get(); });
        if (s->name() == name && s->isLoaded() && !alreadyUnloading) {
            scene = s.get();
            break;
        }
    }
    if (!scene) {
        spdlog::warn("unload of scene '{}' refused: it is not loaded", name);
        op->failed = op->isDone = true;
        return op;
    }
    pending_.push_back({op, scene, runtime_.time().frameCount, runtime_.time().realTime});
    return op;
}

Scene& SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(runtime_, name));
    Scene* raw = scenes_.back().get();
    if (!active_) active_ = raw;
    raw->Activate();
    return *raw;
}

// Follows the same order as Build, so a set file that is missing gives false without a look in the
// folders. The error_code keeps is_regular_file from throwing.
bool SceneManager::Exists(const std::string& name) const {
    if (builders_.count(name)) return true;
    std::error_code ec;
    if (auto it = files_.find(name); it != files_.end())
        return std::filesystem::is_regular_file(it->second, ec);
    return std::any_of(std::begin(kSceneFolders), std::end(kSceneFolders), [&](const char* folder) {
        return runtime_.resources().Exists(folder + name + ".json");
    });
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->name() == name && s->isLoaded()) return s.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    active_ = scene;
    return true;
}

void SceneManager::Progress() {
    const auto& t = runtime_.time();
    // Work on a copy: loading a scene may queue more operations.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& p) {
        // With unloadDelay 0.5, an unload asked for at real time 10.0 runs on the first later
        // frame at 10.5 or after. The small tolerance keeps rounding from costing an extra frame;
        // loads ignore the delay.
        const bool ready =
            p.frame < t.frameCount && (!p.scene || t.realTime - p.realTime >= unloadDelay - 1e-9);
        if (ready) due.push_back(p);
        return ready;
    });
    for (auto& p : due) {
        if (p.scene) {
            Unload(p.scene);
        } else if (!LoadScene(p.op->sceneName)) {
            p.op->failed = true;
        }
        p.op->isDone = true;
    }
}

void SceneManager::Unload(Scene* scene) {
    // Cleared first so that GetSceneByName and SetActiveScene pass over this scene while its
    // objects are destroyed. DestroyNow has to take the root out of roots_, or the loop below
    // would not end.
    scene->loaded_ = false;
    while (!scene->roots_.empty()) runtime_.DestroyNow(scene->roots_.back().get());
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::UnloadAll() {
    // Queued unloads hold raw scene pointers, so the queue is emptied before the scenes go.
    pending_.clear();
    while (!scenes_.empty()) Unload(scenes_.back().get());
}

}  // namespace wr
