/*
 * Builds the animation of a floating info and the object that plays it. The controller rests in an
 * idle state until its trigger is set, then plays one clip that moves and scales the body, while a
 * state behaviour fades the canvas group. MakeFloatingInfo sets up the matching object: the names
 * of the trigger and of the body must be the same on both sides, so both use the shared constants.
 */
#include "content/floating_info_animation.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/animated_info.h"

namespace content {

namespace {

constexpr const char* FloatTrigger = "Float";
// Shares of the animation: the pop to full size at its start, the fade over its end.
constexpr float PopShare = 0.15f;
constexpr float FadeStart = 0.6f;

// Fast at first, slow at the end: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

// Fades the info's canvas group as the state plays; the clip itself moves transforms only.
class FadeAtTheEnd final : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) override {
        if (auto* group = animator.GetGameObject().GetComponent<engine::CanvasGroup>()) {
            // Time can run past 1 while the state stays on, which would make the alpha negative
            // without the clamp.
            const float t = std::clamp(stateInfo.NormalizedTime, 0.0f, 1.0f);
            // Full until 0.6, then straight down to 0 at 1; at 0.8 it is 1 - 0.2 / 0.4 = 0.5.
            group->SetAlpha(t < FadeStart ? 1.0f : 1.0f - (t - FadeStart) / (1.0f - FadeStart));
        }
    }
};

} // namespace

std::shared_ptr<const engine::AnimatorController> FloatingInfoAnimation(const FloatingInfoMotion& motion) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->Name = FloatTrigger;
    clip->Length = motion.seconds;
    engine::AnimationTrack rise;
    rise.Path = FloatingInfoBody;
    rise.Property = engine::TrackProperty::LocalPosition;
    // The height is copied into the curve, which outlives `motion`. With a rise of 100 the body is
    // at 75 halfway through.
    rise.Curve = [height = motion.rise](float t) { return engine::Vector3(0.0f, height * EaseOut(t), 0.0f); };
    engine::AnimationTrack pop;
    pop.Path = FloatingInfoBody;
    pop.Property = engine::TrackProperty::LocalScale;
    // From 60 % through a small overshoot to full size.
    pop.Curve = [](float t) {
        // Progress within the pop, held at 1 afterwards so the size stays put. The scale goes from
        // 0.6 to 1.1 at p = 0.7, then back to 1.0 at p = 1; both pieces give 1.1 where they meet.
        const float p = std::min(t / PopShare, 1.0f);
        return engine::Vector3(p < 0.7f ? 0.6f + 0.5f * p / 0.7f : 1.1f - 0.1f * (p - 0.7f) / 0.3f);
    };
    clip->Tracks = {std::move(rise), std::move(pop)};

    engine::AnimatorStateDefinition idle;
    idle.Name = "Idle";
    engine::AnimatorStateDefinition floating;
    floating.Name = FloatTrigger;
    floating.Clip = std::move(clip);
    floating.Behaviours.push_back([] { return std::make_unique<FadeAtTheEnd>(); });
    engine::AnimatorTransitionDefinition start;
    start.Destination = FloatTrigger;
    start.Conditions.push_back({FloatTrigger, engine::ConditionMode::IsTrue, 0.0f});
    // The only transition: nothing leads back to idle, so the info plays once.
    idle.Transitions.push_back(std::move(start));

    engine::AnimatorLayerDefinition layer;
    layer.Name = "Base";
    layer.DefaultState = "Idle";
    layer.States = {std::move(idle), std::move(floating)};
    engine::AnimatorControllerDefinition definition;
    definition.Name = "Floating Info";
    definition.Parameters.push_back({FloatTrigger, engine::AnimatorParameterType::Trigger, 0.0f});
    definition.Layers.push_back(std::move(layer));
    return engine::AnimatorController::Create(definition);
}

engine::GameObject& MakeFloatingInfo(engine::GameObject& root, const std::string& infoName,
                                     std::shared_ptr<const engine::AnimatorController> animation) {
    // Must be on the same object as the Animator, since FadeAtTheEnd looks for the group there.
    root.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    root.AddComponent<engine::Animator>(std::move(animation));
    auto& info = root.AddComponent<Quillon::UI::AnimatedInfo>();
    info.SetInfoName(infoName);
    info.SetAnimationTriggerName(FloatTrigger);
    engine::GameObject& body = root.GetScene().CreateGameObject(FloatingInfoBody, &root.GetTransform());
    auto& rect = body.AddComponent<engine::RectTransform>();
    // Stretched to the root's full size. The clip overwrites the body's local position, so an info
    // is placed by moving its root.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return body;
}

} // namespace content
