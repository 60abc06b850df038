#pragma once

// Animator controllers and panels for the tests of animated UI elements.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/animated_info.h"
#include "framework/ui/ui_panel.h"

namespace test_support {

constexpr float Frame = 1.0f / 60.0f;

struct TriggeredState {
    // Also the name of the trigger that starts it.
    std::string name;
    // One pass of its clip, which does not loop but holds its end.
    float seconds = 0.25f;
};

// A controller that rests in "Idle" and goes at once, from any state (itself too), to each state of
// the list when the trigger of that state's name is set.
inline std::shared_ptr<const engine::AnimatorController> TriggerController(const std::vector<TriggeredState>& states) {
    engine::AnimatorControllerDefinition definition;
    definition.Name = "Triggers";
    engine::AnimatorLayerDefinition layer;
    layer.Name = "Base";
    layer.DefaultState = "Idle";
    engine::AnimatorStateDefinition idle;
    idle.Name = "Idle";
    layer.States.push_back(idle);
    for (const TriggeredState& triggered : states) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->Name = triggered.name;
        clip->Length = triggered.seconds;
        engine::AnimatorStateDefinition state;
        state.Name = triggered.name;
        state.Clip = clip;
        layer.States.push_back(state);
        definition.Parameters.push_back({triggered.name, engine::AnimatorParameterType::Trigger, 0.0f});
        engine::AnimatorTransitionDefinition enter;
        enter.Destination = triggered.name;
        enter.Conditions.push_back({triggered.name, engine::ConditionMode::IsTrue, 0.0f});
        enter.CanTransitionToSelf = true;
        layer.AnyStateTransitions.push_back(enter);
    }
    definition.Layers.push_back(layer);
    auto controller = engine::AnimatorController::Create(definition);
    EXPECT_NE(controller, nullptr);
    return controller;
}

// An info that is showing: ended or capped infos go back to their pool, inactive.
[[nodiscard]] inline bool OnScreen(const engine::Ref<Quillon::UI::AnimatedInfo>& info) {
    return info && info->GetGameObject().ActiveInHierarchy();
}

[[nodiscard]] inline bool Plays(const engine::Animator& animator, const std::string& state) {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Opening and closing last a quarter of a second each (15 frames).
constexpr float PanelAnimationSeconds = 0.25f;

// Makes `object` a panel opened by the trigger "Open" and closed by "Close": an animator, a canvas
// group and the panel, which finds the other two when it is added.
inline Quillon::UI::UIPanel& AddPanel(engine::GameObject& object, bool enableEscapeClose = false) {
    object.AddComponent<engine::Animator>(
        TriggerController({{"Open", PanelAnimationSeconds}, {"Close", PanelAnimationSeconds}}));
    object.AddComponent<engine::CanvasGroup>();
    auto& panel = object.AddComponent<Quillon::UI::UIPanel>();
    panel.SetOpenAnimationName("Open");
    panel.SetCloseAnimationName("Close");
    panel.SetEnableEscapeClose(enableEscapeClose);
    return panel;
}

// Waits in a routine of its own for a routine that another object hands out, as a caller does.
class RoutineWaiter : public engine::Behaviour {
public:
    void Await(std::function<engine::Routine()> make) { StartRoutine(IAwait(std::move(make))); }

    bool done = false;

private:
    engine::Routine IAwait(std::function<engine::Routine()> make) {
        co_await make();
        done = true;
    }
};

// Steps frames until `done` holds, at most `limit` of them; returns the frames stepped, or -1.
inline int StepUntil(const std::function<bool()>& done, int limit = 600) {
    engine::Runtime& runtime = engine::Runtime::Current();
    for (int frames = 1; frames <= limit; ++frames) {
        runtime.Step(Frame);
        if (done()) {
            return frames;
        }
    }
    return -1;
}

} // namespace test_support
