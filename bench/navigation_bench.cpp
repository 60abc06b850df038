// Cost of the navigation mesh on an island of hex tiles (flat hex tops of radius 1 on a hex grid, one
// source mesh each): the full build, the rebuild after one tile is added, a path across the island and
// round a wall, an obstacle switched on and off with its tile cache update, and the heap allocations of a frame in
// which agents walk (goal: none).

// GCC 12 at -O3 sees the replaced operator delete's free() inlined next to operator new's malloc() and
#include "support/counting_allocator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_source_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"

namespace {

using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;
constexpr float HexRadius = 1.0f;

// Hex centres on a pointy-top grid, nearest to the middle first, so that any count makes a round island
// and the next centre lies on its shore.
std::vector<Vector3> HexCentres(int count) {
    struct Cell {
        int q, r, ring;
    };
    std::vector<Cell> cells;
    for (int q = -12; q <= 12; ++q) {
        for (int r = -12; r <= 12; ++r) {
            cells.push_back({q, r, (std::abs(q) + std::abs(r) + std::abs(q + r)) / 2});
        }
    }
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.ring < b.ring; });
    std::vector<Vector3> centres;
    for (int i = 0; i < count; ++i) {
        const Cell& c = cells[static_cast<std::size_t>(i)];
        centres.emplace_back(std::sqrt(3.0f) * HexRadius * (c.q + 0.5f * c.r), 0.0f, 1.5f * HexRadius * c.r);
    }
    return centres;
}

// The top of a hex prism: a fan of six triangles, clockwise seen from above.
void AddHexTop(engine::GameObject& tile) {
    std::vector<Vector3> vertices{Vector3(0.0f)};
    for (int i = 0; i < 6; ++i) {
        const float angle = (30.0f + 60.0f * i) * 3.14159265f / 180.0f;
        vertices.emplace_back(HexRadius * std::cos(angle), 0.0f, HexRadius * std::sin(angle));
    }
    std::vector<int> indices;
    for (int i = 0; i < 6; ++i) {
        indices.insert(indices.end(), {0, 1 + (i + 1) % 6, 1 + i});
    }
    tile.AddComponent<engine::NavMeshSourceMesh>(std::move(vertices), std::move(indices));
}

struct HexIsland {
    explicit HexIsland(int tileCount) : centres(HexCentres(tileCount + 1)) {
        for (int i = 0; i < tileCount; ++i) {
            AddTile(centres[static_cast<std::size_t>(i)]);
        }
        shore = &AddTile(centres.back());
        shore->SetActive(false);
        surface.BuildNavMesh();
    }

    engine::GameObject& AddTile(const Vector3& centre) {
        engine::GameObject& tile = scene.CreateGameObject("Tile", &root.GetTransform());
        tile.GetTransform().SetPosition(centre);
        AddHexTop(tile);
        return tile;
    }

    [[nodiscard]] Vector3 Westmost() const {
        return *std::min_element(centres.begin(), centres.end() - 1,
                                 [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    }
    [[nodiscard]] Vector3 Eastmost() const {
        return *std::max_element(centres.begin(), centres.end() - 1,
                                 [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    }

    engine::Runtime runtime;
    engine::NavigationWorld& world = runtime.Service<engine::NavigationWorld>();
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    engine::GameObject& root = scene.CreateGameObject("Island");
    engine::NavMeshSurface& surface = root.AddComponent<engine::NavMeshSurface>();
    std::vector<Vector3> centres;
    // One more tile, just off the island, switched off until a benchmark adds it.
    engine::GameObject* shore = nullptr;
};

void BM_BuildIsland(benchmark::State& state) {
    HexIsland island(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Same settings: drops every tile, so the next build does them all.
        island.world.SetBuildSettings(island.world.BuildSettings());
        state.ResumeTiming();
        island.surface.BuildNavMesh();
    }
    state.counters["tiles"] = island.surface.RebuiltTileCount();
}
BENCHMARK(BM_BuildIsland)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_RebuildAfterOneTileAdded(benchmark::State& state) {
    HexIsland island(200);
    int rebuilt = 0;
    for (auto _ : state) {
        island.shore->SetActive(true);
        island.surface.BuildNavMesh();
        rebuilt = island.surface.RebuiltTileCount();
        state.PauseTiming();
        island.shore->SetActive(false);
        island.surface.BuildNavMesh();
        state.ResumeTiming();
    }
    state.counters["tiles"] = rebuilt;
}
BENCHMARK(BM_RebuildAfterOneTileAdded)->Unit(benchmark::kMillisecond);

void BM_PathAcrossIsland(benchmark::State& state) {
    HexIsland island(200);
    // A wall across the middle, so that the path has to go round.
    engine::GameObject& wall = island.scene.CreateGameObject("Wall");
    wall.AddComponent<engine::NavMeshObstacle>().SetSize(Vector3(1.0f, 2.0f, 14.0f));
    engine::NavMeshPath path;
    const Vector3 from = island.Westmost();
    const Vector3 to = island.Eastmost();
    if (!engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path)) {
        state.SkipWithError("no path across the island");
        return;
    }
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path));
    }
    state.counters["allocs/query"] = benchmark::Counter(static_cast<double>(bench_support::TakeAllocationCount()),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["corners"] = static_cast<double>(path.Corners.size());
    state.counters["length"] = static_cast<double>(engine::Distance(from, to));
}
BENCHMARK(BM_PathAcrossIsland)->Unit(benchmark::kMicrosecond);

void BM_ObstacleOnAndOff(benchmark::State& state) {
    HexIsland island(200);
    engine::GameObject& rock = island.scene.CreateGameObject("Rock");
    rock.GetTransform().SetPosition(island.centres[7]);
    auto& obstacle = rock.AddComponent<engine::NavMeshObstacle>();
    obstacle.SetSize(Vector3(1.0f, 2.0f, 1.0f));
    for (auto _ : state) {
        obstacle.SetEnabled(false);
        island.world.Flush();
        obstacle.SetEnabled(true);
        island.world.Flush();
    }
}
BENCHMARK(BM_ObstacleOnAndOff)->Unit(benchmark::kMicrosecond);

// Walks to one hex centre after another, steered by its agent.
class Wanderer : public engine::Behaviour {
public:
    Wanderer(const std::vector<Vector3>& targets, std::size_t first) : targets(&targets), next(first) {}
    void Start() override { agent = GetGameObject().GetComponent<engine::NavMeshAgent>(); }
    void Update() override {
        if (!agent->HasPath()) {
            agent->SetDestination((*targets)[next++ % targets->size()]);
        }
    }

private:
    const std::vector<Vector3>* targets;
    std::size_t next;
    engine::NavMeshAgent* agent = nullptr;
};

// Walks like a game character on a planned path: plans every half second and moves its agent by hand.
class PathWalker : public engine::Behaviour {
public:
    PathWalker(const std::vector<Vector3>& targets, std::size_t first) : targets(&targets), next(first) {}
    void Start() override { agent = GetGameObject().GetComponent<engine::NavMeshAgent>(); }
    void Update() override {
        const Vector3 here = GetTransform().Position();
        if (framesToPlan-- == 0) {
            framesToPlan = 30;
            engine::NavMesh::CalculatePath(here, (*targets)[next % targets->size()], engine::NavMesh::AllAreas,
                                           path);
            corner = 1;
        }
        if (corner >= path.Corners.size()) {
            ++next;
            framesToPlan = 0;
            return;
        }
        Vector3 toCorner = path.Corners[corner] - here;
        toCorner.y = 0.0f;
        const float distance = glm::length(toCorner);
        if (distance < 0.1f) {
            ++corner;
            return;
        }
        agent->Move(toCorner / distance * 4.0f * engine::Time::DeltaTime());
    }

private:
    const std::vector<Vector3>* targets;
    std::size_t next;
    engine::NavMeshAgent* agent = nullptr;
    engine::NavMeshPath path;
    std::size_t corner = 0;
    int framesToPlan = 0;
};

void BM_FrameWithWalkingAgents(benchmark::State& state) {
    HexIsland island(200);
    std::vector<Vector3> targets(island.centres.begin(), island.centres.end() - 1);
    const int agents = static_cast<int>(state.range(0));
    for (int i = 0; i < agents; ++i) {
        engine::GameObject& walker = island.scene.CreateGameObject("Walker");
        walker.GetTransform().SetPosition(targets[static_cast<std::size_t>(i * 3) % targets.size()]);
        walker.AddComponent<engine::NavMeshAgent>().SetSpeed(4.0f);
        const std::size_t first = static_cast<std::size_t>(i * 7 + 50);
        if (i % 2 == 0) {
            walker.AddComponent<Wanderer>(targets, first);
        } else {
            walker.AddComponent<PathWalker>(targets, first);
        }
    }
    // Every buffer reaches its working size.
    for (int frame = 0; frame < 600; ++frame) {
        island.runtime.Step(Frame);
    }
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        island.runtime.Step(Frame);
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench_support::TakeAllocationCount()),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithWalkingAgents)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
