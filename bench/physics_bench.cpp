// Cost of one physics step and the heap allocations it makes once warmed up, on two kinds of world:
// - an island: piles of resting item triggers (boxes and balls, stacked under a pile object) and a
//   few trigger characters walking among them, at 500, 2,000 and 8,000 triggers over a ground that
//   grows with them, so the density stays the same;
// - a crowd of trigger balls that all move, the worst case for the step.
// Also an overlap query in the island, and switching a pooled item off and on again.
// Bullet's own allocations are counted too: it is pointed at the counting allocator.

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <bullet/LinearMath/btAlignedAllocator.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
// GCC 12 takes the header's free() of blocks from its own operator new, inlined into the benchmark
#include "support/counting_allocator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpSteps = 600;
// One trigger in twenty is a walking character; the rest are items lying in piles.
constexpr int kTriggersPerCharacter = 20;
constexpr int kItemsPerPile = 4;
// Ground per pile, so that the density is the same at every size.
constexpr float kPileSpacing = 3.0f;
constexpr int kItemLayer = 8;
constexpr int kCharacterLayer = 9;

// Counts the notices, so that delivering them reaches a component as it would in the game.
class ContactCounter : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider&) override { ++notices; }
    void OnTriggerExit(engine::Collider&) override { ++notices; }
    static inline long long notices = 0;
};

// Spreads points evenly over the unit square (an additive recurrence with irrational steps).
float Spread(int i, float step) { return std::fmod(static_cast<float>(i) * step, 1.0f); }

// A trigger volume T made from `args` on `object`, and a component that hears its notices.
template <typename T, typename... Args>
engine::GameObject& AddTrigger(engine::GameObject& object, Args&&... args) {
    object.AddComponent<T>(std::forward<Args>(args)...).SetIsTrigger(true);
    object.AddComponent<ContactCounter>();
    return object;
}

// Piles of items on a square grid and characters that each walk a circle of their own over it.
class Island {
public:
    // Items touch items unless `itemsApart`, as the game has it: only characters listen to items.
    Island(engine::Runtime& runtime, int triggers, bool itemsApart)
        : world(&runtime.Service<engine::PhysicsWorld>()) {
        if (itemsApart) {
            world->IgnoreLayerCollision(kItemLayer, kItemLayer);
        }
        engine::Scene& scene = runtime.Scenes().CreateScene("Island");
        const int characters = triggers / kTriggersPerCharacter;
        const int piles = (triggers - characters) / kItemsPerPile;
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(piles))));
        side = static_cast<float>(columns) * kPileSpacing;
        for (int p = 0; p < piles; ++p) {
            engine::GameObject& pile = scene.CreateGameObject("Pile");
            pile.GetTransform().SetPosition(
                engine::Vector3(static_cast<float>(p % columns), 0.0f, static_cast<float>(p / columns)) * kPileSpacing);
            for (int i = 0; i < kItemsPerPile; ++i) {
                engine::GameObject& item = scene.CreateGameObject("Item");
                item.SetLayer(kItemLayer);
                item.GetTransform().SetParent(&pile.GetTransform(), false);
                // Stacked so that neighbours in a pile overlap, as items lying on each other do.
                item.GetTransform().SetLocalPosition(engine::Vector3(0.0f, 0.5f * static_cast<float>(i), 0.0f));
                if ((p + i) % 2 == 0) {
                    AddTrigger<engine::BoxCollider>(item, engine::Vector3(0.6f));
                } else {
                    AddTrigger<engine::SphereCollider>(item, 0.3f);
                }
                items.push_back(&item);
            }
        }
        for (int c = 0; c < characters; ++c) {
            engine::GameObject& character = scene.CreateGameObject("Character");
            character.SetLayer(kCharacterLayer);
            walkers.push_back(&AddTrigger<engine::SphereCollider>(character, 0.5f).GetTransform());
        }
        Move();
    }

    void Step() {
        time += kFrame;
        Move();
        world->Simulate();
    }

    [[nodiscard]] engine::PhysicsWorld& World() { return *world; }
    [[nodiscard]] float Side() const { return side; }
    [[nodiscard]] engine::GameObject& Item(std::size_t i) { return *items[i % items.size()]; }

private:
    void Move() {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const int k = static_cast<int>(i);
            const float phase = 0.4f * time + static_cast<float>(k);
            walkers[i]->SetPosition(engine::Vector3(side * Spread(k, 0.7548777f) + 5.0f * std::sin(phase), 0.5f,
                                                    side * Spread(k, 0.5698403f) + 5.0f * std::cos(phase)));
        }
    }

    engine::PhysicsWorld* world;
    std::vector<engine::Transform*> walkers;
    std::vector<engine::GameObject*> items;
    float side = 0.0f;
    float time = 0.0f;
};

// Every ball circles its own home spot on a path of its own, so the crowd keeps mixing.
class Crowd {
public:
    static constexpr int Balls = 500;
    static constexpr float Area = 80.0f;

    explicit Crowd(engine::Runtime& runtime) : world(&runtime.Service<engine::PhysicsWorld>()) {
        engine::Scene& scene = runtime.Scenes().CreateScene("Crowd");
        for (int i = 0; i < Balls; ++i) {
            engine::GameObject& object = scene.CreateGameObject("Ball");
            balls.push_back(&AddTrigger<engine::SphereCollider>(object, 1.0f).GetTransform());
        }
        Move();
    }

    void Step() {
        time += kFrame;
        Move();
        world->Simulate();
    }

private:
    void Move() {
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const int k = static_cast<int>(i);
            const float speed = 0.3f + std::fmod(static_cast<float>(k) * 0.137f, 0.7f);
            balls[i]->SetPosition(engine::Vector3(Area * Spread(k, 0.7548777f) + 4.0f * std::sin(speed * time + k), 0.0f,
                                                  Area * Spread(k, 0.5698403f) + 4.0f * std::cos(0.7f * speed * time + k)));
        }
    }

    engine::PhysicsWorld* world;
    std::vector<engine::Transform*> balls;
    float time = 0.0f;
};

void ReportPerIteration(benchmark::State& state, const char* name) {
    const double allocations = static_cast<double>(bench_support::TakeAllocationCount());
    state.counters[name] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["notices_per_step"] =
        benchmark::Counter(static_cast<double>(ContactCounter::notices), benchmark::Counter::kAvgIterations);
}

template <typename World>
void WarmUp(World& world) {
    for (int i = 0; i < kWarmUpSteps; ++i) {
        world.Step();
    }
}

template <typename World>
void MeasureSteps(benchmark::State& state, World& world) {
    WarmUp(world);
    ContactCounter::notices = 0;
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        world.Step();
    }
    ReportPerIteration(state, "allocs_per_step");
}

void BM_IslandStep(benchmark::State& state) {
    engine::Runtime runtime;
    Island island(runtime, static_cast<int>(state.range(0)), false);
    MeasureSteps(state, island);
}
BENCHMARK(BM_IslandStep)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_IslandStepItemsApart(benchmark::State& state) {
    engine::Runtime runtime;
    Island island(runtime, static_cast<int>(state.range(0)), true);
    MeasureSteps(state, island);
}
BENCHMARK(BM_IslandStepItemsApart)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_CrowdStep(benchmark::State& state) {
    engine::Runtime runtime;
    Crowd crowd(runtime);
    MeasureSteps(state, crowd);
}
BENCHMARK(BM_CrowdStep)->Unit(benchmark::kMicrosecond);

// A pooled item is put away and taken out again, with a step between, as a pool does: by its
// collider (argument 0) or by its whole object (1), which counts the scene's own work too.
void BM_IslandSwitchOffAndOn(benchmark::State& state) {
    engine::Runtime runtime;
    Island island(runtime, 2000, false);
    WarmUp(island);
    std::size_t next = 0;
    const bool wholeObject = state.range(0) == 1;
    auto cycle = [&island, &next, wholeObject] {
        engine::GameObject& item = island.Item(next++ * 7);
        auto switchTo = [&item, wholeObject](bool on) {
            if (wholeObject) {
                item.SetActive(on);
            } else {
                item.GetComponent<engine::Collider>()->SetEnabled(on);
            }
        };
        switchTo(false);
        island.Step();
        switchTo(true);
        island.Step();
    };
    for (int i = 0; i < 200; ++i) {
        cycle();
    }
    ContactCounter::notices = 0;
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        cycle();
    }
    ReportPerIteration(state, "allocs_per_cycle");
}
BENCHMARK(BM_IslandSwitchOffAndOn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereNonAlloc(benchmark::State& state) {
    engine::Runtime runtime;
    Island island(runtime, 2000, false);
    WarmUp(island);
    std::array<engine::Collider*, 16> hits{};
    auto probe = [&island, &hits](int i) {
        const float x = island.Side() * static_cast<float>(i % 60) / 60.0f;
        return island.World().OverlapSphereNonAlloc(engine::Vector3(x, 0.5f, x), 2.0f, hits);
    };
    // One round of the probes first, so that the world's scratch has grown to the largest crowd.
    for (int i = 0; i < 60; ++i) {
        benchmark::DoNotOptimize(probe(i));
    }
    long long found = 0;
    int next = 0;
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        found += probe(next++);
    }
    const double allocations = static_cast<double>(bench_support::TakeAllocationCount());
    state.counters["allocs_per_query"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["hits_per_query"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlapSphereNonAlloc);

void* CountedBulletAlloc(std::size_t size) {
    bench_support::allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void CountedBulletFree(void* memory) { std::free(memory); }

} // namespace

int main(int argc, char** argv) {
    // Before Bullet allocates anything, so that every block it frees came from the same pair.
    btAlignedAllocSetCustom(CountedBulletAlloc, CountedBulletFree);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
