/*
 * Builds the loading screen as a template: a canvas with one panel that holds the background,
 * title and progress bar. The panel's open and close names are triggers of an animator controller
 * made here. Each trigger leads to a state of the same name, whose behaviour writes the fade into
 * the panel's canvas group. The scene loader sits on the same panel, and the progress bar listens
 * to both of them.
 */
#include "content/loader_scene_screen.h"

#include <algorithm>
#include <utility>

#include "content/hud_elements.h"
#include "content/loader_scene_progress_bar.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/scene_loader.h"
#include "framework/ui/scene_loader_canvas.h"
#include "framework/ui/ui_panel.h"

namespace content {

namespace {

constexpr float FadeSeconds = 0.3f;
// Over the HUD's canvas and every window's.
constexpr int ScreenSortingOrder = 100;
// In canvas units of the 1080 × 1920 reference screen.
constexpr int TitleFontSize = 150;
constexpr int CaptionFontSize = 56;
constexpr float BarWidth = 640.0f;
constexpr float BarHeight = 64.0f;
// Gap between the bar's back and its fill on each side.
constexpr float BarInset = 10.0f;

constexpr engine::Color BarBack{0.04f, 0.2f, 0.32f, 1.0f};
constexpr engine::Color Caption{0.85f, 0.93f, 0.97f, 1.0f};

// Sets the canvas group's alpha from the state's normalised time: rising while opening, falling while
// closing. The clips themselves move nothing.
class FadeCanvasGroup final : public engine::StateMachineBehaviour {
public:
    // One class serves both directions; the flag picks whether alpha follows the time or its
    // complement.
    explicit FadeCanvasGroup(bool fadeIn) : fadeIn(fadeIn) {}

    // Looks for the canvas group on the animator's own object and does nothing if there is none.
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) override {
        if (auto* group = animator.GetGameObject().GetComponent<engine::CanvasGroup>()) {
            // Clamped so that alpha holds at its end value if the time runs past the clip's
            // length. A quarter of the way through, opening gives 0.25 and closing 0.75.
            const float t = std::clamp(stateInfo.NormalizedTime, 0.0f, 1.0f);
            group->SetAlpha(fadeIn ? t : 1.0f - t);
        }
    }

private:
    bool fadeIn;
};

// The state takes the trigger's name because OnTrigger names its destination by that same string.
engine::AnimatorStateDefinition FadeState(const char* trigger, float seconds, bool fadeIn) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->Name = trigger;
    // The length is all the clip gives: it sets how many seconds the normalised time takes to go
    // from 0 to 1.
    clip->Length = seconds;
    engine::AnimatorStateDefinition state;
    state.Name = trigger;
    state.Clip = std::move(clip);
    // A factory rather than an object, so each call makes a behaviour of its own.
    state.Behaviours.push_back([fadeIn] { return std::make_unique<FadeCanvasGroup>(fadeIn); });
    return state;
}

engine::AnimatorTransitionDefinition OnTrigger(const char* trigger) {
    engine::AnimatorTransitionDefinition transition;
    transition.Destination = trigger;
    transition.Conditions.push_back({trigger, engine::ConditionMode::IsTrue, 0.0f});
    // Lets the trigger start the fade afresh even when its state is already the current one.
    transition.CanTransitionToSelf = true;
    return transition;
}

// The screen's content: the name in the upper middle, the bar with its caption below the middle.
LoaderSceneProgressBar& BuildScreen(engine::GameObject& screen) {
    // As a raycast target over the full screen, it takes the touches that land on the loading
    // screen.
    AddPicture(screen, "Background", FillParent, "", Palette::DeepWater).SetRaycastTarget(true);
    AddLabel(screen, "Title", {{0.5f, 0.6f}, {0.5f, 0.6f}, {1000.0f, 220.0f}},
             {TitleFontSize, engine::Color::White(), engine::TextAnchor::MiddleCenter})
        .SetText(LoadingScreenTitle);

    engine::GameObject& bar = AddElement(screen, "Progress Bar", {{0.5f, 0.4f}, {0.5f, 0.4f}, {BarWidth, BarHeight}})
                                  .GetGameObject();
    AddPicture(bar, "Back", FillParent, "wide pill", BarBack);
    // Stretched to the bar's size and then cut by the inset on both sides, the fill is 620 by 44
    // inside a bar of 640 by 64.
    engine::Image& fill = AddPicture(bar, "Fill", {{0.0f, 0.0f}, {1.0f, 1.0f}, {-2.0f * BarInset, -2.0f * BarInset}},
                                     "wide pill", Palette::Sand);
    // Filled from the left, the image is uncovered by its fill amount, which the progress bar
    // component changes, and its rectangle keeps its size.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    // Anchored to the bar's bottom edge with the pivot at its own top, the caption begins 24 units
    // below the bar.
    AddLabel(bar, "Caption", {{0.5f, 0.0f}, {0.5f, 0.0f}, {BarWidth, 90.0f}, {0.5f, 1.0f}, {0.0f, -24.0f}},
             {CaptionFontSize, Caption, engine::TextAnchor::MiddleCenter})
        .SetText("Loading");

    auto& progressBar = screen.AddComponent<LoaderSceneProgressBar>();
    // Only the fill is known here; the caller sets the loader and panel refs.
    progressBar.fill = fill.SelfRef<engine::Image>();
    return progressBar;
}

} // namespace

// The controller has one layer with three states, and `seconds` is the length of both fades.
std::shared_ptr<const engine::AnimatorController> LoadingScreenFade(float seconds) {
    engine::AnimatorStateDefinition idle;
    idle.Name = "Idle";
    engine::AnimatorLayerDefinition layer;
    layer.Name = "Base";
    // The idle state has no clip and no behaviour, so alpha stays as it is until the first
    // trigger.
    layer.DefaultState = idle.Name;
    layer.States = {std::move(idle), FadeState(LoadingScreenOpenTrigger, seconds, true),
                    FadeState(LoadingScreenCloseTrigger, seconds, false)};
    // Leaving from any state lets a close cut into an opening that is still running, and the other
    // way round.
    layer.AnyStateTransitions = {OnTrigger(LoadingScreenOpenTrigger), OnTrigger(LoadingScreenCloseTrigger)};
    engine::AnimatorControllerDefinition definition;
    definition.Name = "Loading Screen";
    definition.Parameters = {{LoadingScreenOpenTrigger, engine::AnimatorParameterType::Trigger, 0.0f},
                             {LoadingScreenCloseTrigger, engine::AnimatorParameterType::Trigger, 0.0f}};
    definition.Layers.push_back(std::move(layer));
    return engine::AnimatorController::Create(definition);
}

engine::Template LoadingScreenTemplate() {
    // The controller is made once, with the template, and captured, so every screen built from it
    // shares the same one.
    return {"Scene Loader Canvas", [fade = LoadingScreenFade(FadeSeconds)](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                auto& canvas = root.AddComponent<engine::Canvas>();
                canvas.SetSortingOrder(ScreenSortingOrder);
                // The portrait layout stays whole in a landscape desktop window, as the HUD's does.
                engine::CanvasScaler scaler;
                scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
                canvas.SetScaler(scaler);
                auto& loaderCanvas = root.AddComponent<Quillon::UI::SceneLoaderCanvas>();

                engine::GameObject& screen = AddElement(root, "Loading Panel", FillParent).GetGameObject();
                screen.AddComponent<engine::Animator>(fade);
                // Must sit on the same object as the animator, where FadeCanvasGroup looks for it.
                screen.AddComponent<engine::CanvasGroup>();
                auto& panel = screen.AddComponent<Quillon::UI::UIPanel>();
                // These names must match the controller's triggers, or the panel would ask for a
                // fade that does not exist.
                panel.SetOpenAnimationName(LoadingScreenOpenTrigger);
                panel.SetCloseAnimationName(LoadingScreenCloseTrigger);
                auto& loader = screen.AddComponent<Quillon::UI::SceneLoader>();
                loaderCanvas.Loader = loader.SelfRef<Quillon::UI::SceneLoader>();

                LoaderSceneProgressBar& progressBar = BuildScreen(screen);
                // The progress bar subscribes to both in its Awake, so without these refs it would
                // stay empty.
                progressBar.loader = loader.SelfRef<Quillon::UI::SceneLoader>();
                progressBar.panel = panel.SelfRef<Quillon::UI::UIPanel>();
            }};
}

} // namespace content
