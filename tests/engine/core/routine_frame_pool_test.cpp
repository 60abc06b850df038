/*
 * Checks that the memory of coroutine frames is handed back to a pool and used again. Routines are
 * started in bulk, then run out, stopped by handle or cut off by deactivating their object, and
 * the pool's count of idle blocks is compared before and after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_frame_pool.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class Ticker : public engine::Behaviour {
public:
    // The first tick happens inside StartRoutine and the others one per frame. The routine ends in
    // the resume after its last wait, so ITick(3) needs three steps to finish.
    engine::Routine ITick(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    // A frame above the largest pooled size comes from the heap and goes back to it.
    engine::Routine IBig() {
        // Read again after the wait, so the array has to live in the coroutine frame and makes it
        // large.
        volatile char scratch[4096] = {};
        co_await engine::NextFrame{};
        ticks += scratch[0] + 1;
    }
    int ticks = 0;
};

TEST(RoutineFramePool, EndedAndStoppedFramesAreReusedForLaterStarts) {
    engine::Runtime runtime;
    engine::GameObject& object = runtime.Scenes().CreateScene("Test").CreateGameObject("ticker");
    auto& ticker = object.AddComponent<Ticker>();

    std::vector<engine::RoutineHandle> handles;
    for (int i = 0; i < 200; ++i) {
        handles.push_back(ticker.StartRoutine(ticker.ITick(3)));
    }
    for (std::size_t i = 0; i < handles.size(); i += 2) {
        ticker.StopRoutine(handles[i]);
    }
    runtime.Step(Frame);
    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
    // All 200 ticked once on starting; the 100 that were not stopped ticked twice more, giving
    // 400.
    EXPECT_EQ(ticker.ticks, 200 + 100 * 2);
    const std::size_t idle = engine::RoutineFramePool::IdleBlockCount();
    // A lower bound, because the pool is not tied to this runtime and may already hold blocks from
    // earlier routines.
    EXPECT_GE(idle, 200u);

    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i) {
            ticker.StartRoutine(ticker.ITick(1));
        }
        EXPECT_EQ(engine::RoutineFramePool::IdleBlockCount(), idle - 200) << "no new block was needed";
        runtime.Step(Frame);
        EXPECT_EQ(engine::RoutineFramePool::IdleBlockCount(), idle);
    }

    ticker.StartRoutine(ticker.IBig());
    ticker.StartRoutine(ticker.ITick(5));
    object.SetActive(false);
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u) << "switching off ends them and frees their frames";
    // The small routine's block is back in the pool, and the big frame has not added one to it.
    EXPECT_EQ(engine::RoutineFramePool::IdleBlockCount(), idle);
}

} // namespace
