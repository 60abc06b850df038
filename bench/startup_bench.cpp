// Start to first frame of the windowed game, through SDL's offscreen driver (Mesa's software GL):
// design data, window and context, renderer (shaders, font atlas, sprites), the game scene and its
// first frame, as the game's own log line measures it. Run with the font atlas cache in the data
// folder (a second start) and without it (a first start, which bakes the font).

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/font_atlas_cache.h"
#include "app/windowed_game.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view FirstFrameLine = "first frame shown ";

void BM_StartToFirstFrame(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    // Never a real window, and a data folder of its own.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "islewright-startup-bench";
    std::filesystem::create_directories(data);
    ::setenv("ISLEWRIGHT_DATA_DIR", data.c_str(), 1);
    engine::Log::SetStderrEnabled(false);
    double firstFrameMilliseconds = 0.0;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) {
        if (line.starts_with(FirstFrameLine)) {
            firstFrameMilliseconds += std::stod(std::string(line.substr(FirstFrameLine.size())));
        }
    });
    std::ostringstream out;
    // The first start writes the cache that a cached run reads.
    app::RunWindowed({.frames = 2, .screenshot = {}}, out);
    firstFrameMilliseconds = 0.0;
    for (auto _ : state) {
        if (!cached) {
            std::filesystem::remove(data / app::FontAtlasCacheName);
        }
        if (app::RunWindowed({.frames = 2, .screenshot = {}}, out) != 0) {
            state.SkipWithError("the windowed game did not run");
            break;
        }
    }
    engine::Log::RemoveSink(sink);
    engine::Log::SetStderrEnabled(true);
    std::filesystem::remove_all(data);
    state.counters["first frame ms"] = firstFrameMilliseconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstFrame)->ArgName("cached")->Arg(0)->Arg(1)->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
