// A whole island economy at the size the game aims at, stepped at a fixed 1/60 s: 200 workers of the
// default game's make, each from a finished hut of its own, felling 400 regrowing trees and carrying
// the wood to 20 storages; 2,000 stone items lying about (no worker takes stone, but every collector
// that walks by feels them); a round island of 1,000 of the game's hex tiles under one navigation
// surface, which the trees carve and free as they fall and grow back; and 50 factories turning wood
// into planks. Reports the time and the heap allocations of a frame once the economy is under way.

#include "support/counting_allocator.h"
#include "support/bench_factories.h"
#include "support/round_island.h"
#include "support/scratch_store.h"

#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/harvestables.h"
#include "content/hex_floor.h"
#include "content/item_objects.h"
#include "content/item_presentation.h"
#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "content/worker_character.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/worker_hut_building.h"
#include "game/data/game_data_controller.h"
#include "game/guidance/pathfing_object.h"
#include "game/items/collectible_item.h"
#include "game/items/worker_bag_controller.h"
#include "game/progression/worker_bag_capacity.h"
#include "game/services/game_controller.h"
#include "game/services/game_layers.h"
#include "game/storage/storage_building.h"
#include "game/world/map_object.h"
#include "game/world/world_controller.h"

namespace {

using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;
constexpr int Tiles = 1000;
constexpr int Workers = 200;
constexpr int TreesPerHut = 2;
constexpr int Storages = 20;
constexpr int LyingItems = 2000;
constexpr int Factories = 50;
constexpr float TileRadius = content::Models::TileRadius;
// Two minutes of the economy: every worker has felled, carried and unloaded many times, and the pools
// of flying items and hit effects have reached their working size (after half a minute a frame still
// makes about six allocations, after one about one, as the last pools grow).
constexpr int WarmUpFrames = 7200;
// Ten seconds of the economy per run, so that the figure covers whole work cycles.
constexpr int MeasuredFrames = 600;

struct EconomyDesign {
    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood", .ItemDestroyTime = 60.0f};
    game::ItemType stone{.ItemIcon = "stone", .ItemName = "Stone"};
    game::MapObjectType treeKind{"Tree"};
    game::MapObjectType storageKind{"Storage"};
    game::WeaponType axe{.WeaponName = "Axe", .AnimationTriggerName = "AxeAttack"};
    content::HarvestableKind trees{&treeKind, &wood, {&axe}, 100.0f, 10.0f};
    game::LevelRequirementList bagLevels{"Worker Bag Levels", {{5.0f, nullptr, 0}}};
    game::WorkerBagCapacity bagCapacity{"Worker Bag", "", &bagLevels, "Hut 0"};
    game::LevelRequirementList storageLevels{"Storage Levels", {{1.0e9f, nullptr, 0}}};
    game::BuildingUpgradeableValue storageCapacity{"Storage", "", &storageLevels, "Storage 0"};
    bench_support::FactoryDesign factories;
};

class Economy {
public:
    // `workers` of the 200 huts are built; the trees and everything else stand whatever the count.
    explicit Economy(int workers) {
        engine::Random::InitState(3u);
        game::SetUpGameLayerCollisions();
        island.AddComponent<engine::NavMeshSurface>();
        const std::vector<content::HexCoord> places = bench_support::RoundIslandPlaces(Tiles);
        for (const content::HexCoord& place : places) {
            centres.push_back(content::HexCenter(place, TileRadius));
        }
        game::GameData record;
        runtime.Scenes().BeginBatch();
        for (const Vector3& centre : centres) {
            AddTile(centre);
        }
        // Huts on every fifth tile, their trees on the tiles between; storages spread among them.
        for (int i = 0; i < Workers; ++i) {
            for (int k = 1; k <= TreesPerHut; ++k) {
                AddTree(Centre(5 * i + k));
            }
            if (i < workers) {
                const std::string key = "Hut " + std::to_string(i);
                AddHut(key, Centre(5 * i));
                record.WorldData.CompletedBuildingList.push_back(key);
            }
        }
        for (int i = 0; i < Storages; ++i) {
            const std::string key = "Storage " + std::to_string(i);
            AddStorage(key, Centre(5 * (i * Workers / Storages) + 4));
            record.WorldData.CompletedBuildingList.push_back(key);
        }
        for (int i = 0; i < Factories; ++i) {
            bench_support::MakeFactory(scene, island.GetTransform(), design.factories, i);
        }
        scene.CreateGameObject("GameData").AddComponent<game::GameDataController>().SetData(std::move(record));
        services = &scene.CreateGameObject("GameController").AddComponent<game::GameController>();
        services->itemPresentation = &content::DefaultItemPresentation::Shared();
        services->CollectibleItemTemplate = content::CollectibleItemTemplate();
        world = &island.AddComponent<game::WorldController>();
        runtime.Scenes().EndBatch();
        // The first frame starts the world, which finishes the huts and storages; the huts' workers
        // start on the next.
        runtime.Step(Frame);
        for (game::FactoryData& factory : world->Data().Factories) {
            factory.InItemCount = 900'000;
        }
        for (int i = 0; i < LyingItems; ++i) {
            const Vector3 at = Centre(engine::Random::Range(0, Tiles)) +
                               Vector3(engine::Random::Range(-1.0f, 1.0f), 0.0f, engine::Random::Range(-1.0f, 1.0f));
            services->SpawnCollectibleItem(design.stone, 1, at, true);
        }
    }

    void Step() { runtime.Step(Frame); }

    // Wood held by the storages, as saved.
    [[nodiscard]] long long StoredWood() const {
        long long stored = 0;
        for (const game::StorageData& entry : world->Data().StorageList) {
            stored += entry.ItemData.Count;
        }
        return stored;
    }

    // Item objects out in the world, lying, jumping or flying; idle pooled ones are switched off.
    [[nodiscard]] int ItemObjectsInPlay() {
        scene.GetRootObjects(roots);
        int count = 0;
        for (const engine::GameObject* root : roots) {
            count += root->ActiveInHierarchy() && root->GetComponent<game::CollectibleItem>() != nullptr ? 1 : 0;
        }
        return count;
    }

    [[nodiscard]] int WorkersMade() const {
        int made = 0;
        for (const game::WorkerHutBuilding* hut : huts) {
            made += hut->Worker() != nullptr ? 1 : 0;
        }
        return made;
    }

private:
    [[nodiscard]] Vector3 Centre(int tile) const { return centres[static_cast<std::size_t>(tile % Tiles)]; }

    void AddTile(const Vector3& centre) {
        engine::GameObject& tile = content::AddModelPart(island, "Tile", content::Models::SandyTile(), centre);
        content::AddHexFloor(tile, TileRadius);
    }

    engine::GameObject& AddBuilding(const std::string& key, const Vector3& at) {
        engine::GameObject& root = scene.CreateGameObject(key, &island.GetTransform());
        root.GetTransform().SetPosition(at);
        auto& building = root.AddComponent<game::BuildingController>();
        building.key = key;
        building.building = scene.CreateGameObject("Finished", &root.GetTransform()).SelfRef();
        return root;
    }

    void AddHut(const std::string& key, const Vector3& at) {
        engine::GameObject& root = AddBuilding(key, at);
        auto& hut = root.AddComponent<game::WorkerHutBuilding>();
        hut.workerItem = &design.wood;
        hut.storageType = design.storageKind;
        hut.workerControllerTemplate = content::WorkerCharacterTemplate({&design.trees, &design.bagCapacity, nullptr});
        huts.push_back(&hut);
    }

    void AddTree(const Vector3& at) {
        engine::GameObject& root = scene.CreateGameObject("Tree", &island.GetTransform());
        root.GetTransform().SetPosition(at);
        engine::GameObject& body = scene.CreateGameObject("Body", &root.GetTransform());
        std::vector<game::PartController::Part> parts{
            {content::AddModelPart(body, "Trunk", content::Models::TreeTrunk()).SelfRef(), true, {}}};
        for (int k = 0; k < content::Models::TreePieceCount; ++k) {
            parts.push_back({content::AddModelPart(body, "Crown", content::Models::TreeCrown(k)).SelfRef(), true, {}});
        }
        root.AddComponent<game::PartController>().SetParts(std::move(parts));
        content::MakeHarvestable(root, body, &design.trees, content::TreeShape());
        root.AddComponent<game::MapObject>().ObjectType = &design.treeKind;
    }

    void AddStorage(const std::string& key, const Vector3& at) {
        engine::GameObject& root = AddBuilding(key, at);
        root.AddComponent<game::PathfingObject>().range = 2.0f;
        auto& receiver = root.AddComponent<game::ItemReceiver>();
        auto& storage = root.AddComponent<game::StorageBuilding>();
        storage.capacity = &design.storageCapacity;
        storage.itemType = &design.wood;
        storage.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
        root.AddComponent<game::MapObject>().ObjectType = &design.storageKind;
    }

    bench_support::ScratchStore store{"economy-stress"};
    EconomyDesign design;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& island = scene.CreateGameObject("Island");
    std::vector<Vector3> centres;
    std::vector<game::WorkerHutBuilding*> huts;
    std::vector<engine::GameObject*> roots;
    game::GameController* services = nullptr;
    game::WorldController* world = nullptr;
};

void BM_EconomyFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    Economy economy(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpFrames; ++i) {
        economy.Step();
    }
    const long long storedBefore = economy.StoredWood();
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        economy.Step();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations/frame"] = static_cast<double>(bench_support::TakeAllocationCount()) / frames;
    state.counters["wood stored/s"] = static_cast<double>(economy.StoredWood() - storedBefore) / (frames * Frame);
    state.counters["workers made"] = economy.WorkersMade();
    state.counters["item objects"] = economy.ItemObjectsInPlay();
    engine::Log::SetStderrEnabled(true);
}
// Without workers as well, to show their share of the frame.
BENCHMARK(BM_EconomyFrame)
    ->ArgName("workers")
    ->Arg(Workers)
    ->Arg(0)
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
