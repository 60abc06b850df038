/*
 * Holds a list of enabled animators and runs it once per frame from a hook on the runtime's
 * animators phase, passing the same frame time to all. Animators may join or leave while the list
 * is being walked, so entries are erased only when no walk is running.
 */
#include "engine/animation/animator_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : runtime(runtime) {
    hookId = runtime.AddPhaseHook(FramePhase::Animators, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() { runtime.RemovePhaseHook(hookId); }

AnimatorSystem& AnimatorSystem::Get() { return Runtime::Current().Service<AnimatorSystem>(); }

void AnimatorSystem::Register(Animator& animator) { animators.push_back(animator.SelfRef<Animator>()); }

void AnimatorSystem::Unregister(const Animator& animator) {
    for (Ref<Animator>& entry : animators) {
        if (entry.Weak().lock().get() == &animator) {
            entry.Reset();
            hasHoles = true;
        }
    }
    // Erasing during an update would shift later entries: removing entry 0 while i is 0 moves
    // entry 1 into its place, and the loop would go on at 1 and skip it.
    if (!updating) {
        std::erase_if(animators, [](const Ref<Animator>& entry) { return entry.Weak().expired(); });
        hasHoles = false;
    }
}

void AnimatorSystem::Update() {
    updating = true;
    const float delta = Time::DeltaTime();
    // By index: animators enabled during the update are appended and advance this frame too.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        if (Animator* animator = animators[i].Get()) {
            animator->Advance(delta);
        }
    }
    updating = false;
    if (hasHoles) {
        std::erase_if(animators, [](const Ref<Animator>& entry) { return entry.Weak().expired(); });
        hasHoles = false;
    }
}

} // namespace engine
