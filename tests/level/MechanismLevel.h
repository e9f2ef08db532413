#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "game/EngineSystems.h"
#include "game/GameCatalog.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestRuntime.h"

namespace wr::test {

inline std::filesystem::path MechanismFixture(const std::string& name) {
    return std::filesystem::path(WR_TESTS_DIR) / "level" / "data" / "mechanisms" / (name + ".json");
}

/// Collects what is logged while it lives ("warning|text", "error|text").
class LogLines {
  public:
    LogLines() : previous_(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_);
        sink->set_pattern("%l|%v");
        auto logger = std::make_shared<spdlog::logger>("mechanism-test", sink);
        logger->set_level(spdlog::level::info);
        spdlog::set_default_logger(logger);
    }
    ~LogLines() { spdlog::set_default_logger(previous_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    /// Warnings and errors, in order.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> out;
        std::istringstream all(stream_.str());
        for (std::string line; std::getline(all, line);)
            if (line.rfind("warning|", 0) == 0 || line.rfind("error|", 0) == 0) out.push_back(line);
        return out;
    }

  private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

/// A headless game playing one fixture level of tests/level/data/mechanisms. Each frame is one
/// physics step of 0.02 s, so "step k" is frame k; a tap pushed now is delivered at the start
/// of the next step, before that step's physics.
struct MechanismLevel {
    MechanismLevel() {
        RegisterGameTypes();
        AddEngineSystems(game.runtime);
        input = game.runtime.GetSystem<InputSystem>();
    }

    /// Loads the fixture `name` as a scene of that name; fails the test when it is refused.
    Scene& Load(const std::string& name) {
        game.runtime.scenes().SetSceneFile(name, MechanismFixture(name));
        Scene* loaded = game.runtime.scenes().LoadScene(name);
        if (!loaded)
            ADD_FAILURE() << "fixture '" << name
                          << "' refused: " << game.runtime.scenes().lastError();
        scene = loaded;
        if (loaded) game.runtime.scenes().SetActiveScene(loaded);
        return *loaded;
    }

    /// Runs `count` physics steps (frames of 0.02 s).
    void Steps(int count) { game.Frames(count, 0.02); }
    /// Runs steps until `seconds` of game time have passed.
    void Seconds(double seconds) { Steps(static_cast<int>(seconds / 0.02 + 0.5)); }
    long long step() const { return game.runtime.time().physicsSteps; }

    /// An object of the level by its path, active or not.
    GameObject& Object(const std::string& path) const {
        GameObject* o = scene ? scene->Find(path) : nullptr;
        if (!o) throw std::runtime_error("no object '" + path + "' in the fixture");
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) const {
        T* t = Object(path).GetComponent<T>();
        if (!t) throw std::runtime_error("'" + path + "' lacks the component");
        return *t;
    }
    int State(const std::string& path) const { return Get<Animator>(path).GetInteger("state"); }
    Rigidbody2D& Body(const std::string& path) const { return Get<Rigidbody2D>(path); }

    /// A finger on the object's position, through the same path as a real tap.
    void TapOn(const std::string& path) { input->PushWorldTap(Object(path).WorldPosition()); }
    /// TapOn, then the step that delivers it.
    void TapOnAndStep(const std::string& path) {
        TapOn(path);
        Steps(1);
    }

    Universe& universe() const { return *Universe::instance; }

    /// A fixture level plays without a warning or an error in the log.
    ~MechanismLevel() { EXPECT_EQ(log.Complaints(), std::vector<std::string>{}); }

    LogLines log;
    TestRuntime game;
    InputSystem* input = nullptr;
    Scene* scene = nullptr;
};

}  // namespace wr::test
