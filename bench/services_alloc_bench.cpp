// Cost of a frame, and the heap allocations it makes once warm, for the engine services that run
// every frame in play: UI pointer events, particle bursts, audio sources, routines, and the player
// walking on the demo island under a scripted joystick finger.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "content/demo_island.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/characters/character_controller.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr int WarmUpFrames = 120;

// Warm-up lets pools, buffers and voice tables reach their working size before counting starts.
template <typename PerFrame>
void ReportFrames(benchmark::State& state, engine::Runtime& runtime, PerFrame&& perFrame) {
    for (int i = 0; i < WarmUpFrames; ++i) {
        perFrame(i);
        runtime.Step(Frame);
    }
    bench_support::TakeAllocationCount();
    int frame = WarmUpFrames;
    for (auto _ : state) {
        perFrame(frame++);
        runtime.Step(Frame);
    }
    state.counters["allocations/frame"] =
        static_cast<double>(bench_support::TakeAllocationCount()) / static_cast<double>(state.iterations());
}

void ReportFrames(benchmark::State& state, engine::Runtime& runtime) {
    ReportFrames(state, runtime, [](int) {});
}

// ---- UI events ----

engine::RectTransform& Element(engine::Scene& scene, engine::Transform& parent, const engine::Vector2& position,
                               const engine::Vector2& size) {
    engine::GameObject& object = scene.CreateGameObject("Element", &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Button& AddButton(engine::Scene& scene, engine::Transform& parent, const engine::Vector2& position) {
    engine::GameObject& object = Element(scene, parent, position, {100.0f, 60.0f}).GetGameObject();
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
}

// An overlay canvas of 1080 × 1920 px: a row of 10 buttons at the bottom, and a scroll view holding
// a grid of 40 buttons; 55 graphics in all. Each frame taps a bottom button (down, a small move, up:
// a click) and drags the scroll view from one of its buttons, so the drag takes the press over.
void BM_UiPointerEvents(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Ui");
    engine::CanvasRegistry& registry = runtime.Service<engine::CanvasRegistry>();
    registry.SetScreenSize({1080.0f, 1920.0f});
    engine::EventSystem& events = runtime.Service<engine::EventSystem>();

    engine::GameObject& canvasObject = scene.CreateGameObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& root = canvasObject.GetTransform();

    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        AddButton(scene, root, {-450.0f + 100.0f * static_cast<float>(i), -800.0f})
            .onClick.AddListener([&clicks] { ++clicks; });
    }

    engine::RectTransform& view = Element(scene, root, {0.0f, 100.0f}, {800.0f, 1000.0f});
    view.GetGameObject().AddComponent<engine::Image>();
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = Element(scene, view.GetTransform(), {0.0f, 0.0f}, {800.0f, 1600.0f});
    scroll.SetContent(content.SelfRef<engine::RectTransform>());
    scroll.SetHorizontal(false);
    for (int i = 0; i < 40; ++i) {
        AddButton(scene, content.GetTransform(),
                  {-300.0f + 150.0f * static_cast<float>(i % 5), -350.0f + 100.0f * static_cast<float>(i / 5)});
    }

    // Screen pixels: the canvas centre is (540, 960).
    const engine::Vector2 tapAt{540.0f - 450.0f + 300.0f, 960.0f - 800.0f};
    // Nothing masks the content, so its buttons are kept well inside the view, clear of the bottom row.
    const engine::Vector2 dragFrom{540.0f, 960.0f + 100.0f + 50.0f};
    ReportFrames(state, runtime, [&](int frame) {
        events.InjectPointerDown(tapAt);
        events.InjectPointerMove(tapAt + engine::Vector2(3.0f, 0.0f));
        events.InjectPointerUp(tapAt + engine::Vector2(3.0f, 0.0f));

        // Up on even frames, down on odd ones, so the content stays within its elastic bounds.
        const float direction = frame % 2 == 0 ? 1.0f : -1.0f;
        events.InjectPointerDown(dragFrom);
        for (int step = 1; step <= 4; ++step) {
            events.InjectPointerMove(dragFrom + engine::Vector2(0.0f, direction * 15.0f * static_cast<float>(step)));
        }
        events.InjectPointerUp(dragFrom + engine::Vector2(0.0f, direction * 60.0f));
    });
    state.counters["clicks/frame"] = static_cast<double>(clicks) / static_cast<double>(state.iterations() + WarmUpFrames);
}
BENCHMARK(BM_UiPointerEvents)->Unit(benchmark::kMicrosecond);

// ---- Particles ----

// Plays its particle system every `period` frames, starting at `phase`, so bursts overlap.
class BurstEvery : public engine::Behaviour {
public:
    BurstEvery(engine::ParticleSystem& system, int period, int phase) : system(system), period(period), frame(phase) {}
    void Update() override {
        if (++frame % period == 0) {
            system.Play();
        }
    }

private:
    engine::ParticleSystem& system;
    int period;
    int frame;
};

void BM_ParticleBursts(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Particles");
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& object = scene.CreateGameObject("Puff");
        object.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        particles.SetSeed(static_cast<std::uint32_t>(i + 1));
        particles.SetBurstCount(12);
        object.AddComponent<BurstEvery>(particles, 8, i);
    }
    ReportFrames(state, runtime);
}
BENCHMARK(BM_ParticleBursts)->Unit(benchmark::kMicrosecond);

// ---- Audio ----

// Replays its clip every `period` frames, cutting the last play off if it still sounds, and adds a
// one-shot over it every other time.
class Replay : public engine::Behaviour {
public:
    Replay(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> oneShot, int period, int phase)
        : source(source), oneShot(std::move(oneShot)), period(period), frame(phase) {}
    void Update() override {
        if (++frame % period != 0) {
            return;
        }
        source.Play();
        if (frame % (2 * period) == 0) {
            source.PlayOneShot(oneShot, 0.5f);
        }
    }

private:
    engine::AudioSource& source;
    std::shared_ptr<const engine::AudioClip> oneShot;
    int period;
    int frame;
};

void BM_AudioSources(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Audio");
    // Clips are made once and held, as the game's sound banks hold them.
    const std::array<std::shared_ptr<const engine::AudioClip>, 6> clips{
        engine::ClipSynth::Pop(),   engine::ClipSynth::Chime(),    engine::ClipSynth::Chop(),
        engine::ClipSynth::Thud(),  engine::ClipSynth::Footstep(), engine::ClipSynth::Whoosh()};
    for (int i = 0; i < 16; ++i) {
        engine::GameObject& object = scene.CreateGameObject("Speaker");
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetClip(clips[static_cast<std::size_t>(i) % clips.size()]);
        source.SetPitch(0.8f + 0.05f * static_cast<float>(i));
        object.AddComponent<Replay>(source, clips[static_cast<std::size_t>(i + 1) % clips.size()], 6 + i % 5, i);
    }
    ReportFrames(state, runtime);
}
BENCHMARK(BM_AudioSources)->Unit(benchmark::kMicrosecond);

// ---- Routines ----

// Runs one routine forever: a frame, then a short game-time wait, and again.
class Ticker : public engine::Behaviour {
public:
    explicit Ticker(float seconds) : seconds(seconds) {}
    void Start() override { StartRoutine(Loop()); }
    int ticks = 0;

private:
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
            co_await engine::WaitForSeconds{seconds};
        }
    }
    float seconds;
};

void BM_Routines(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Routines");
    for (int i = 0; i < 200; ++i) {
        scene.CreateGameObject("Ticker").AddComponent<Ticker>(0.02f + 0.001f * static_cast<float>(i % 50));
    }
    ReportFrames(state, runtime);
    state.counters["routines"] = static_cast<double>(runtime.Routines().RunningCount());
}
BENCHMARK(BM_Routines)->Unit(benchmark::kMicrosecond);

// ---- Player walking ----

// The demo island, with the scripted finger walking a square again and again instead of once, so
// every timed frame has the joystick held and the player moving.
void BM_DemoIslandWalk(benchmark::State& state) {
    engine::Runtime runtime;
    content::RegisterDemoWalkScene(runtime.Scenes());
    if (!runtime.Scenes().LoadScene(content::DemoWalkSceneName)) {
        state.SkipWithError("the demo island did not load");
        return;
    }
    auto* driver = runtime.Scenes().FindObjectOfType<content::ScriptedJoystickDriver>();
    if (driver == nullptr) {
        state.SkipWithError("the demo island has no scripted finger");
        return;
    }
    const std::array<engine::Vector2, 4> square{{{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}}};
    driver->Legs.clear();
    for (int i = 0; i < 400; ++i) {
        driver->Legs.push_back({square[static_cast<std::size_t>(i) % square.size()], 1.0f});
    }
    const game::CharacterController* player = game::CharacterController::Instance();
    if (player == nullptr) {
        state.SkipWithError("the demo island has no player");
        return;
    }
    // The path walked, to show the player really moves in the timed frames.
    engine::Vector3 last = player->GetTransform().Position();
    double walked = 0.0;
    int frames = 0;
    ReportFrames(state, runtime, [&](int) {
        const engine::Vector3 now = player->GetTransform().Position();
        walked += static_cast<double>(engine::Distance(now, last));
        last = now;
        ++frames;
    });
    state.counters["m walked/frame"] = walked / static_cast<double>(frames);
}
BENCHMARK(BM_DemoIslandWalk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
