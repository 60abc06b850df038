#include "content/mission_hud.h"

#include <string>

#include <memory>
#include <utility>

#include "content/hud_elements.h"
#include "content/mission_guidance.h"
#include "content/mission_panels.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace content {

namespace {

// As the HUD's: the band a phone's status bar and notch take at the top, in reference units.
constexpr float SafeAreaTop = 72.0f;
// The mission panel shares the joystick's order (0), made after it so it lies over it; under the
// HUD's (1), whose island banner then shows over the mission panel for its moment, and under the
// windows' (2). A completed mission's panel and the hand pointing at it come over everything, a
// window that stayed open included, so that going on is always in reach.
constexpr int PanelOrder = 0;
constexpr int CompletedOrder = 3;

engine::GameObject& BuildMissionCanvas(engine::Scene& scene, const std::string& name, int order) {
    engine::GameObject& overlay = scene.CreateGameObject(name);
    overlay.AddComponent<engine::RectTransform>();
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(order);
    // As the HUD's: the portrait layout stays whole in a landscape window.
    engine::CanvasScaler scaler;
    scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
    canvas.SetScaler(scaler);
    return overlay;
}

engine::Ref<engine::AudioSource> AddSound(engine::GameObject& object, std::shared_ptr<const engine::AudioClip> clip) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(std::move(clip));
    return source.SelfRef<engine::AudioSource>();
}

} // namespace

game::MissionController* BuildMissionHud(engine::Scene& scene, game::MissionList& missions,
                                         game::GameController& services) {
    if (missions.Missions.empty()) {
        return nullptr;
    }
    engine::GameObject& canvas = BuildMissionCanvas(scene, "Mission Canvas", PanelOrder);
    engine::GameObject& safeArea =
        AddElement(canvas, "Mission Safe Area", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -SafeAreaTop}, {0.5f, 0.0f}})
            .GetGameObject();
    // Its own group, as the panel's group is the panel animation's to fade.
    engine::GameObject& missionGroup = AddElement(safeArea, "Mission Panel Group", FillParent).GetGameObject();
    services.missionPanelCanvasGroup = missionGroup.AddComponent<engine::CanvasGroup>().SelfRef<engine::CanvasGroup>();
    game::MissionDisplay& display = BuildMissionPanel(missionGroup);
    Quillon::UI::UIPanel& endGame = BuildEndGamePanel(safeArea);
    engine::GameObject& completedCanvas = BuildMissionCanvas(scene, "Mission Completed Canvas", CompletedOrder);
    game::MissionCompletedDisplay& completed = BuildMissionCompletedPanel(completedCanvas);
    BuildTutorialHand(completedCanvas);
    BuildMissionArrow(scene);

    engine::GameObject& object = scene.CreateGameObject("Missions");
    auto& controller = object.AddComponent<game::MissionController>();
    controller.missionDisplay = display.SelfRef<game::MissionDisplay>();
    controller.missionCompletedDisplay = completed.SelfRef<game::MissionCompletedDisplay>();
    controller.missionList = &missions;
    controller.completedSound = AddSound(object, engine::ClipSynth::Chime());
    controller.getRewardSound = AddSound(object, engine::ClipSynth::Pop());
    controller.endGamePanel = endGame.SelfRef<Quillon::UI::UIPanel>();
    return &controller;
}

} // namespace content
