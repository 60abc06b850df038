/*
 * Tests when routines start, resume and end in relation to the frames of a runtime. The host's
 * routines write to a journal before and after their waits, often with the frame number, so the
 * journal shows the exact moment of each resume. A routine runs up to its first wait inside
 * StartRoutine, and stepping the runtime carries it further. Stopping it, switching its object off
 * or destroying that object ends it early.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

class Host : public engine::Behaviour {
public:
    explicit Host(Journal& journal) : journal(&journal) {}

    engine::Routine IWaitSeconds(float seconds) {
        journal->push_back("begin");
        co_await engine::WaitForSeconds{seconds};
        journal->push_back("after " + std::to_string(engine::Time::FrameCount()));
    }
    engine::Routine IFrames() {
        journal->push_back("frame " + std::to_string(engine::Time::FrameCount()));
        co_await engine::NextFrame{};
        journal->push_back("frame " + std::to_string(engine::Time::FrameCount()));
        co_await engine::WaitForEndOfFrame{};
        journal->push_back("end of frame " + std::to_string(engine::Time::FrameCount()));
    }
    // The coroutine keeps the reference, not a copy of the flag, so the caller's variable must
    // outlive the wait.
    engine::Routine IUntil(const bool& flag) {
        co_await engine::WaitUntil{[&flag] { return flag; }};
        journal->push_back("flag seen " + std::to_string(engine::Time::FrameCount()));
    }
    engine::Routine IChild() {
        journal->push_back("child begin");
        co_await engine::NextFrame{};
        journal->push_back("child end");
    }
    engine::Routine IParent() {
        journal->push_back("parent begin");
        // The child runs to its first wait within this expression, so its first entry appears
        // before StartRoutine returns for the parent.
        co_await IChild();
        journal->push_back("parent end " + std::to_string(engine::Time::FrameCount()));
    }
    // Owns a text the predicate reads by reference, as routines with locals do.
    engine::Routine IUntilLocal(const int& ticks) {
        // Lives in the coroutine frame, so the predicate that refers to it must not be called once
        // that frame is gone, whether the routine ended or was stopped.
        const std::string label(64, 'x');
        co_await engine::WaitUntil{[&ticks, &label] { return ticks > 2 && !label.empty(); }};
        journal->push_back("local seen");
    }
    engine::Routine IForever() {
        while (true) {
            journal->push_back("tick");
            co_await engine::NextFrame{};
        }
    }

private:
    Journal* journal;
};

class RoutineScheduling : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    Journal journal;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& object = scene.CreateGameObject("host");
    Host& host = object.AddComponent<Host>(journal);
};

TEST_F(RoutineScheduling, RunsAtOnceToTheFirstWaitThenOnGameTime) {
    host.StartRoutine(host.IWaitSeconds(0.5f));
    EXPECT_EQ(journal, (Journal{"begin"}));
    // Half a second is 30 frames. The checks after 29 and 31 leave one frame of play for rounding.
    Run(29);
    EXPECT_EQ(journal.size(), 1u);
    Run(2);
    ASSERT_EQ(journal.size(), 2u);
}

// The clock stands at 356,400 s, where neighbouring float values are 1/32 s apart, wider than a
// 1/60 s frame. Time held in a float could not tell these frames apart, yet the wait must end
// exactly 30 frames after it began.
TEST_F(RoutineScheduling, WaitsLateInALongSessionEndOnTheirFrame) {
    constexpr std::int64_t NinetyNineHours = 99 * 60 * 60 * 60;
    for (std::int64_t frame = 0; frame < NinetyNineHours; ++frame) {
        // Moves just the clock; stepping the whole runtime for over 21 million frames is not
        // needed.
        engine::Time::Advance(Frame);
    }
    host.StartRoutine(host.IWaitSeconds(0.5f));
    Run(29);
    EXPECT_EQ(journal.size(), 1u);
    Run(1);
    EXPECT_EQ(journal, (Journal{"begin", "after " + std::to_string(NinetyNineHours + 30)}));
}

TEST_F(RoutineScheduling, GameTimeWaitsFollowTheTimeScale) {
    engine::Time::SetTimeScale(0.5f);
    host.StartRoutine(host.IWaitSeconds(0.5f));
    Run(40);
    EXPECT_EQ(journal.size(), 1u) << "40 frames at half speed are 0.33 s of game time";
    // 65 frames at half speed make 0.54 s of game time; the wait is over after 60.
    Run(25);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RoutineScheduling, NextFrameAndEndOfFrame) {
    runtime.Step(Frame);
    host.StartRoutine(host.IFrames());
    // One step covers both waits: the routine resumes in frame 2 and then again at the end of that
    // same frame.
    runtime.Step(Frame);
    EXPECT_EQ(journal, (Journal{"frame 1", "frame 2", "end of frame 2"}));
}

TEST_F(RoutineScheduling, WaitUntilPollsEachFrame) {
    bool flag = false;
    host.StartRoutine(host.IUntil(flag));
    Run(3);
    EXPECT_TRUE(journal.empty());
    flag = true;
    Run(1);
    EXPECT_EQ(journal, (Journal{"flag seen 4"}));
}

TEST_F(RoutineScheduling, PredicatesOverLocalsEndOrStopCleanly) {
    int ticks = 0;
    host.StartRoutine(host.IUntilLocal(ticks));
    const engine::RoutineHandle stopped = host.StartRoutine(host.IUntilLocal(ticks));
    Run(1);
    // Stopped in the middle of its wait, so its predicate and label go away together. The other
    // routine finishes normally, which accounts for the single entry.
    host.StopRoutine(stopped);
    ticks = 3;
    Run(1);
    EXPECT_EQ(journal, (Journal{"local seen"}));
}

TEST_F(RoutineScheduling, AwaitingAnotherRoutineResumesWhenItEnds) {
    host.StartRoutine(host.IParent());
    EXPECT_EQ(journal, (Journal{"parent begin", "child begin"}));
    Run(1);
    // The parent resumes in the same frame in which the child ends, with no extra frame between
    // them.
    EXPECT_EQ(journal, (Journal{"parent begin", "child begin", "child end", "parent end 1"}));
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineScheduling, StoppedByHandleBySwitchOffAndByDestruction) {
    const engine::RoutineHandle first = host.StartRoutine(host.IForever());
    Run(2);
    host.StopRoutine(first);
    EXPECT_FALSE(runtime.Routines().IsRunning(first));
    Run(2);
    // One tick on starting and one for each of the two frames before the stop.
    EXPECT_EQ(journal.size(), 3u);

    host.StartRoutine(host.IForever());
    object.SetActive(false);
    object.SetActive(true);
    // Switching the object back on does not revive the routine: its starting tick, the fourth
    // entry, stays the last.
    Run(2);
    EXPECT_EQ(journal.size(), 4u) << "switching the object off ends its routines";

    const engine::RoutineHandle last = host.StartRoutine(host.IForever());
    engine::Object::Destroy(object);
    Run(3);
    EXPECT_FALSE(runtime.Routines().IsRunning(last));
    // The start adds the fifth tick and the first of these frames a sixth, so a destroyed object's
    // routine still runs once before the destruction takes hold.
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(RoutineScheduling, SwitchedOffObjectsStartNothing) {
    object.SetActive(false);
    // Calling IForever creates the routine without running it. As the start is refused, not even
    // the code before its first wait runs, and the returned handle tests false.
    EXPECT_FALSE(host.StartRoutine(host.IForever()));
    EXPECT_TRUE(journal.empty());
}

} // namespace
