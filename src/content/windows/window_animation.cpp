#include "content/windows/window_animation.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace content {

namespace {

constexpr float OpenSeconds = 0.24f;
constexpr float CloseSeconds = 0.16f;
// Never quite nothing, so that the window's space can always be turned back into the screen's.
constexpr float Smallest = 0.3f;

// An ease out that passes its end a little and settles back on it.
float EaseOutBack(float t) {
    constexpr float Overshoot = 1.7f;
    const float u = t - 1.0f;
    return 1.0f + (Overshoot + 1.0f) * u * u * u + Overshoot * u * u;
}

// The window shows whole from the first frame of either animation, without fading: its rounded
// backs are laid together from overlapping pieces, which a part opacity would show.
class ShowWhole final : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (auto* group = animator.GetGameObject().GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(1.0f);
        }
    }
};

engine::AnimatorStateDefinition ScaleState(const std::string& name, float seconds, std::function<float(float)> scale) {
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
    state.Behaviours.push_back([] { return std::make_unique<ShowWhole>(); });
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
    layer.States.push_back(ScaleState(WindowOpenTrigger, OpenSeconds,
                                      [](float t) { return Smallest + (1.0f - Smallest) * EaseOutBack(t); }));
    layer.States.push_back(
        ScaleState(WindowCloseTrigger, CloseSeconds, [](float t) { return 1.0f - (1.0f - Smallest) * t * t; }));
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
