// Cost of the navigation update when the player completes one tile, on islands of the game's own hex
// tiles (flat-top, of the game's tile radius, each with its hex floor) under one navigation surface:
// the tile's floor switched on at the shore, then the surface's build, which rebuilds only the navigation
// tiles under it. The whole island's first build, as when the game scene loads, is measured beside it
// for comparison.

#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/round_island.h"
#include "content/hex_floor.h"
#include "content/hex_grid.h"
#include "content/low_poly_models.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace {

constexpr float TileRadius = content::Models::TileRadius;

// An island of `tileCount` built tiles and one more at its shore, whose floor is off until a
// benchmark completes it.
struct TileIsland {
    // Built: with the navigation mesh built once, as the game has it when the player arrives.
    TileIsland(int tileCount, bool built) {
        const std::vector<content::HexCoord> places = bench_support::RoundIslandPlaces(tileCount + 1);
        for (std::size_t index = 0; index + 1 < places.size(); ++index) {
            AddTile(places[index]);
        }
        shoreTile = &AddTile(places.back());
        shoreTile->SetActive(false);
        if (built) {
            surface.BuildNavMesh();
        }
    }

    // Switches the shore tile's floor on or off and updates the navigation mesh; returns the navigation
    // tiles rebuilt.
    int SetShoreTileBuilt(bool built) {
        shoreTile->SetActive(built);
        surface.BuildNavMesh();
        return surface.RebuiltTileCount();
    }

    engine::GameObject& AddTile(const content::HexCoord& place) {
        engine::GameObject& tile = scene.CreateGameObject("Tile", &island.GetTransform());
        tile.GetTransform().SetPosition(content::HexCenter(place, TileRadius));
        content::AddHexFloor(tile, TileRadius);
        return tile;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    engine::GameObject& island = scene.CreateGameObject("Island");
    engine::NavMeshSurface& surface = island.AddComponent<engine::NavMeshSurface>();
    engine::GameObject* shoreTile = nullptr;
};

void BM_CompleteOneTile(benchmark::State& state) {
    TileIsland island(static_cast<int>(state.range(0)), true);
    int rebuilt = 0;
    for (auto _ : state) {
        rebuilt = island.SetShoreTileBuilt(true);
        state.PauseTiming();
        island.SetShoreTileBuilt(false);
        state.ResumeTiming();
    }
    state.counters["rebuilt tiles"] = rebuilt;
}
BENCHMARK(BM_CompleteOneTile)->ArgName("island tiles")->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BuildWholeIsland(benchmark::State& state) {
    std::optional<TileIsland> island;
    int rebuilt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        island.reset();
        island.emplace(static_cast<int>(state.range(0)), false);
        state.ResumeTiming();
        island->surface.BuildNavMesh();
        rebuilt = island->surface.RebuiltTileCount();
    }
    state.counters["rebuilt tiles"] = rebuilt;
}
BENCHMARK(BM_BuildWholeIsland)->ArgName("island tiles")->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
