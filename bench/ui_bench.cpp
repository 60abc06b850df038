// CPU cost of the interface as it grows: a screen of panels full of buttons (an image with a text
// label each) on an overlay canvas. The idle case is one frame in which nothing on the screen
// changes (the frame's scripts, then the renderer with a GL stand-in that only counts), and the
// renderer's part of it alone; the tap case
// is a pointer down and up on one button, through the event system's raycast, ending in its click.
// Both are measured at 50, 200 and 650 graphics.

#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "app/counting_gl.h"
#include "app/font.h"
#include "app/renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr engine::Vector2 Screen{1080.0f, 1920.0f};
constexpr int ButtonsPerPanel = 25;
constexpr float ButtonSide = 40.0f;

engine::RectTransform& AddRect(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                               const engine::Vector2& position, const engine::Vector2& size) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

struct Screenful {
    engine::Button* lastButton = nullptr;
    engine::Vector2 lastCentre{0.0f};
};

// A screen of `graphics` graphics: panels of buttons in a grid, two graphics to a button. The last
// button is the one drawn on top.
Screenful BuildScreen(engine::Scene& scene, int graphics) {
    engine::GameObject& canvasObject = scene.CreateGameObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& root = canvasObject.GetTransform();
    const int buttons = graphics / 2;
    engine::Transform* panel = nullptr;
    Screenful built;
    for (int i = 0; i < buttons; ++i) {
        const int column = i % ButtonsPerPanel;
        const int row = i / ButtonsPerPanel;
        if (column == 0) {
            panel = &AddRect(scene, "Panel", root, {0.0f, 900.0f - static_cast<float>(row) * (ButtonSide + 4.0f)},
                             {1000.0f, ButtonSide + 4.0f})
                         .GetTransform();
        }
        const engine::Vector2 position{-480.0f + static_cast<float>(column) * ButtonSide, 0.0f};
        engine::RectTransform& rect = AddRect(scene, "Button", *panel, position, {ButtonSide - 2.0f, ButtonSide - 2.0f});
        rect.GetGameObject().AddComponent<engine::Image>().SetColor({0.3f, 0.5f, 0.8f, 1.0f});
        built.lastButton = &rect.GetGameObject().AddComponent<engine::Button>();
        auto& label = AddRect(scene, "Label", rect.GetTransform(), {0.0f, 0.0f}, {ButtonSide - 6.0f, ButtonSide - 6.0f})
                          .GetGameObject()
                          .AddComponent<engine::Text>();
        label.SetText(std::to_string(i));
        label.SetRaycastTarget(false);
        const engine::Vector3 centre = rect.GetTransform().Position();
        built.lastCentre = {centre.x, centre.y};
    }
    return built;
}

double PerIteration(const benchmark::State& state, long long count) {
    return static_cast<double>(count) / static_cast<double>(state.iterations());
}

struct UiFixture {
    engine::Runtime runtime;
    std::unique_ptr<app::Renderer> renderer;
    Screenful screen;

    // Null, with the benchmark skipped, when the renderer does not start.
    static std::unique_ptr<UiFixture> Start(benchmark::State& state) {
        auto fixture = std::make_unique<UiFixture>(static_cast<int>(state.range(0)));
        if (!fixture->renderer) {
            state.SkipWithError("the renderer does not start");
            return nullptr;
        }
        return fixture;
    }

    explicit UiFixture(int graphics) {
        std::string error;
        static const app::GlApi gl = app::CountingGl::Api();
        renderer = app::Renderer::Create(gl, app::DefaultFontPath, error);
        engine::Scene& scene = runtime.Scenes().CreateScene("Ui");
        runtime.Service<engine::CanvasRegistry>().SetScreenSize(Screen);
        screen = BuildScreen(scene, graphics);
        // Settles the first layout and fills every buffer to its size.
        for (int frame = 0; frame < 3; ++frame) {
            runtime.Step(Frame);
            renderer->Render(runtime, Screen);
        }
    }
};

// With scripts:0, the renderer's share of the frame alone: layouts, interface geometry, GL calls.
void BM_UiIdleFrame(benchmark::State& state) {
    const std::unique_ptr<UiFixture> fixture = UiFixture::Start(state);
    if (!fixture) {
        return;
    }
    UiFixture& ui = *fixture;
    const bool withScripts = state.range(1) != 0;
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        if (withScripts) {
            ui.runtime.Step(Frame);
        }
        ui.renderer->Render(ui.runtime, Screen);
    }
    state.counters["interface vertices"] = static_cast<double>(ui.renderer->Stats().interfaceVertices);
    state.counters["allocations/frame"] = PerIteration(state, bench_support::TakeAllocationCount());
}
BENCHMARK(BM_UiIdleFrame)
    ->ArgNames({"graphics", "scripts"})
    ->ArgsProduct({{50, 200, 650}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

void BM_UiTap(benchmark::State& state) {
    const std::unique_ptr<UiFixture> fixture = UiFixture::Start(state);
    if (!fixture) {
        return;
    }
    UiFixture& ui = *fixture;
    engine::EventSystem& events = ui.runtime.Service<engine::EventSystem>();
    std::int64_t clicks = 0;
    ui.screen.lastButton->onClick.AddListener([&clicks] { ++clicks; });
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        events.InjectPointerDown(ui.screen.lastCentre);
        events.InjectPointerUp(ui.screen.lastCentre);
    }
    state.counters["allocations/tap"] = PerIteration(state, bench_support::TakeAllocationCount());
    if (clicks != state.iterations()) {
        state.SkipWithError("a tap missed the button");
    }
}
BENCHMARK(BM_UiTap)->Arg(50)->Arg(200)->Arg(650)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
