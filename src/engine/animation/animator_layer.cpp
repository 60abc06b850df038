/*
 * Plays one layer of a controller, with a playhead for the current state and a second one while a
 * transition blends to the next. Step is the frame: it enters the first state if needed, moves the
 * playheads, fires the clip events they passed, ends a transition or looks for a new one, and
 * lastly updates the behaviours. Choose is asked only when no transition is running, so a blend is
 * not interrupted. The `fresh` flag marks a playhead that has not moved since its state was taken,
 * so that an event or exit point exactly at its start still counts.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_event_info.h"
#include "engine/animation/animator.h"

namespace engine {

namespace {
// Summed frame times fall a little short of whole passes and durations by rounding. A playhead this
// close below the end of a pass is put on it, and a transition this close to its end has ended, so
// that what lasts a whole number of frames ends on its last frame.
constexpr float ReachTolerance = 1e-5f;
} // namespace

// Keeps a pointer into the controller, which must outlive the layer. Behaviours are made here, one
// set per layer, and a factory that returns null is skipped.
AnimatorLayer::AnimatorLayer(const AnimatorController::Layer& definition, int index)
    : definition(&definition), index(index) {
    current.state = definition.defaultState;
    behaviours.resize(definition.states.size());
    for (std::size_t state = 0; state < definition.states.size(); ++state) {
        for (const StateBehaviourFactory& make : definition.states[state].behaviours) {
            if (auto behaviour = make()) {
                behaviours[state].push_back(std::move(behaviour));
            }
        }
    }
}

// `behaviours` is left alone, so the same instances are entered again on the next Step, without an
// exit call for the state that was playing.
void AnimatorLayer::Restart() {
    current = Playhead{definition->defaultState};
    next = Playhead{};
    inTransition = false;
    entered = false;
    transitionElapsed = 0.0f;
    transitionDuration = 0.0f;
}

void AnimatorLayer::Step(Animator& animator, AnimatorParameters& parameters, float deltaSeconds) {
    if (!entered) {
        entered = true;
        Call(Hook::Enter, animator, parameters, current);
    }
    const float previous = Advance(current, parameters, deltaSeconds);
    float previousNext = 0.0f;
    if (inTransition) {
        previousNext = Advance(next, parameters, deltaSeconds);
        transitionElapsed += deltaSeconds;
    }
    // Events come before the search for a transition, so a parameter set by a listener can open
    // one in this same frame.
    FireEvents(animator, parameters, current, previous);
    if (inTransition) {
        FireEvents(animator, parameters, next, previousNext);
    }
    // Saved because Choose still needs it after the flags are cleared. Clearing has to come before
    // Take, which marks its destination fresh for the next Step.
    const bool currentWasFresh = current.fresh;
    current.fresh = false;
    next.fresh = false;

    if (inTransition) {
        if (transitionElapsed >= transitionDuration - ReachTolerance) {
            Call(Hook::Exit, animator, parameters, current);
            current = next;
            inTransition = false;
        }
    } else if (const AnimatorController::Transition* transition = Choose(parameters, previous, currentWasFresh)) {
        Take(animator, parameters, *transition);
    }

    // Runs after any switch, so a state taken at once is updated in the frame it is entered, with
    // its playhead still at the offset.
    Call(Hook::Update, animator, parameters, current);
    if (inTransition) {
        Call(Hook::Update, animator, parameters, next);
    }
}

float AnimatorLayer::TransitionWeight() const {
    if (!inTransition) {
        return 0.0f;
    }
    // Take sets `inTransition` only for a duration above zero, so the divisor is not zero. 0.1 of
    // 0.4 seconds gives 0.25.
    return std::clamp(transitionElapsed / transitionDuration, 0.0f, 1.0f);
}

AnimatorStateInfo AnimatorLayer::Info(const Playhead& playhead, const AnimatorParameters& parameters) const {
    AnimatorStateInfo info;
    if (playhead.state < 0) {
        return info;
    }
    const AnimatorController::State& state = definition->states[static_cast<std::size_t>(playhead.state)];
    info.NameHash = state.nameHash;
    info.NormalizedTime = playhead.normalizedTime;
    info.Length = state.Length();
    info.Speed = state.speed;
    info.SpeedMultiplier = state.speedParameter >= 0 ? parameters.FloatAt(state.speedParameter) : 1.0f;
    info.Loop = state.Loops();
    return info;
}

float AnimatorLayer::SpeedOf(int state, const AnimatorParameters& parameters) const {
    const AnimatorController::State& definitionOf = definition->states[static_cast<std::size_t>(state)];
    const float multiplier = definitionOf.speedParameter >= 0 ? parameters.FloatAt(definitionOf.speedParameter) : 1.0f;
    return definitionOf.speed * multiplier;
}

float AnimatorLayer::Advance(Playhead& playhead, const AnimatorParameters& parameters, float deltaSeconds) const {
    const float previous = playhead.normalizedTime;
    const float length = definition->states[static_cast<std::size_t>(playhead.state)].Length();
    // Normalised time counts passes and is not wrapped here: 0.5 seconds at speed 1 in a clip of 2
    // seconds adds 0.25, and 2.25 means a quarter into the third pass.
    playhead.normalizedTime += deltaSeconds * SpeedOf(playhead.state, parameters) / length;
    const float pass = std::round(playhead.normalizedTime);
    // Only a shortfall is corrected: 0.999995 becomes 1, while 1.000005 stays, having already
    // reached the end.
    if (playhead.normalizedTime < pass && pass - playhead.normalizedTime < ReachTolerance) {
        playhead.normalizedTime = pass;
    }
    return previous;
}

void AnimatorLayer::FireEvents(Animator& animator, const AnimatorParameters& parameters, const Playhead& playhead,
                               float previous) {
    const bool fresh = playhead.fresh;
    const AnimationClip* clip = definition->states[static_cast<std::size_t>(playhead.state)].clip.get();
    if (clip == nullptr || !animator.OnAnimationEvent.HasListeners()) {
        return;
    }
    // The playhead is copied: a listener may make the layer move on, but the events of this frame were
    // passed by this playhead.
    const int state = playhead.state;
    const float now = playhead.normalizedTime;
    clip->ForEachEventPassed(previous, now, fresh, [&](const AnimationClipEvent& event) {
        AnimationEventInfo info;
        info.Name = event.Name;
        info.NormalizedTime = event.NormalizedTime;
        info.LayerIndex = index;
        info.StateInfo = Info(Playhead{state, now, false}, parameters);
        animator.OnAnimationEvent.Invoke(info);
    });
}

bool AnimatorLayer::ExitTimeReached(float exitTime, float previous, bool fresh) const {
    const float now = current.normalizedTime;
    if (exitTime >= 1.0f) {
        return now >= exitTime;
    }
    // The latest pass point at or before now; taken when this frame moved onto or past it.
    const float point = exitTime + std::floor(now - exitTime);
    // With exit time 0.25, a move from 2.2 to 2.3 gives floor(2.05) = 2 and the point 2.25, which
    // was crossed. At 0.1 the floor is -1 and the point -0.75, so the first real one is still
    // ahead.
    if (point < exitTime) {
        return false;
    }
    // A point exactly at `previous` was already counted by the frame that ended there, except for
    // a fresh playhead, which no earlier frame has moved.
    return fresh ? point >= previous : point > previous;
}

const AnimatorController::Transition* AnimatorLayer::Choose(const AnimatorParameters& parameters, float previous,
                                                            bool fresh) const {
    const auto allowed = [&](const AnimatorController::Transition& transition) {
        return (!transition.hasExitTime || ExitTimeReached(transition.exitTime, previous, fresh)) &&
               parameters.HoldsAll(transition);
    };
    for (const AnimatorController::Transition& transition : definition->anyStateTransitions) {
        // Without the destination test, a condition that stays true would restart the playing
        // state again and again.
        if ((transition.destination != current.state || transition.canTransitionToSelf) && allowed(transition)) {
            return &transition;
        }
    }
    for (const AnimatorController::Transition& transition :
         definition->states[static_cast<std::size_t>(current.state)].transitions) {
        if (allowed(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

void AnimatorLayer::Take(Animator& animator, AnimatorParameters& parameters,
                         const AnimatorController::Transition& transition) {
    // Triggers are reset before the hooks run, so one set again by a behaviour on exit or enter
    // survives for a later transition.
    parameters.ConsumeTriggers(transition);
    const Playhead destination{transition.destination, transition.offset, true};
    if (transition.duration <= 0.0f) {
        // An immediate switch exits the old state before entering the new one. A blend enters the
        // new one now and exits the old one when Step ends the transition.
        Call(Hook::Exit, animator, parameters, current);
        current = destination;
        Call(Hook::Enter, animator, parameters, current);
        return;
    }
    next = destination;
    inTransition = true;
    transitionElapsed = 0.0f;
    transitionDuration = transition.duration;
    Call(Hook::Enter, animator, parameters, next);
}

void AnimatorLayer::Call(Hook hook, Animator& animator, const AnimatorParameters& parameters,
                         const Playhead& playhead) {
    const AnimatorStateInfo info = Info(playhead, parameters);
    for (const auto& behaviour : behaviours[static_cast<std::size_t>(playhead.state)]) {
        switch (hook) {
        case Hook::Enter:
            behaviour->OnStateEnter(animator, info, index);
            break;
        case Hook::Update:
            behaviour->OnStateUpdate(animator, info, index);
            break;
        case Hook::Exit:
            behaviour->OnStateExit(animator, info, index);
            break;
        }
    }
}

} // namespace engine
