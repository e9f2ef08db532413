#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "game/EngineSystems.h"
#include "game/GameCatalog.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SocialManager.h"
#include "support/TestRuntime.h"

namespace wr::test {

inline std::filesystem::path HeroFixture(const std::string& name) {
    return std::filesystem::path(WR_TESTS_DIR) / "level" / "data" / "heroes" / (name + ".json");
}

/// A scene object entry: {"name": ..., "position": ..., ...}.
inline Json Entry(const std::string& name, Vec2 position, Json rest = Json::object()) {
    Json e = std::move(rest);
    e["name"] = name;
    e["position"] = {position.x, position.y};
    return e;
}
/// A prefab instance entry.
inline Json Prefab(const std::string& prefab, Vec2 position, Json rest = Json::object()) {
    Json e = std::move(rest);
    e["prefab"] = prefab;
    e["position"] = {position.x, position.y};
    return e;
}
/// A static box (a collider with a body of its own).
inline Json StaticBox(const std::string& name, Vec2 position, Vec2 size, float friction = 0.6f) {
    return Entry(name, position,
                 {{"components",
                   {{{"type", "BoxCollider2D"},
                     {"size", {size.x, size.y}},
                     {"material", {{"friction", friction}}}}}}});
}

/// Collects what the level reports as achievements, with the physics step of each report:
/// stands in for the game's social manager while it lives (on no object).
struct AchievementLog : SocialManager {
    AchievementLog() { instance = this; }
    ~AchievementLog() override {
        if (instance == this) instance = nullptr;
    }
    void ReportAchievemnt(const std::string& name) override {
        reports.push_back({name, Runtime::Current().time().physicsSteps});
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& r : reports) n += r.first == name ? 1 : 0;
        return n;
    }
    std::vector<std::pair<std::string, long long>> reports;
};

/// A headless game playing one small level, built in code from scene entries or read from
/// tests/level/data/heroes. Each frame is one physics step of 0.02 s, so "step k" is frame k;
/// a tap pushed now is delivered at the start of the next step, before its physics.
///
/// The level is the scene "Level_1_1", so a game manager (WithGameManager) restarts it in place.
struct HeroLevel {
    static constexpr const char* kLevel = "Level_1_1";

    HeroLevel() {
        RegisterGameTypes();
        AddEngineSystems(game.runtime);
        input = game.runtime.GetSystem<InputSystem>();
    }

    /// Puts a main scene with a GameManager under the level, playing tale 1, level 1.
    GameManager& WithGameManager() {
        Scene& main = game.runtime.scenes().CreateScene("Game");
        auto* gm = main.CreateObject("GameManager")->AddComponent<GameManager>();
        gm->currentStage = 1;
        gm->currentLevel = 1;
        return *gm;
    }

    /// Loads a level made of `objects`; the same objects come back when it is reloaded.
    Scene& Load(Json objects) {
        Json document = {{"format", 1}, {"objects", std::move(objects)}};
        game.runtime.scenes().RegisterBuilder(kLevel, [this, document](Scene& scene) {
            SceneLoader(game.resources).BuildScene(document, "test level", scene);
        });
        return LoadNamed();
    }
    /// Loads the fixture file `name` of tests/level/data/heroes as the level.
    Scene& LoadFixture(const std::string& name) {
        game.runtime.scenes().SetSceneFile(kLevel, HeroFixture(name));
        return LoadNamed();
    }

    /// Runs `count` physics steps (frames of 0.02 s).
    void Steps(int count) { game.Frames(count, 0.02); }
    /// Runs steps until `done` holds, at most `limit` steps; true when it came to hold.
    template <class F>
    bool StepUntil(F&& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    long long step() const { return game.runtime.time().physicsSteps; }

    Scene* level() { return game.runtime.scenes().GetSceneByName(kLevel); }
    GameObject& Object(const std::string& path) {
        Scene* scene = level();
        GameObject* o = scene ? scene->Find(path) : nullptr;
        if (!o) throw std::runtime_error("no object '" + path + "' in the level");
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* t = Object(path).GetComponent<T>();
        if (!t) throw std::runtime_error("'" + path + "' lacks the component");
        return *t;
    }
    int State(const std::string& path) { return Get<Animator>(path).GetInteger("state"); }
    Rigidbody2D& Body(const std::string& path) { return Get<Rigidbody2D>(path); }

    /// A finger at a world point / on an object, through the same path as a real tap.
    void TapAt(Vec2 world) { input->PushWorldTap(world); }
    void TapOn(const std::string& path) { TapAt(Object(path).WorldPosition()); }

    Universe& universe() const {
        if (!Universe::instance) throw std::runtime_error("no live Universe");
        return *Universe::instance;
    }

    TestRuntime game;
    InputSystem* input = nullptr;

  private:
    Scene& LoadNamed() {
        Scene* loaded = game.runtime.scenes().LoadScene(kLevel);
        if (!loaded)
            throw std::runtime_error("level refused: " + game.runtime.scenes().lastError());
        game.runtime.scenes().SetActiveScene(loaded);
        return *loaded;
    }
};

}  // namespace wr::test
