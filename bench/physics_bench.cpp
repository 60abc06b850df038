// Cost of one physics step with 500 trigger balls wandering over a square, some of them touching, of
// an overlap query in that crowd, and the heap allocations each makes once
// warmed up. Bullet's own allocations are counted too: it is pointed at the counting allocator.

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <bullet/LinearMath/btAlignedAllocator.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
// GCC 12 takes the header's free() of blocks from its own operator new, inlined into the benchmark
#include "support/counting_allocator.h"

namespace {

constexpr int kVolumes = 500;
constexpr float kArea = 80.0f;
constexpr float kRadius = 1.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpSteps = 1200;

// Counts the notices, so that delivering them reaches a component as it would in the game.
class ContactCounter : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider&) override {
        ++notices;
        ++touching;
    }
    void OnTriggerExit(engine::Collider&) override {
        ++notices;
        --touching;
    }
    static inline long long notices = 0;
    // Both balls of a touching pair count it.
    static inline long long touching = 0;
};

// Every ball circles its own home spot on a path of its own, so the crowd keeps mixing.
class Crowd {
public:
    explicit Crowd(engine::Runtime& runtime) : world(&runtime.Service<engine::PhysicsWorld>()) {
        engine::Scene& scene = runtime.Scenes().CreateScene("Crowd");
        for (int i = 0; i < kVolumes; ++i) {
            engine::GameObject& object = scene.CreateGameObject("Ball");
            auto& collider = object.AddComponent<engine::SphereCollider>(kRadius);
            collider.SetIsTrigger(true);
            object.AddComponent<ContactCounter>();
            balls.push_back(&object.GetTransform());
        }
        Move();
    }

    void Step() {
        time += kFrame;
        Move();
        world->Simulate();
    }

    [[nodiscard]] engine::PhysicsWorld& World() { return *world; }

private:
    void Move() {
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const float k = static_cast<float>(i);
            // Homes spread evenly over the square (an additive recurrence with irrational steps).
            const float homeX = kArea * std::fmod(k * 0.7548777f, 1.0f);
            const float homeZ = kArea * std::fmod(k * 0.5698403f, 1.0f);
            const float speed = 0.3f + std::fmod(k * 0.137f, 0.7f);
            balls[i]->SetPosition(engine::Vector3(homeX + 4.0f * std::sin(speed * time + k),
                                                  0.0f, homeZ + 4.0f * std::cos(0.7f * speed * time + k)));
        }
    }

    engine::PhysicsWorld* world;
    std::vector<engine::Transform*> balls;
    float time = 0.0f;
};

void BM_PhysicsStep(benchmark::State& state) {
    ContactCounter::touching = 0;
    engine::Runtime runtime;
    Crowd crowd(runtime);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        crowd.Step();
    }
    ContactCounter::notices = 0;
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        crowd.Step();
    }
    const double allocations = static_cast<double>(bench_support::TakeAllocationCount());
    state.counters["allocs_per_step"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["notices_per_step"] =
        benchmark::Counter(static_cast<double>(ContactCounter::notices), benchmark::Counter::kAvgIterations);
    state.counters["touching_pairs"] = static_cast<double>(ContactCounter::touching) / 2.0;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereNonAlloc(benchmark::State& state) {
    engine::Runtime runtime;
    Crowd crowd(runtime);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        crowd.Step();
    }
    std::array<engine::Collider*, 16> hits{};
    auto probe = [&crowd, &hits](int i) {
        const float x = kArea * static_cast<float>(i % 60) / 60.0f;
        return crowd.World().OverlapSphereNonAlloc(engine::Vector3(x, 0.0f, x), 3.0f, hits);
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
