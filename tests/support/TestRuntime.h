#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/store/MemoryStore.h"

namespace wr::test {

/// A headless game on a virtual clock with a store in memory; frames are 1/60 s.
struct TestRuntime {
    explicit TestRuntime(std::filesystem::path assets = DefaultAssetsDir())
        : resources(std::move(assets)), runtime(clock, store, resources) {}

    /// Runs `count` frames of `seconds` real time each.
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            runtime.Frame();
        }
    }
    /// Runs frames until `seconds` of real time have passed.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    /// An object made switched off, given its components by `build`, then switched on (unless
    /// `active` is false), so its components are created with their fields set, as from a
    /// scene file.
    GameObject* Build(const std::string& name, const std::function<void(GameObject&)>& build,
                      GameObject* parent = nullptr, bool active = true) {
        GameObject* o = runtime.CreateObject(name, parent);
        o->SetActive(false);
        build(*o);
        if (active) o->SetActive(true);
        return o;
    }

    VirtualClock clock;
    MemoryStore store;
    Resources resources;
    Runtime runtime;
};

/// A log of what happened, shared by probe components.
using Journal = std::vector<std::string>;

}  // namespace wr::test
