// Cost of one headless frame of a scene the size of a full island economy, built from the engine's and
// the framework's own components, split by frame step, and its heap allocations once warmed up
// (goal: none). The sizes are a quarter, a half, one and two times the economy's:
//   - items: three objects each (a root with a trigger ball and a pooled behaviour that bobs its model,
//     a model and a shadow with mesh renderers), taken from a pool and given back a few per frame; a
//     taken item grows in through a routine;
//   - workers: five objects each (a root with a ball collider that items feel, a nav agent, an animator
//     and a state machine walking between spots and resting through a routine; a body, a head and two
//     arms that the clips move);
//   - tiles: one object each with a mesh renderer;
//   - buildings: a mesh and a small world-space canvas (an image and a text) that turns to the camera
//     in LateUpdate.
// Bullet is pointed at the counting allocator too, so the figure covers the whole frame.

#include "support/counting_allocator.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <bullet/LinearMath/btAlignedAllocator.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/pooling/pool_object.h"
#include "framework/pooling/scene_object_pool.h"
#include "framework/state_machine/state_machine.h"

namespace {

using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;
constexpr int WarmUpFrames = 600;
// Items given back to the pool and taken again in every frame.
constexpr int ItemsCycledPerFrame = 4;
// Half the side of the square floor the workers walk on.
constexpr float FloorHalfSide = 24.0f;
const Vector3 CameraSpot(0.0f, 30.0f, -40.0f);

// The economy's sizes at 100 %.
constexpr int FullItems = 2000;
constexpr int FullWorkers = 200;
constexpr int FullTiles = 1000;
constexpr int FullBuildings = 50;

// Bullet's share of the allocations, told apart since its collision world is the physics code's business.
long long bulletAllocations = 0;

void* CountedBulletAlloc(std::size_t size) {
    bench_support::allocationCount.fetch_add(1, std::memory_order_relaxed);
    ++bulletAllocations;
    return std::malloc(size);
}
void CountedBulletFree(void* block) { std::free(block); }
// Before Bullet allocates anything, so that every block it frees came from the same pair.
const bool bulletCounted = (btAlignedAllocSetCustom(CountedBulletAlloc, CountedBulletFree), true);

// Spots spread evenly over a square (an additive recurrence with irrational steps).
Vector3 Spot(int index, float halfSide) {
    const float k = static_cast<float>(index);
    return {halfSide * (2.0f * std::fmod(k * 0.7548777f, 1.0f) - 1.0f), 0.0f,
            halfSide * (2.0f * std::fmod(k * 0.5698403f, 1.0f) - 1.0f)};
}

// Bobs and turns its model; grows in through a routine when taken from the pool.
class BobbingItem : public Quillon::PoolObject {
public:
    void Awake() override { model = &GetTransform().GetChild(0); }
    void OnSpawn() override { StartRoutine(IGrowIn()); }
    void Update() override {
        const float t = engine::Time::GameTime() + phase;
        model->SetLocalPosition(Vector3(0.0f, 0.5f + 0.1f * std::sin(2.0f * t), 0.0f));
        model->SetLocalEulerAngles(Vector3(0.0f, 40.0f * t, 0.0f));
    }
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.GetGameObject().CompareTag("CarryingCharacter")) {
            ++touches;
        }
    }

    float phase = 0.0f;
    // Workers that walked into an item, so that trigger notices reach gameplay code as in the game.
    static inline long long touches = 0;

private:
    engine::Routine IGrowIn() {
        for (int step = 1; step <= 10; ++step) {
            model->SetLocalScale(Vector3(0.1f * static_cast<float>(step)));
            co_await engine::NextFrame{};
        }
    }

    engine::Transform* model = nullptr;
};

class WorkerBrain;

// Walks from spot to spot; after a few legs hands over to resting.
class Walking : public Quillon::State {
public:
    void OnEnter(Quillon::StateMachine&, int) override;
    void OnUpdate(Quillon::StateMachine& machine, int layer) override;

    int nextSpot = 0;
    int legs = 0;
};

// Stands still for a while, timed by a routine, then walks again.
class Resting : public Quillon::State {
public:
    void OnEnter(Quillon::StateMachine& machine, int layer) override;

private:
    engine::Routine IRest(Quillon::StateMachine& machine, int layer);
};

class WorkerBrain : public Quillon::StateMachine {
public:
    WorkerBrain(Walking& walking, Resting& resting)
        : StateMachine({Layer{"Body", walking.SelfRef<Quillon::State>(), {}}}), walking(&walking),
          resting(&resting) {}
    void Awake() override {
        agent = GetGameObject().GetComponent<engine::NavMeshAgent>();
        animator = GetGameObject().GetComponent<engine::Animator>();
    }
    void Start() override { Initialize(); }
    void Update() override { UpdateLayers(); }

    Walking* walking;
    Resting* resting;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
};

void Walking::OnEnter(Quillon::StateMachine& machine, int) {
    static_cast<WorkerBrain&>(machine).animator->SetFloat("Speed", 1.0f);
}

void Walking::OnUpdate(Quillon::StateMachine& machine, int layer) {
    auto& brain = static_cast<WorkerBrain&>(machine);
    if (brain.agent->HasPath()) {
        return;
    }
    if (++legs % 3 == 0) {
        machine.SetState(brain.resting, layer);
        return;
    }
    brain.agent->SetDestination(Spot(nextSpot, FloorHalfSide - 2.0f));
    nextSpot += 7;
}

void Resting::OnEnter(Quillon::StateMachine& machine, int layer) {
    static_cast<WorkerBrain&>(machine).animator->SetFloat("Speed", 0.0f);
    StartRoutine(IRest(machine, layer));
}

engine::Routine Resting::IRest(Quillon::StateMachine& machine, int layer) {
    co_await engine::WaitForSeconds{0.5f};
    machine.SetState(static_cast<WorkerBrain&>(machine).walking, layer);
}

// Keeps a building's label facing the camera, after the frame's movement.
class FaceCamera : public engine::Behaviour {
public:
    void LateUpdate() override { GetTransform().LookAt(CameraSpot); }
};

// The body bobs and the arms swing to and fro over one cycle.
std::shared_ptr<const engine::AnimationClip> Swing(const char* name, float length, float sway) {
    engine::AnimationClip clip;
    clip.Name = name;
    clip.Length = length;
    clip.Loop = true;
    const float swing = 200.0f * sway;
    auto bob = [sway](float t) { return Vector3(0.0f, sway * std::sin(6.2831853f * t), 0.0f); };
    auto forth = [swing](float t) { return Vector3(swing * (t - 0.5f), 0.0f, 0.0f); };
    auto back = [swing](float t) { return Vector3(swing * (0.5f - t), 0.0f, 0.0f); };
    using engine::TrackProperty;
    clip.Tracks = {{"Body", TrackProperty::LocalPosition, {}, bob},
                   {"Body/ArmLeft", TrackProperty::LocalRotation, {}, forth},
                   {"Body/ArmRight", TrackProperty::LocalRotation, {}, back}};
    return std::make_shared<const engine::AnimationClip>(std::move(clip));
}

std::shared_ptr<const engine::AnimatorController> WorkerController() {
    engine::AnimatorControllerDefinition definition;
    definition.Name = "Worker";
    definition.Parameters = {{"Speed", engine::AnimatorParameterType::Float}};
    auto when = [](const char* destination, engine::ConditionMode mode) {
        engine::AnimatorTransitionDefinition transition;
        transition.Destination = destination;
        transition.Conditions.push_back({"Speed", mode, 0.5f});
        transition.Duration = 0.2f;
        return transition;
    };
    engine::AnimatorStateDefinition idle{"Idle", Swing("Idle", 2.0f, 0.05f), 1.0f, "", {}, {}};
    idle.Transitions.push_back(when("Walk", engine::ConditionMode::Greater));
    engine::AnimatorStateDefinition walk{"Walk", Swing("Walk", 1.0f, 0.2f), 1.0f, "", {}, {}};
    walk.Transitions.push_back(when("Idle", engine::ConditionMode::Less));
    definition.Layers.push_back({"Base", "Idle", {idle, walk}, {}});
    return engine::AnimatorController::Create(definition);
}

// Time spent in each frame step, summed over the measured frames.
class StepClock {
public:
    explicit StepClock(engine::Runtime& runtime) {
        runtime.SetStepObserver([this](engine::FrameStep step) {
            const auto now = std::chrono::steady_clock::now();
            spent[static_cast<std::size_t>(step)] += now - last;
            last = now;
        });
    }
    void FrameBegins() { last = std::chrono::steady_clock::now(); }
    void Clear() { spent.fill({}); }
    [[nodiscard]] double Microseconds(engine::FrameStep step) const {
        return std::chrono::duration<double, std::micro>(spent[static_cast<std::size_t>(step)]).count();
    }

private:
    std::chrono::steady_clock::time_point last;
    std::array<std::chrono::steady_clock::duration, 10> spent{};
};

class Island {
public:
    explicit Island(int percent)
        : items(FullItems * percent / 100), workers(FullWorkers * percent / 100), tiles(FullTiles * percent / 100),
          buildings(FullBuildings * percent / 100) {
        AddFloor();
        AddTiles();
        AddBuildings();
        AddWorkers();
        AddItems();
    }

    void Step() {
        CycleItems();
        clock.FrameBegins();
        runtime.Step(Frame);
    }

    [[nodiscard]] const StepClock& Clock() const { return clock; }
    void ClearClock() { clock.Clear(); }
    [[nodiscard]] std::size_t ObjectCount() const { return scene.Objects().size(); }

    engine::Runtime runtime;

private:
    void AddFloor() {
        engine::GameObject& floor = scene.CreateGameObject("Floor");
        const float h = FloorHalfSide;
        floor.AddComponent<engine::NavMeshSourceMesh>(
            std::vector<Vector3>{{-h, 0.0f, -h}, {h, 0.0f, -h}, {h, 0.0f, h}, {-h, 0.0f, h}},
            std::vector<int>{0, 2, 1, 0, 3, 2});
        floor.AddComponent<engine::NavMeshSurface>().BuildNavMesh();
    }

    void AddTiles() {
        const auto hex = std::make_shared<const engine::Mesh>(
            engine::MeshBuilder::HexPrism(1.0f, 0.3f, engine::Color::Green(), engine::Color::White()));
        for (int i = 0; i < tiles; ++i) {
            engine::GameObject& tile = scene.CreateGameObject("Tile");
            tile.GetTransform().SetPosition(Spot(i, 60.0f) - Vector3(0.0f, 0.3f, 0.0f));
            tile.AddComponent<engine::MeshFilter>(hex);
            tile.AddComponent<engine::MeshRenderer>(material);
        }
    }

    void AddBuildings() {
        const auto box = std::make_shared<const engine::Mesh>(
            engine::MeshBuilder::Box(Vector3(3.0f, 2.0f, 3.0f), engine::Color::White()));
        for (int i = 0; i < buildings; ++i) {
            engine::GameObject& building = scene.CreateGameObject("Building");
            building.GetTransform().SetPosition(Spot(i + 5000, 50.0f));
            building.AddComponent<engine::MeshFilter>(box);
            building.AddComponent<engine::MeshRenderer>(material);
            engine::GameObject& label = scene.CreateGameObject("Label", &building.GetTransform());
            label.GetTransform().SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
            label.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
            label.GetComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 60.0f});
            label.AddComponent<FaceCamera>();
            engine::GameObject& icon = scene.CreateGameObject("Icon", &label.GetTransform());
            icon.AddComponent<engine::Image>().SetColor(engine::Color::Red());
            engine::GameObject& count = scene.CreateGameObject("Count", &label.GetTransform());
            count.AddComponent<engine::Text>().SetText("12/20");
        }
    }

    void AddWorkers() {
        const auto controller = WorkerController();
        for (int i = 0; i < workers; ++i) {
            engine::GameObject& worker = scene.CreateGameObject("Worker");
            engine::Transform& body = scene.CreateGameObject("Body", &worker.GetTransform()).GetTransform();
            scene.CreateGameObject("Head", &body).GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
            scene.CreateGameObject("ArmLeft", &body).GetTransform().SetLocalPosition({-0.4f, 0.5f, 0.0f});
            scene.CreateGameObject("ArmRight", &body).GetTransform().SetLocalPosition({0.4f, 0.5f, 0.0f});
            worker.GetTransform().SetPosition(Spot(i + 9000, FloorHalfSide - 2.0f));
            worker.SetTag("CarryingCharacter");
            worker.AddComponent<engine::SphereCollider>(0.5f);
            worker.AddComponent<engine::NavMeshAgent>();
            worker.AddComponent<engine::Animator>(controller);
            auto& walking = worker.AddComponent<Walking>();
            walking.nextSpot = i;
            auto& resting = worker.AddComponent<Resting>();
            worker.AddComponent<WorkerBrain>(walking, resting);
        }
    }

    void AddItems() {
        const auto ball =
            std::make_shared<const engine::Mesh>(engine::MeshBuilder::Sphere(0.3f, 4, 6, engine::Color::Red()));
        const auto disc = std::make_shared<const engine::Mesh>(
            engine::MeshBuilder::Cylinder(0.3f, 0.02f, 6, engine::Color::White()));
        const engine::Template item{"Item", [this, ball, disc](engine::GameObject& root) {
            root.SetTag("CollectableResource");
            root.AddComponent<engine::SphereCollider>(0.4f).SetIsTrigger(true);
            engine::GameObject& model = root.GetScene().CreateGameObject("Model", &root.GetTransform());
            model.AddComponent<engine::MeshFilter>(ball);
            model.AddComponent<engine::MeshRenderer>(material);
            engine::GameObject& shadow = root.GetScene().CreateGameObject("Shadow", &root.GetTransform());
            shadow.AddComponent<engine::MeshFilter>(disc);
            shadow.AddComponent<engine::MeshRenderer>(material);
            root.AddComponent<BobbingItem>();
        }};
        engine::GameObject& pools = scene.CreateGameObject("Pools");
        // A few spare copies, so that cycling never makes new ones.
        std::vector<Quillon::SceneObjectPool::Pool> list;
        list.emplace_back("Items", item, items + 2 * ItemsCycledPerFrame, false);
        pool = &pools.AddComponent<Quillon::SceneObjectPool>(std::move(list));
        taken.reserve(static_cast<std::size_t>(items));
        for (int i = 0; i < items; ++i) {
            taken.push_back(TakeItem());
        }
    }

    BobbingItem* TakeItem() {
        auto* item = static_cast<BobbingItem*>(pool->Take("Items"));
        item->GetTransform().SetPosition(Spot(nextItemSpot, 55.0f));
        item->phase = static_cast<float>(nextItemSpot % 17);
        ++nextItemSpot;
        return item;
    }

    // The oldest items go back to the pool and as many are taken, at new spots.
    void CycleItems() {
        if (taken.empty()) {
            return;
        }
        for (int i = 0; i < ItemsCycledPerFrame; ++i) {
            const std::size_t slot = static_cast<std::size_t>(cycleCursor++ % taken.size());
            taken[slot]->Return();
            taken[slot] = TakeItem();
        }
    }

    int items;
    int workers;
    int tiles;
    int buildings;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
    Quillon::SceneObjectPool* pool = nullptr;
    std::vector<BobbingItem*> taken;
    int nextItemSpot = 0;
    std::size_t cycleCursor = 0;
    StepClock clock{runtime};
};

void BM_StressSceneFrame(benchmark::State& state) {
    benchmark::DoNotOptimize(bulletCounted);
    Island island(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpFrames; ++i) {
        island.Step();
    }
    island.ClearClock();
    bench_support::TakeAllocationCount();
    bulletAllocations = 0;
    BobbingItem::touches = 0;
    for (auto _ : state) {
        island.Step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench_support::TakeAllocationCount()) / frames;
    state.counters["bullet_allocs/frame"] = static_cast<double>(bulletAllocations) / frames;
    using engine::FrameStep;
    const StepClock& clock = island.Clock();
    auto perFrame = [&](std::initializer_list<FrameStep> steps) {
        double sum = 0.0;
        for (FrameStep step : steps) {
            sum += clock.Microseconds(step);
        }
        return sum / frames;
    };
    state.counters["us_update"] = perFrame({FrameStep::Update});
    state.counters["us_physics"] = perFrame({FrameStep::Physics});
    state.counters["us_routines"] = perFrame({FrameStep::Routines, FrameStep::EndOfFrame});
    state.counters["us_animators"] = perFrame({FrameStep::Animators});
    state.counters["us_late"] = perFrame({FrameStep::LateUpdate});
    state.counters["us_destroy"] = perFrame({FrameStep::Destruction});
    state.counters["us_other"] = perFrame({FrameStep::Input, FrameStep::Tweens, FrameStep::Render});
    state.counters["objects"] = static_cast<double>(island.ObjectCount());
    state.counters["item_touches/frame"] = static_cast<double>(BobbingItem::touches) / frames;
}
BENCHMARK(BM_StressSceneFrame)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// Destroying one item tree (three objects) in a full-size scene, which used to search the scene's lists.
void BM_DestroyItemInFullScene(benchmark::State& state) {
    Island island(100);
    island.Step();
    const engine::Template crate{"Crate", [](engine::GameObject& root) {
        root.GetScene().CreateGameObject("Lid", &root.GetTransform());
        root.GetScene().CreateGameObject("Shadow", &root.GetTransform());
        root.AddComponent<FaceCamera>();
    }};
    long long destroyed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The dead are freed between frames; free them now and then, as frames would.
        if (++destroyed % 256 == 0) {
            island.runtime.Scenes().ProcessDestructions();
        }
        engine::GameObject& doomed = engine::Object::Instantiate(crate);
        state.ResumeTiming();
        island.runtime.Scenes().DestroyImmediate(doomed);
    }
}
BENCHMARK(BM_DestroyItemInFullScene)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
