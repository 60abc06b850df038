#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"

namespace engine {

// Engine services that take part in the frame at fixed points.
enum class FramePhase { Input, Physics, Tweens, Animators, Render };

// The running engine: scenes, routines and the frame loop. One exists at a time (the game's, or a
// test's); constructing it resets the clocks, input and lifecycle state.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static bool Exists();

    [[nodiscard]] SceneManager& Scenes() { return scenes; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines; }

    // One frame that lasted `deltaSeconds` of unscaled time: input; physics; Update; routines; tweens;
    // animators; LateUpdate; rendering; end-of-frame routines; deferred destruction.
    void Step(float deltaSeconds);

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

private:
    void RunPhase(FramePhase phase);

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };

    SceneManager scenes;
    RoutineScheduler routines;
    std::vector<Hook> hooks;
    int nextHookId = 1;
};

} // namespace engine
