#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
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
    void Step(double deltaSeconds);

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // An engine service (physics world, navigation, tweens ...) made on first use and kept for the
    // life of the runtime. A service is constructed from the runtime, so it can add its phase hooks,
    // and outlives every scene object, so components can unregister from it when destroyed.
    template <typename T>
    [[nodiscard]] T& Service() {
        const std::type_index key(typeid(T));
        for (auto& [type, service] : services) {
            if (type == key) {
                return *static_cast<T*>(service.get());
            }
        }
        auto created = std::make_unique<T>(*this);
        T& result = *created;
        services.emplace_back(key, std::unique_ptr<void, void (*)(void*)>(created.release(), [](void* p) {
                                  delete static_cast<T*>(p);
                              }));
        return result;
    }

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
    std::vector<std::pair<std::type_index, std::unique_ptr<void, void (*)(void*)>>> services;
};

} // namespace engine
