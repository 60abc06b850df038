#include "content/windows/window_animation.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace content {

namespace {

constexpr float OpenSeconds = 0.22f;
constexpr float CloseSeconds = 0.16f;
constexpr float OpenFrom = 0.86f;
constexpr float CloseTo = 0.92f;

// An ease out that passes its end a little and settles back on it.
float EaseOutBack(float t) {
    constexpr float Overshoot = 1.7f;
    const float u = t - 1.0f;
    return 1.0f + (Overshoot + 1.0f) * u * u * u + Overshoot * u * u;
}

// The fade, on the root's canvas group, as the state plays; the clip moves the transform only.
class Fade final : public engine::StateMachineBehaviour {
public:
    explicit Fade(bool in) : in(in) {}

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) override {
        if (auto* group = animator.GetGameObject().GetComponent<engine::CanvasGroup>()) {
            const float t = std::clamp(stateInfo.NormalizedTime, 0.0f, 1.0f);
            group->SetAlpha(in ? std::min(t * 1.5f, 1.0f) : 1.0f - t);
        }
    }

private:
    bool in;
};

engine::AnimatorStateDefinition ScaleState(const std::string& name, float seconds, bool in,
                                           std::function<float(float)> scale) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->Name = name;
    clip->Length = seconds;
    engine::AnimationTrack track;
    track.Property = engine::TrackProperty::LocalScale;
    track.Curve = [scale = std::move(scale)](float t) { return engine::Vector3(scale(t), scale(t), 1.0f); };
    clip->Tracks.push_back(std::move(track));
    engine::AnimatorStateDefinition state;
    state.Name = name;
    state.Clip = std::move(clip);
    state.Behaviours.push_back([in] { return std::make_unique<Fade>(in); });
    return state;
}

// From any state, itself too, so that an open window asked to open plays its opening again.
engine::AnimatorTransitionDefinition OnTrigger(const char* trigger) {
    engine::AnimatorTransitionDefinition transition;
    transition.Destination = trigger;
    transition.Conditions.push_back({trigger, engine::ConditionMode::IsTrue, 0.0f});
    transition.CanTransitionToSelf = true;
    return transition;
}

std::shared_ptr<const engine::AnimatorController> MakeWindowAnimation() {
    engine::AnimatorStateDefinition idle;
    idle.Name = "Idle";
    engine::AnimatorLayerDefinition layer;
    layer.Name = "Base";
    layer.DefaultState = idle.Name;
    layer.States.push_back(std::move(idle));
    layer.States.push_back(ScaleState(WindowOpenTrigger, OpenSeconds, true,
                                      [](float t) { return OpenFrom + (1.0f - OpenFrom) * EaseOutBack(t); }));
    layer.States.push_back(
        ScaleState(WindowCloseTrigger, CloseSeconds, false, [](float t) { return 1.0f - (1.0f - CloseTo) * t; }));
    layer.AnyStateTransitions.push_back(OnTrigger(WindowOpenTrigger));
    layer.AnyStateTransitions.push_back(OnTrigger(WindowCloseTrigger));

    engine::AnimatorControllerDefinition definition;
    definition.Name = "Window";
    definition.Parameters.push_back({WindowOpenTrigger, engine::AnimatorParameterType::Trigger, 0.0f});
    definition.Parameters.push_back({WindowCloseTrigger, engine::AnimatorParameterType::Trigger, 0.0f});
    definition.Layers.push_back(std::move(layer));
    return engine::AnimatorController::Create(definition);
}

} // namespace

std::shared_ptr<const engine::AnimatorController> WindowAnimation() {
    // Holds no scene object, so one made for the first window serves every later scene too.
    static const std::shared_ptr<const engine::AnimatorController> shared = MakeWindowAnimation();
    return shared;
}

} // namespace content
