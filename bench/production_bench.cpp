// Fifty factories and fifty generators producing, with their displays, bars and piles: the cost of a
// frame and its heap allocations once warm. And the settling of eight hours of closed time for all
// of them: each record found by its key among the others and caught up.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "support/warm_frames.h"
#include "support/bench_factories.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/building_controller.h"
#include "game/data/world_data.h"
#include "game/design/level_requirement_list.h"
#include "game/production/closed_time.h"
#include "game/production/factory_building.h"
#include "game/production/factory_item_stack_controller.h"
#include "game/production/factory_required_items.h"
#include "game/production/item_generator_item_stack_controller.h"
#include "game/production/item_genrator_building.h"
#include "game/production/progress_bar.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/screens/item_display.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/world/production_records.h"
#include "game/world/world_controller.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr int Buildings = 50;
// Several cycles of every factory, so that the texts and piles have changed many times.
constexpr int WarmUpFrames = 1200;
constexpr std::int64_t EightHours = 8 * 3600 * engine::DateTime::TicksPerSecond;

void MakeGenerator(engine::Scene& scene, engine::Transform& parent, bench_support::FactoryDesign& design, int index) {
    engine::GameObject& root = bench_support::MakeBuilding(scene, parent, "Generator " + std::to_string(index));
    auto& generator = root.AddComponent<game::ItemGenratorBuilding>();
    generator.itemType = &design.wood;
    generator.productionTime = 1 + index % 3;
    generator.upgradableValue = &design.capacity;
    generator.capacityDisplay = bench_support::MakeDisplay(scene, root.GetTransform()).SelfRef<game::ItemDisplay>();
    generator.progressBar = bench_support::MakeBar(scene, root.GetTransform()).SelfRef<game::ProgressBar>();
    root.AddComponent<game::ItemGeneratorItemStackController>();
}

void BM_FiftyFactoriesAndFiftyGeneratorsProducing(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    bench_support::FactoryDesign design;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    runtime.Scenes().BeginBatch();
    engine::GameObject& worldObject = scene.CreateGameObject("World");
    game::WorldController& world = worldObject.AddComponent<game::WorldController>();
    for (int i = 0; i < Buildings; ++i) {
        bench_support::MakeFactory(scene, worldObject.GetTransform(), design, i);
        MakeGenerator(scene, worldObject.GetTransform(), design, i);
    }
    for (int i = 0; i < Buildings; ++i) {
        world.Data().CompletedBuildingList.push_back("Generator " + std::to_string(i));
    }
    runtime.Scenes().EndBatch();
    // The first frame starts the world, which finishes the generators, and sets the factories up.
    runtime.Step(Frame);
    // Input for far more cycles than the benchmark runs.
    for (game::FactoryData& record : world.Data().Factories) {
        record.InItemCount = 900'000;
    }
    bench_support::ReportWarmFrames(state, runtime, WarmUpFrames, Frame);
    // Proof that everything produced all along.
    std::int64_t made = 0;
    for (const game::FactoryData& record : world.Data().Factories) {
        made += record.OutItemCount;
    }
    for (const game::ItemGeneratorData& record : world.Data().ItemGenerators) {
        made += record.Count;
    }
    state.counters["items made"] = static_cast<double>(made);
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_FiftyFactoriesAndFiftyGeneratorsProducing)->Unit(benchmark::kMicrosecond);

void BM_SettleEightHoursOfFiftyFactoriesAndFiftyGenerators(benchmark::State& state) {
    const std::int64_t now = engine::DateTime::FromUtc(2026, 12, 25, 12, 0, 0);
    game::WorldData saved;
    std::vector<std::string> factoryKeys;
    std::vector<std::string> generatorKeys;
    for (int i = 0; i < Buildings; ++i) {
        factoryKeys.push_back("Factory " + std::to_string(i));
        generatorKeys.push_back("Generator " + std::to_string(i));
        saved.Factories.push_back({factoryKeys.back(), 1000, 0, now - EightHours});
        saved.ItemGenerators.push_back({generatorKeys.back(), 0, now - EightHours});
    }
    game::WorldData world = saved;
    const game::FactoryCycle cycle{2, 1, 4};
    std::int64_t made = 0;
    for (auto _ : state) {
        for (int i = 0; i < Buildings; ++i) {
            made += game::SettleClosedTime(game::GetFactoryData(world, factoryKeys[static_cast<std::size_t>(i)], now),
                                           cycle, now);
            made += game::SettleClosedTime(
                game::GetItemGenertorData(world, generatorKeys[static_cast<std::size_t>(i)], now), 100, 30, now);
        }
        // Back to eight hours closed for the next round, outside the count that matters.
        state.PauseTiming();
        world = saved;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(made);
}
BENCHMARK(BM_SettleEightHoursOfFiftyFactoriesAndFiftyGenerators)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
