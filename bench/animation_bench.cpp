// Cost of 100 animated characters per frame, and whether a frame allocates once they run: a
// three-state controller (idle, walk, run on a float, blending over 0.2 s), clips that move a child and
// turn another, foot-step events heard by a listener, and a state behaviour on the walk state.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace {

constexpr int AnimatorCount = 100;
constexpr float Frame = 1.0f / 60.0f;
// Four seconds at 60 frames a second, which takes every character once through all four paces, so
// each transition and its blend has come up before measuring starts.
constexpr int WarmUpFrames = 240;

// The track paths must match the names and nesting of the child objects made for each character in
// the benchmark.
std::shared_ptr<const engine::AnimationClip> Clip(const char* name, float length, float sway) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    clip->Loop = true;
    // Rises to sway at half the length and returns to its starting value at the end, so the loop
    // wraps without a jump.
    clip->Tracks.push_back({"Body", engine::TrackProperty::LocalPosition,
                            {{0.0f, {0.0f, 0.0f, 0.0f}}, {length * 0.5f, {0.0f, sway, 0.0f}}, {length, {0.0f, 0.0f, 0.0f}}},
                            {}});
    // This track has no keys and is computed instead: with sway 0.2, y runs from -4 at t = 0
    // through 0 at t = 0.5 to 4 at t = 1. The function outlives this call, so it holds sway by
    // value.
    clip->Tracks.push_back({"Body/Head", engine::TrackProperty::LocalRotation, {},
                            [sway](float t) { return engine::Vector3(0.0f, 40.0f * sway * (t - 0.5f), 0.0f); }});
    clip->Events = {{0.25f, "foot step left"}, {0.75f, "foot step right"}};
    return clip;
}

// Counts the frames its state plays, as a gameplay behaviour would watch the normalised time.
class Watcher : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        // Overwritten on every update, so it holds the latest time and no sum.
        passes = info.NormalizedTime;
    }
    float passes = 0.0f;
};

engine::AnimatorTransitionDefinition When(const char* destination, engine::ConditionMode mode, float threshold) {
    engine::AnimatorTransitionDefinition transition;
    transition.Destination = destination;
    transition.Conditions.push_back({"Speed", mode, threshold});
    transition.Duration = 0.2f;
    return transition;
}

// Walk lies between the other two states: nothing leads straight from idle to run or back. The
// limits 0.1 and 0.6 sort the paces used below into idle (0), walk (0.4) and run (0.9).
std::shared_ptr<const engine::AnimatorController> Controller() {
    engine::AnimatorControllerDefinition definition;
    definition.Name = "Character";
    definition.Parameters = {{"Speed", engine::AnimatorParameterType::Float}};
    engine::AnimatorStateDefinition idle{"Idle", Clip("Idle", 2.0f, 0.05f), 1.0f, "", {}, {}};
    idle.Transitions.push_back(When("Walk", engine::ConditionMode::Greater, 0.1f));
    engine::AnimatorStateDefinition walk{"Walk", Clip("Walk", 1.0f, 0.2f), 1.0f, "", {}, {}};
    walk.Transitions.push_back(When("Run", engine::ConditionMode::Greater, 0.6f));
    walk.Transitions.push_back(When("Idle", engine::ConditionMode::Less, 0.1f));
    walk.Behaviours.push_back([] { return std::make_unique<Watcher>(); });
    engine::AnimatorStateDefinition run{"Run", Clip("Run", 0.6f, 0.3f), 1.0f, "", {}, {}};
    run.Transitions.push_back(When("Walk", engine::ConditionMode::Less, 0.6f));
    // The braces copy the three states, so their transitions and behaviours have to be added
    // before this line.
    definition.Layers.push_back({"Base", "Idle", {idle, walk, run}, {}});
    return engine::AnimatorController::Create(definition);
}

void BM_HundredAnimatedCharacters(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Bench");
    const auto controller = Controller();
    std::vector<engine::Animator*> animators;
    int steps = 0;
    for (int i = 0; i < AnimatorCount; ++i) {
        engine::GameObject& character = scene.CreateGameObject("Character");
        engine::GameObject& body = scene.CreateGameObject("Body", &character.GetTransform());
        scene.CreateGameObject("Head", &body.GetTransform());
        auto& animator = character.AddComponent<engine::Animator>(controller);
        animator.OnAnimationEvent.AddListener([&steps](const engine::AnimationEventInfo&) { ++steps; });
        animators.push_back(&animator);
    }
    // Every character changes its pace every second, each at its own moment, so that transitions
    // start and end in most frames.
    int frame = 0;
    // The frame number carries on from warm-up into the measured loop, so the pace schedule has no
    // break between them.
    const auto step = [&] {
        for (int i = 0; i < AnimatorCount; ++i) {
            // With 100 characters and a period of 60 frames, one or two characters change pace in
            // any frame.
            if ((frame + i) % 60 == 0) {
                const float paces[] = {0.0f, 0.4f, 0.9f, 0.4f};
                // Character 10 gets 0.4 at frame 50 (60 / 60 = 1), 0.9 at frame 110, 0.4 at frame
                // 170 and 0 at frame 230, always moving to a neighbouring state.
                animators[static_cast<std::size_t>(i)]->SetFloat("Speed", paces[((frame + i) / 60) % 4]);
            }
        }
        runtime.Step(Frame);
        ++frame;
    };
    for (int i = 0; i < WarmUpFrames; ++i) {
        step();
    }
    // The result is dropped, to keep set-up and warm-up allocations out of the figure reported
    // below.
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        step();
    }
    state.counters["allocations/frame"] =
        static_cast<double>(bench_support::TakeAllocationCount()) / static_cast<double>(state.iterations());
    // A total over the whole run, warm-up included, so it grows with the number of iterations.
    state.counters["foot steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_HundredAnimatedCharacters)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
