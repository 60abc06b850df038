// Cost of a frame, and the heap allocations it makes once warm, while the player harvests in the
// default game scene: it stands at a tree that grows back as soon as it falls, so it swings, the tree
// loses pieces, drops wood and regrows, again and again. With the player's pick-up volume on, the
// bag fills and the rest of the drops lie about (the collector then keeps telling the bag is full);
// with it off, only the harvest and the drops' lives run.

#include <memory>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "support/warm_frames.h"
#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/characters/character_controller.h"
#include "game/items/main_character_item_collector.h"
#include "game/weapons/fragile_object.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
// Longer than an item's life on the ground, so that the item pools have reached their working size.
constexpr int WarmUpFrames = 60 * 40;

void HarvestFrames(benchmark::State& state, bool collecting) {
    engine::Random::InitState(5u);
    const std::unique_ptr<content::DesignData> design = content::LoadGameContent(content::DefaultContentFolder()).Data;
    if (design == nullptr) {
        state.SkipWithError("the design data did not load");
        return;
    }
    engine::Runtime runtime;
    content::RegisterGameScenes(runtime.Scenes(), *design);
    if (!runtime.Scenes().LoadScene(content::GameSceneName)) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    runtime.Step(Frame);
    auto* tree = runtime.Scenes().FindObjectOfType<game::FragileObject>();
    game::CharacterController* player = game::CharacterController::Instance();
    auto* collector = runtime.Scenes().FindObjectOfType<game::MainCharacterItemCollector>();
    if (tree == nullptr || player == nullptr || collector == nullptr) {
        state.SkipWithError("the game scene lacks a tree, the player or its collector");
        return;
    }
    collector->GetGameObject().SetActive(collecting);
    tree->bornTime = 0.0f;
    const engine::Vector3 trunk = tree->GetTransform().Position();
    const engine::Vector3 inland = engine::Normalized(engine::Vector3(-trunk.x, 0.0f, -trunk.z));
    player->GetGameObject().GetComponent<engine::NavMeshAgent>()->Warp(trunk + inland * 0.9f);
    player->GetTransform().SetRotation(engine::Quaternions::LookRotation(-inland));

    bench_support::ReportWarmFrames(state, runtime, WarmUpFrames, Frame);
}

void BM_HarvestFrame(benchmark::State& state) { HarvestFrames(state, true); }
void BM_HarvestFrameWithoutPickUp(benchmark::State& state) { HarvestFrames(state, false); }
BENCHMARK(BM_HarvestFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarvestFrameWithoutPickUp)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
