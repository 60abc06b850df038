// Cost of the tween service with 1,000 tweens running every frame, and whether a frame allocates once
// the pool has grown: endless tweens of every kind, and short tweens that end and are replaced from
// their own completion callbacks (about 70 a frame).

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "support/warm_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr int TweenCount = 1'000;
constexpr float Frame = 1.0f / 60.0f;
constexpr int WarmUpFrames = 120;

std::vector<engine::Transform*> MakeObjects(engine::Runtime& runtime) {
    engine::Scene& scene = runtime.Scenes().CreateScene("Bench");
    std::vector<engine::Transform*> objects;
    objects.reserve(TweenCount);
    for (int i = 0; i < TweenCount; ++i) {
        objects.push_back(&scene.CreateGameObject("Object").GetTransform());
    }
    return objects;
}

void ReportFrames(benchmark::State& state, engine::Runtime& runtime) {
    bench_support::ReportWarmFrames(state, runtime, WarmUpFrames, Frame);
    state.counters["tweens"] = static_cast<double>(engine::TweenManager::Get().ActiveCount());
}

// The same frame with the objects but no tweens, to tell the tweens' share from the rest of the frame.
void BM_FrameWithoutTweens(benchmark::State& state) {
    engine::Runtime runtime;
    const std::vector<engine::Transform*> objects = MakeObjects(runtime);
    ReportFrames(state, runtime);
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

void BM_EndlessTweensOfEveryKind(benchmark::State& state) {
    engine::Runtime runtime;
    engine::TweenManager& tweens = engine::TweenManager::Get();
    const std::vector<engine::Transform*> objects = MakeObjects(runtime);
    for (int i = 0; i < TweenCount; ++i) {
        engine::Transform& object = *objects[static_cast<std::size_t>(i)];
        const float duration = 0.5f + 0.001f * static_cast<float>(i);
        switch (i % 5) {
        case 0:
            tweens.Move(object, {1.0f, 2.0f, 3.0f}, duration).SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case 1:
            tweens.Scale(object, 1.15f, duration).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case 2:
            tweens.ShakeRotation(object, duration, {0.0f, 0.0f, 20.0f}).SetLoops(-1);
            break;
        case 3:
            tweens.Jump(object, {2.0f, 0.0f, 0.0f}, 1.0f, 1, duration).SetLoops(-1, engine::LoopType::Yoyo);
            break;
        default: {
            engine::Sequence sequence = tweens.CreateSequence();
            sequence.Append(tweens.MoveY(object, 3.0f, duration).SetEase(engine::Ease::OutQuad))
                .Append(tweens.MoveY(object, 0.0f, duration).SetEase(engine::Ease::InQuad))
                .AppendCallback([] {})
                .SetLoops(-1);
            break;
        }
        }
    }
    ReportFrames(state, runtime);
}
BENCHMARK(BM_EndlessTweensOfEveryKind)->Unit(benchmark::kMicrosecond);

// Starts a short scale tween that, once done, starts the next one on the same object.
void Pulse(engine::TweenManager& tweens, engine::Transform& object) {
    tweens.Scale(object, object.LocalScale().x > 1.0f ? 1.0f : 1.2f, 0.25f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([&tweens, &object] { Pulse(tweens, object); });
}

void BM_ShortTweensReplacedOnCompletion(benchmark::State& state) {
    engine::Runtime runtime;
    engine::TweenManager& tweens = engine::TweenManager::Get();
    const std::vector<engine::Transform*> objects = MakeObjects(runtime);
    for (int i = 0; i < TweenCount; ++i) {
        engine::Transform& object = *objects[static_cast<std::size_t>(i)];
        // Spread the start over a quarter second, so that some tweens end in every frame.
        tweens.Move(object, object.Position(), 0.25f * static_cast<float>(i) / TweenCount)
            .OnComplete([&tweens, &object] { Pulse(tweens, object); });
    }
    ReportFrames(state, runtime);
}
BENCHMARK(BM_ShortTweensReplacedOnCompletion)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
