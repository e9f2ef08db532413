#pragma once

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/store/MemoryStore.h"

namespace wr::fuzz {

/// A component with a field of every kind scene data can hold, so that fuzzed scenes reach
/// every field reader, the ranges and the references resolved after the build.
class Probe : public Component {
  public:
    int count = 0;
    float ratio = 0;
    bool flag = false;
    std::string label;
    Vec2 spot;
    Color tint;
    std::vector<int> numbers;
    std::vector<float> weights;
    GameObject* target = nullptr;
    Probe* peer = nullptr;
    Event onFire;
    void Poke() { ++count; }
};

/// Registers Probe as "Probe" (once).
inline void RegisterProbe() {
    static const bool registered = [] {
        ComponentRegistry::Global()
            .Add<Probe>("Probe")
            .Field("count", &Probe::count)
            .Field("ratio", &Probe::ratio, Range{0, 10})
            .Field("flag", &Probe::flag)
            .Field("label", &Probe::label)
            .Field("spot", &Probe::spot)
            .Field("tint", &Probe::tint)
            .Field("numbers", &Probe::numbers, Range{-5, 405})
            .Field("weights", &Probe::weights)
            .Field("target", &Probe::target)
            .Field("peer", &Probe::peer)
            .Field("onFire", &Probe::onFire)
            .Op("Poke", &Probe::Poke);
        return true;
    }();
    (void)registered;
}

/// The fuzz input as text.
inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Writes `bytes` to `file`, replacing it.
inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A folder of this process in memory (/dev/shm) where there is one, made once and removed
/// when the process ends: the targets write their input to a file, and the store syncs every
/// commit.
inline const std::filesystem::path& ScratchDir() {
    struct Folder {
        Folder() {
            std::error_code error;
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path();
            path = base / ("wobbleroot-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path / "text");
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

/// A headless game on a virtual clock with a store in memory, made once per process: building
/// one per input would cost more than the input.
struct Game {
    explicit Game(std::filesystem::path assets)
        : resources(std::move(assets)), runtime(clock, store, resources) {
        spdlog::set_level(spdlog::level::off);
        RegisterProbe();
    }
    VirtualClock clock;
    MemoryStore store;
    Resources resources;
    Runtime runtime;
};

/// Builds the scene `name` from the document `parse` makes, as the game loads a scene file (a
/// refusal is logged, never thrown), wakes it, then unloads it.
inline void LoadAndUnload(Game& game, const std::string& name, const std::function<Json()>& parse) {
    SceneManager& scenes = game.runtime.scenes();
    scenes.RegisterBuilder(name, [&](Scene& scene) {
        SceneLoader(game.resources).BuildScene(parse(), name + ".json", scene);
    });
    scenes.LoadScene(name);
    scenes.UnloadAll();
}

}  // namespace wr::fuzz
