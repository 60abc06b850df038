#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Animator;
class Runtime;

// The engine service that advances every enabled animator once per frame, in the animators phase, in
// the order they were enabled.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Runtime& runtime);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // The service of the current runtime.
    [[nodiscard]] static AnimatorSystem& Get();

    // Animators register themselves when enabled and leave when disabled.
    void Register(Animator& animator);
    void Unregister(const Animator& animator);

private:
    void Update();

    Runtime& runtime;
    int hookId = 0;
    std::vector<Ref<Animator>> animators;
    // Leaving during an update only empties an entry; the list is compacted afterwards.
    bool updating = false;
    bool hasHoles = false;
};

} // namespace engine
