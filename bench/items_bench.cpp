// Cost of a frame, and the heap allocations it makes once warm, while items are dropped round the
// player and picked up: every sixth frame an item of the next kind (wood, stone, coin) drops, jumps
// out, lands, is touched by the player's collector, flies in and goes back to its pool, so about a
// dozen items are under way at any moment. With and without the pick-up notes over the player.

#include <filesystem>
#include <memory>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/item_objects.h"
#include "content/item_presentation.h"
#include "content/player_collector.h"
#include "content/player_hud.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/preference_store.h"
#include "game/data/game_data_controller.h"
#include "game/items/bag_controller.h"
#include "game/items/main_character_bag_controller.h"
#include "game/progression/bag_capacity.h"
#include "game/services/game_controller.h"
#include "game/services/game_layers.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr int DropEvery = 6;
// Long enough for the pools, tweens and the bag's entries to reach their working size.
constexpr int WarmUpFrames = 600;

// The record's owner saves on the way out: into a scratch file, never the player's own.
class ScratchStore {
public:
    ScratchStore() : file(std::filesystem::temp_directory_path() / ("islewright-items-bench-" + std::to_string(::getpid()))) {
        engine::PreferenceStore::SetSharedForTesting(std::make_unique<engine::PreferenceStore>(file));
    }
    ~ScratchStore() {
        engine::PreferenceStore::SetSharedForTesting(nullptr);
        std::filesystem::remove(file);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

private:
    std::filesystem::path file;
};

struct ItemLoop {
    explicit ItemLoop(bool withNotes) {
        engine::Random::InitState(5u);
        game::SetUpGameLayerCollisions();
        runtime.Scenes().BeginBatch();
        scene.CreateGameObject("GameData").AddComponent<game::GameDataController>().SetData(game::GameData{});
        services = &scene.CreateGameObject("GameController").AddComponent<game::GameController>();
        services->itemList = &design->GetItemList();
        services->itemPresentation = &content::DefaultItemPresentation::Shared();
        services->CollectibleItemTemplate = content::CollectibleItemTemplate();
        auto& bag = scene.CreateGameObject("Bag").AddComponent<game::BagController>();
        bag.itemList = &design->GetItemList();
        bag.capacity = &capacity;
        player = &scene.CreateGameObject("Player");
        player->AddComponent<game::MainCharacterBagController>();
        game::MainCharacterItemCollector& collector = content::AttachPlayerCollector(*player);
        // Wide enough to reach every landing spot, so each drop is picked up.
        collector.GetGameObject().GetComponent<engine::SphereCollider>()->SetRadius(3.0f);
        if (withNotes) {
            content::ShowCollectorOnHud(*player, content::BuildPlayerHud(*player));
        }
        runtime.Scenes().EndBatch();
    }

    void Step(int frame) {
        if (frame % DropEvery == 0) {
            const game::ItemType& item = *design->GetItemList().Items[static_cast<std::size_t>(frame / DropEvery) % 3];
            services->SpawnCollectibleItem(item, 1, engine::Vector3(0.5f, 0.0f, 0.0f), false);
        }
        runtime.Step(Frame);
    }

    ScratchStore store;
    std::unique_ptr<content::DesignData> design = content::LoadDesignData(content::DefaultContentFolder()).Data;
    game::LevelRequirementList levels{"Bench Bag", {{1.0e9f, nullptr, 0}}};
    game::BagCapacity capacity{"Bench Bag", "", &levels};
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    game::GameController* services = nullptr;
    engine::GameObject* player = nullptr;
};

void RunLoop(benchmark::State& state, bool withNotes) {
    ItemLoop loop(withNotes);
    int frame = 0;
    for (; frame < WarmUpFrames; ++frame) {
        loop.Step(frame);
    }
    const int collectedBefore = game::BagController::Instance()->GetItemCount("Wood");
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        loop.Step(frame++);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations/frame"] = static_cast<double>(bench_support::TakeAllocationCount()) / frames;
    state.counters["wood collected/frame"] =
        static_cast<double>(game::BagController::Instance()->GetItemCount("Wood") - collectedBefore) / frames;
}

void BM_DropAndCollect(benchmark::State& state) { RunLoop(state, false); }
BENCHMARK(BM_DropAndCollect)->Unit(benchmark::kMicrosecond);

void BM_DropAndCollectWithNotes(benchmark::State& state) { RunLoop(state, true); }
BENCHMARK(BM_DropAndCollectWithNotes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
