#pragma once

#include <string>
#include <vector>

#include "platform/core/Clock.h"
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

    VirtualClock clock;
    MemoryStore store;
    Resources resources;
    Runtime runtime;
};

/// A log of what happened, shared by probe components.
using Journal = std::vector<std::string>;

}  // namespace wr::test
