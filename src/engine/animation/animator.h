#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event_info.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/animator_pose.h"
#include "engine/animation/animator_state_info.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

// Plays an animator controller on its object: parameters drive transitions between states whose clips
// pose the object and its named children. Advanced in the animators phase while enabled and active;
// a disabled animator holds its state, parameters and pose, and carries on from there when enabled.
// The objects that clips animate are found on the first frame after a controller is set.
class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Starts over: default states, default parameter values, new state behaviours.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }
    // Starts the same controller over, default states and parameter values, keeping what was made for it
    // (layers, state behaviours, bound objects): a reused object replays its animation without allocating.
    void Rewind();

    // Multiplies the time of every layer and transition; 0 freezes the animation.
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    void SetFloat(std::string_view name, float value) { parameters.SetFloat(name, value); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return parameters.GetFloat(name); }
    void SetInt(std::string_view name, int value) { parameters.SetInt(name, value); }
    [[nodiscard]] int GetInt(std::string_view name) const { return parameters.GetInt(name); }
    void SetBool(std::string_view name, bool value) { parameters.SetBool(name, value); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return parameters.GetBool(name); }
    void SetTrigger(std::string_view name) { parameters.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { parameters.ResetTrigger(name); }

    [[nodiscard]] int LayerCount() const { return static_cast<int>(layers.size()); }
    // The state a layer plays (during a transition, the one it leaves). Empty for a layer that does not exist.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a layer's transition goes to; empty when it is not in a transition.
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;

    // Clip events, raised when a playhead passes them (see AnimationClip::ForEachEventPassed).
    Event<const AnimationEventInfo&> OnAnimationEvent;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    // One frame of `deltaSeconds` of game time.
    void Advance(float deltaSeconds);
    [[nodiscard]] const AnimatorLayer* Layer(int layer) const;

    std::shared_ptr<const AnimatorController> controller;
    AnimatorParameters parameters;
    std::vector<AnimatorLayer> layers;
    AnimatorPose pose;
    float speed = 1.0f;
    bool bound = false;
    // Set while the layers step, when behaviours and event listeners run.
    bool advancing = false;
};

} // namespace engine
