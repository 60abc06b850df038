// Start to first frame of the windowed game, through SDL's offscreen driver (Mesa's software GL):
// design data, window and context, renderer (shaders, font atlas, sprites), the loader scene and its
// first frame, the loading screen, as the game's own log line measures it ("first frame ms"). Then on
// to the first frame of the game scene ("game scene ms"): the loading screen's second of game time at
// fixed frames drawn as fast as the renderer goes, and the game scene built behind it. Run with the font
// atlas cache in the data folder (a second start) and without it (a first start, which bakes the font).
//
// Start to first simulated frame without a window, as the headless game starts: design data, the save
// read from disk, the loader scene and at once the game scene built from it, and its first frame.
//
// Both also start from a save that has every tile and building of the default islands completed ("end
// save"), the largest world the content makes; the windowed game does so with the font atlas cache.

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "support/start_folder.h"

#include "app/font_atlas_cache.h"
#include "app/game_startup.h"
#include "app/windowed_game.h"
#include "content/design_data_loader.h"
#include "content/loader_scene.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace {

using bench_support::StartFolder;

constexpr std::string_view FirstFrameLine = "first frame shown ";
constexpr std::string_view GameSceneLine = "game scene shown ";
// Enough fixed frames for the loading screen to open, wait its second and bring the game scene in.
constexpr int FramesIntoTheGame = 90;

void BM_StartToFirstFrame(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    const bool endSave = state.range(1) != 0;
    // Never a real window.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const StartFolder folder("islewright-startup-bench", endSave);
    if (!folder.Ready()) {
        state.SkipWithError("the default islands did not load");
        return;
    }
    double firstFrameMilliseconds = 0.0;
    double gameSceneMilliseconds = 0.0;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) {
        if (line.starts_with(FirstFrameLine)) {
            firstFrameMilliseconds += std::stod(std::string(line.substr(FirstFrameLine.size())));
        } else if (line.starts_with(GameSceneLine)) {
            gameSceneMilliseconds += std::stod(std::string(line.substr(GameSceneLine.size())));
        }
    });
    std::ostringstream out;
    // The first start writes the cache that a cached run reads.
    app::RunWindowed({.frames = FramesIntoTheGame, .screenshot = {}}, out);
    firstFrameMilliseconds = 0.0;
    gameSceneMilliseconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.WriteSave();
        if (!cached) {
            std::filesystem::remove(folder.Path() / app::FontAtlasCacheName);
        }
        state.ResumeTiming();
        if (app::RunWindowed({.frames = FramesIntoTheGame, .screenshot = {}}, out) != 0) {
            state.SkipWithError("the windowed game did not run");
            break;
        }
    }
    engine::Log::RemoveSink(sink);
    state.counters["first frame ms"] = firstFrameMilliseconds / static_cast<double>(state.iterations());
    state.counters["game scene ms"] = gameSceneMilliseconds / static_cast<double>(state.iterations());
    folder.CountCompletions(state);
}
BENCHMARK(BM_StartToFirstFrame)
    ->ArgNames({"cached", "end save"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

void BM_StartToFirstSimulatedFrame(benchmark::State& state) {
    const bool endSave = state.range(0) != 0;
    const StartFolder folder("islewright-startup-headless-bench", endSave);
    if (!folder.Ready()) {
        state.SkipWithError("the default islands did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        folder.WriteSave();
        state.ResumeTiming();
        const std::unique_ptr<content::DesignData> design = app::StartGame();
        if (!design) {
            state.SkipWithError("the game did not start");
            break;
        }
        std::optional<engine::Runtime> runtime(std::in_place);
        if (!content::BeginGame(runtime->Scenes(), *design, content::LoaderPassage::AtOnce)) {
            state.SkipWithError("the game scene did not load");
            break;
        }
        runtime->Step(engine::FixedFrameSeconds);
        state.PauseTiming();
        // Shutting down (which saves) is not part of the start.
        runtime.reset();
        app::StopGame();
        state.ResumeTiming();
    }
    folder.CountCompletions(state);
}
BENCHMARK(BM_StartToFirstSimulatedFrame)->ArgName("end save")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
