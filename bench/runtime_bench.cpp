// The per-frame cost of the runtime itself: a headless scene of 1,000 objects, each with a
// component that works every frame.
#include <benchmark/benchmark.h>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/MemoryStore.h"

namespace {

using namespace wr;

/// Bobs its object up and down: a read and a write of the transform every frame.
class Bobber : public Component {
  public:
    void Update() override {
        phase += static_cast<float>(runtime().time().deltaTime);
        gameObject().local.position.y = phase - static_cast<float>(static_cast<int>(phase));
    }
    float phase = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
    VirtualClock clock;
    MemoryStore store;
    Resources resources(DefaultAssetsDir());
    Runtime runtime(clock, store, resources);
    Scene& scene = runtime.scenes().CreateScene("Bench");
    for (int i = 0; i < state.range(0); ++i)
        scene.CreateObject("o" + std::to_string(i))->AddComponent<Bobber>();
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        runtime.Frame();
    }
    state.SetLabel(std::to_string(state.range(0)) + " objects");
}
BENCHMARK(BM_HeadlessFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
