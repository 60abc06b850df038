// CPU cost of one rendered frame of the first island, as the windowed game draws it at 540 × 960:
// the walk over the scene, batching by mesh, interface layout and geometry (the joystick), and every
// GL command of the frame. The GL is a stand-in that only counts, so the figure is the game's own
// work with no driver or GPU in it; the GL calls, draw calls and heap allocations of a frame are
// reported beside it.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "app/counting_gl.h"
#include "app/font.h"
#include "app/renderer.h"
#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_registry.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr engine::Vector2 Screen{540.0f, 960.0f};
// Long enough for the camera to settle and every buffer to reach its size.
constexpr int WarmUpFrames = 120;

void BM_RenderIslandFrame(benchmark::State& state) {
    const std::unique_ptr<content::DesignData> design =
        content::LoadDesignData(content::DefaultContentFolder()).Data;
    const app::GlApi gl = app::CountingGl::Api();
    std::string error;
    const std::unique_ptr<app::Renderer> renderer = app::Renderer::Create(gl, app::DefaultFontPath, error);
    if (!design || !renderer) {
        state.SkipWithError(design ? error.c_str() : "the design data does not load");
        return;
    }
    engine::Runtime runtime;
    content::RegisterGameScenes(runtime.Scenes(), *design);
    runtime.Scenes().LoadScene(content::GameSceneName);
    runtime.Service<engine::CanvasRegistry>().SetScreenSize(Screen);
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        runtime.Step(Frame);
        renderer->Render(runtime, Screen);
    }

    app::CountingGl::ResetCalls();
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        renderer->Render(runtime, Screen);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["gl calls/frame"] = static_cast<double>(app::CountingGl::Calls()) / frames;
    state.counters["allocations/frame"] = static_cast<double>(bench_support::TakeAllocationCount()) / frames;
    state.counters["draw calls"] = renderer->Stats().drawCalls;
    state.counters["mesh instances"] = static_cast<double>(renderer->Stats().meshInstances);
    state.counters["meshes"] = static_cast<double>(renderer->Stats().distinctMeshes);
}
BENCHMARK(BM_RenderIslandFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
