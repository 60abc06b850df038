#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/animator_state_info.h"

namespace engine {

class Animator;

// The state machine of one layer of one animator: which state plays, how far it has played, and the
// transition under way. Transitions are not interrupted: while one runs, no other is taken.
class AnimatorLayer {
public:
    struct Playhead {
        int state = -1;
        float normalizedTime = 0.0f;
        // Not yet advanced since the state began, so a time exactly at the start still counts as passed.
        bool fresh = true;
    };

    // Starts in the default state (entered on the first Step) with the state behaviours made afresh.
    AnimatorLayer(const AnimatorController::Layer& definition, int index);

    // One frame of `deltaSeconds` (the animator's speed already applied): advances the playheads, fires
    // the clip events passed, finishes or takes a transition and calls the state behaviours.
    void Step(Animator& animator, AnimatorParameters& parameters, float deltaSeconds);
    // Back to the default state, entered again on the next Step; the state behaviours are kept.
    void Restart();

    [[nodiscard]] const AnimatorController::Layer& Definition() const { return *definition; }
    [[nodiscard]] const Playhead& Current() const { return current; }
    [[nodiscard]] const Playhead& Next() const { return next; }
    [[nodiscard]] bool InTransition() const { return inTransition; }
    // How far the pose has blended toward the next state, 0 to 1.
    [[nodiscard]] float TransitionWeight() const;
    [[nodiscard]] AnimatorStateInfo Info(const Playhead& playhead, const AnimatorParameters& parameters) const;

private:
    enum class Hook { Enter, Update, Exit };

    [[nodiscard]] float SpeedOf(int state, const AnimatorParameters& parameters) const;
    // Moves the playhead on and returns where it was.
    float Advance(Playhead& playhead, const AnimatorParameters& parameters, float deltaSeconds) const;
    void FireEvents(Animator& animator, const AnimatorParameters& parameters, const Playhead& playhead,
                    float previous);
    // `fresh`: the current state began before this frame's advance, so its start counts as passed.
    [[nodiscard]] const AnimatorController::Transition* Choose(const AnimatorParameters& parameters, float previous,
                                                               bool fresh) const;
    [[nodiscard]] bool ExitTimeReached(float exitTime, float previous, bool fresh) const;
    void Take(Animator& animator, AnimatorParameters& parameters, const AnimatorController::Transition& transition);
    void Call(Hook hook, Animator& animator, const AnimatorParameters& parameters, const Playhead& playhead);

    const AnimatorController::Layer* definition;
    int index;
    Playhead current;
    Playhead next;
    bool inTransition = false;
    bool entered = false;
    float transitionElapsed = 0.0f;
    float transitionDuration = 0.0f;
    // Per state, this animator's own behaviour instances.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
};

} // namespace engine
