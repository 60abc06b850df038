#include "engine/core/runtime.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/time.h"

namespace engine {

namespace {
Runtime* current = nullptr;
} // namespace

Runtime::Runtime() {
    if (current != nullptr) {
        std::fputs("engine: a second Runtime was created while one exists\n", stderr);
        std::abort();
    }
    current = this;
    Time::Reset();
    Input::Reset();
    Application::Reset();
}

Runtime::~Runtime() {
    scenes.UnloadAll();
    routines.Clear();
    // Newest first, since a service may use one made before it.
    while (!services.empty()) {
        services.pop_back();
    }
    hooks.clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (current == nullptr) {
        std::fputs("engine: no Runtime exists\n", stderr);
        std::abort();
    }
    return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Step(double deltaSeconds) {
    Time::Advance(deltaSeconds);
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Physics);
    scenes.RunStartsAndUpdates();
    routines.ResumeDue();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    scenes.RunLateUpdates();
    RunPhase(FramePhase::Render);
    routines.ResumeEndOfFrame();
    scenes.ProcessDestructions();
    // Presses reported between frames (or while the input phase pumps events) belong to the frame
    // that follows them, so the edges are cleared only once this frame is done with them.
    Input::EndFrame();
}

int Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    const int id = nextHookId++;
    hooks.push_back(Hook{id, phase, std::move(hook)});
    return id;
}

void Runtime::RemovePhaseHook(int id) {
    std::erase_if(hooks, [id](const Hook& hook) { return hook.id == id; });
}

void Runtime::RunPhase(FramePhase phase) {
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].phase == phase) {
            hooks[i].run();
        }
    }
}

} // namespace engine
