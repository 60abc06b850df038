// Cost of a frame, and the heap allocations it makes once warm, while items are dropped round the
// player and picked up: every sixth frame an item of the next kind (wood, stone, coin) drops, jumps
// out, lands, is touched by the player's collector, flies in and goes back to its pool, so about a
// dozen items are under way at any moment. With and without the pick-up notes over the player.
// And the harvesting loop at its busiest: fifty item objects at once, with the notes on.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "support/scratch_store.h"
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
#include "game/items/collectible_item.h"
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

    [[nodiscard]] const game::ItemType& Kind(int index) const {
        return *design->GetItemList().Items[static_cast<std::size_t>(index) % 3];
    }

    void Step(int frame, int dropEvery = DropEvery) {
        if (frame % dropEvery == 0) {
            services->SpawnCollectibleItem(Kind(frame / dropEvery), 1, engine::Vector3(0.5f, 0.0f, 0.0f), false);
        }
        runtime.Step(Frame);
    }

    // Item objects in the scene, lying, jumping or flying; idle pooled ones are inactive and not counted.
    [[nodiscard]] int ItemsInPlay() {
        int count = 0;
        scene.GetRootObjects(roots);
        for (const engine::GameObject* root : roots) {
            count += root->ActiveInHierarchy() && root->GetComponent<game::CollectibleItem>() != nullptr ? 1 : 0;
        }
        return count;
    }

    bench_support::ScratchStore store{"items"};
    std::unique_ptr<content::DesignData> design = content::LoadGameContent(content::DefaultContentFolder()).Data;
    game::LevelRequirementList levels{"Bench Bag", {{1.0e9f, nullptr, 0}}};
    game::BagCapacity capacity{"Bench Bag", "", &levels};
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    game::GameController* services = nullptr;
    engine::GameObject* player = nullptr;
    std::vector<engine::GameObject*> roots;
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

// 21 of the fifty lie ready out of the collector's reach all along (they never expire); one drops at
// the player's feet every third frame, which keeps the rest jumping out, landing and flying in.
constexpr int LyingItems = 21;
constexpr int BusyDropEvery = 3;

void BM_FiftyItemsInPlay(benchmark::State& state) {
    ItemLoop loop(true);
    for (int i = 0; i < LyingItems; ++i) {
        const float offset = static_cast<float>(i % 5) * 1.5f;
        loop.services->SpawnCollectibleItem(loop.Kind(i), 1, engine::Vector3(20.0f + offset, 0.0f, offset), true);
    }
    int frame = 0;
    for (; frame < WarmUpFrames; ++frame) {
        loop.Step(frame, BusyDropEvery);
    }
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        loop.Step(frame++, BusyDropEvery);
    }
    state.counters["allocations/frame"] = static_cast<double>(bench_support::TakeAllocationCount()) /
                                          static_cast<double>(state.iterations());
    state.counters["items in play"] = loop.ItemsInPlay();
}
BENCHMARK(BM_FiftyItemsInPlay)->Unit(benchmark::kMicrosecond);

void BM_DropAndCollect(benchmark::State& state) { RunLoop(state, false); }
BENCHMARK(BM_DropAndCollect)->Unit(benchmark::kMicrosecond);

void BM_DropAndCollectWithNotes(benchmark::State& state) { RunLoop(state, true); }
BENCHMARK(BM_DropAndCollectWithNotes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
