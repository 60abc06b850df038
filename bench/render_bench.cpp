// CPU cost of one rendered frame of the first island, as the windowed game draws it at 540 × 960:
// the walk over the scene, batching by mesh, interface layout and geometry (the joystick), and every
// GL command of the frame. The GL is a stand-in that only counts, so the figure is the game's own
// work with no driver or GPU in it; the GL calls, draw calls and heap allocations of a frame are
// reported beside it.
//
// The render walk is also measured alone on a built-up island (and one twice its size): tiles,
// items stacked on piles, workers made of parts and buildings with a label canvas each, every one
// drawn; the scene's scripts do not run, so the figure is what the renderer spends finding and
// placing what it draws.

#include <cmath>
#include <memory>
#include <vector>
#include <string>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "app/counting_gl.h"
#include "app/font.h"
#include "app/renderer.h"
#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/blob_shadow.h"
#include "content/game_scene.h"
#include "content/model_parts.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr engine::Vector2 Screen{540.0f, 960.0f};
// Long enough for the camera to settle and every buffer to reach its size.
constexpr int WarmUpFrames = 120;

void BM_RenderIslandFrame(benchmark::State& state) {
    const std::unique_ptr<content::DesignData> design =
        content::LoadGameContent(content::DefaultContentFolder()).Data;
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

// The stress island's counts, times `scale`.
struct IslandSize {
    int tiles = 1000;
    int items = 2000;
    int workers = 200;
    int buildings = 50;
};

void AddLabel(engine::Scene& scene, engine::GameObject& building) {
    engine::GameObject& canvasObject = scene.CreateGameObject("Label", &building.GetTransform());
    canvasObject.GetTransform().SetLocalPosition({0.0f, 2.5f, 0.0f});
    canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 60.0f});
    canvasObject.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    auto addChild = [&scene, &canvasObject](const engine::Vector2& size) -> engine::GameObject& {
        engine::GameObject& child = scene.CreateGameObject("Part", &canvasObject.GetTransform());
        child.AddComponent<engine::RectTransform>().SetSizeDelta(size);
        return child;
    };
    addChild({200.0f, 60.0f}).AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    auto& fill = addChild({180.0f, 12.0f}).AddComponent<engine::Image>();
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillAmount(0.4f);
    addChild({180.0f, 30.0f}).AddComponent<engine::Text>().SetText("12/40");
}

void BuildIsland(engine::Scene& scene, int scale) {
    const IslandSize size;
    const auto tile = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1.0f, 0.4f, 1.0f}, engine::Color::White()));
    const auto item = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({0.3f, 0.3f, 0.3f}, engine::Color::White()));
    const auto part = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({0.4f, 0.5f, 0.3f}, engine::Color::White()));
    const auto house = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({2.0f, 2.0f, 2.0f}, engine::Color::White()));
    const int side = static_cast<int>(std::sqrt(static_cast<float>(size.tiles * scale))) + 1;
    auto spot = [side](int i, float height) {
        return engine::Vector3{static_cast<float>(i % side), height, static_cast<float>(i / side)};
    };
    engine::GameObject& island = scene.CreateGameObject("Island");
    for (int i = 0; i < size.tiles * scale; ++i) {
        content::AddModelPart(island, "Tile", tile, spot(i, -0.2f));
    }
    std::vector<engine::GameObject*> piles;
    for (int i = 0; i < size.buildings * scale; ++i) {
        engine::GameObject& building = content::AddModelPart(island, "Building", house, spot(i * 19, 1.0f));
        AddLabel(scene, building);
        piles.push_back(&content::AddModelPart(building, "Pile", item, {1.5f, -0.8f, 0.0f}));
    }
    for (int i = 0; i < size.items * scale; ++i) {
        engine::GameObject& pile = *piles[static_cast<std::size_t>(i) % piles.size()];
        const float height = 0.3f * static_cast<float>(i / static_cast<int>(piles.size()));
        engine::GameObject& stacked = content::AddModelPart(pile, "Item", item, {0.0f, height, 0.0f});
        stacked.AddComponent<content::BlobShadow>();
    }
    for (int i = 0; i < size.workers * scale; ++i) {
        engine::GameObject& worker = scene.CreateGameObject("Worker", &island.GetTransform());
        worker.GetTransform().SetLocalPosition(spot(i * 5, 0.0f));
        worker.AddComponent<content::BlobShadow>();
        engine::GameObject& body = content::AddModelPart(worker, "Body", part, {0.0f, 0.5f, 0.0f});
        content::AddModelPart(body, "Head", part, {0.0f, 0.5f, 0.0f});
        content::AddModelPart(body, "LeftArm", part, {-0.3f, 0.0f, 0.0f});
        content::AddModelPart(body, "RightArm", part, {0.3f, 0.0f, 0.0f});
    }
    engine::GameObject& eye = scene.CreateGameObject("Camera");
    eye.GetTransform().SetPosition({static_cast<float>(side) * 0.5f, 30.0f, -10.0f});
    eye.GetTransform().LookAt({static_cast<float>(side) * 0.5f, 0.0f, static_cast<float>(side) * 0.5f});
    eye.AddComponent<engine::Camera>();
    scene.CreateGameObject("Sun").AddComponent<engine::Light>();
}

void BM_RenderWalk(benchmark::State& state) {
    const app::GlApi gl = app::CountingGl::Api();
    std::string error;
    const std::unique_ptr<app::Renderer> renderer = app::Renderer::Create(gl, app::DefaultFontPath, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Runtime runtime;
    BuildIsland(runtime.Scenes().CreateScene("Island"), static_cast<int>(state.range(0)));
    runtime.Service<engine::CanvasRegistry>().SetScreenSize(Screen);
    runtime.Step(Frame);
    renderer->Render(runtime, Screen);
    for (auto _ : state) {
        renderer->Render(runtime, Screen);
    }
    state.counters["mesh instances"] = static_cast<double>(renderer->Stats().meshInstances);
    state.counters["interface vertices"] = static_cast<double>(renderer->Stats().interfaceVertices);
}
BENCHMARK(BM_RenderWalk)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
