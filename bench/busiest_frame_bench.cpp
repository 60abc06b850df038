// One simulated frame of the default game at its busiest: the second island with everything built,
// both huts' workers harvesting and carrying, both factories fed to their capacity and working, the
// berry bush growing, the player at the kiln and a mission running (feeding the kiln) with its panel
// and arrow. Time and heap allocations per frame at the fixed 1/60 s, after a warm-up that lets the
// pools of flying items and effects reach their working size.

#include "support/counting_allocator.h"
#include "support/start_folder.h"
#include "support/warm_frames.h"

#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "app/game_startup.h"
#include "content/design_data_loader.h"
#include "content/loader_scene.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/date_time.h"
#include "game/data/factory_data.h"

namespace {

constexpr int WarmUpFrames = 1200;
// The mission that has the player feed the kiln, which stands on the second island.
constexpr int KilnMission = 35;

void BM_BusiestFrameOfTheDefaultGame(benchmark::State& state) {
    bench_support::StartFolder folder("islewright-busiest-frame-bench", true);
    if (!folder.Ready()) {
        state.SkipWithError("the default islands did not load");
        return;
    }
    game::WorldData& world = folder.Record()->WorldData;
    const std::int64_t now = engine::DateTime::UtcNowTicks();
    world.Factories = {{"FirstFactory", 10, 0, now}, {"SecondFactory", 10, 0, now}};
    world.Mission.MissionIndex = KilnMission;
    folder.WriteSave();
    const std::unique_ptr<content::DesignData> design = app::StartGame();
    if (!design) {
        state.SkipWithError("the game did not start");
        return;
    }
    {
        engine::Runtime runtime;
        if (!content::BeginGame(runtime.Scenes(), *design, content::LoaderPassage::AtOnce)) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        bench_support::ReportWarmFrames(state, runtime, WarmUpFrames, engine::FixedFrameSeconds);
    }
    app::StopGame();
}
BENCHMARK(BM_BusiestFrameOfTheDefaultGame)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
