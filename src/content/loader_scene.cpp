/*
 * Registers the scenes and the loading screen, then starts the run in the loader scene. The
 * passage decides whether that scene gets a camera and the start-up controller, or whether the
 * game scene is loaded directly after it.
 */
#include "content/loader_scene.h"

#include "content/game_scene.h"
#include "content/loader_scene_screen.h"
#include "content/palette.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "framework/notification/game_notification_manager.h"
#include "framework/ui/scene_loader_canvas.h"
#include "framework/ui/ui_panel.h"
#include "game/services/init_controller.h"

namespace content {

namespace {

void BuildLoaderScene(engine::Scene& scene, LoaderPassage passage) {
    scene.CreateGameObject("Notifications").AddComponent<Quillon::GameNotificationManager>();
    if (passage == LoaderPassage::AtOnce) {
        return;
    }
    // Behind the screen while it fades in, in the colour it fades to.
    scene.CreateGameObject("Loader Camera").AddComponent<engine::Camera>().SetClearColor(Palette::DeepWater);
    scene.CreateGameObject("Init").AddComponent<game::InitController>();
}

} // namespace

bool BeginGame(engine::SceneManager& scenes, DesignData& design, LoaderPassage passage) {
    // The template and both scenes are registered before the first load, since scenes are loaded
    // by name.
    engine::Resources::Register(Quillon::UI::SceneLoaderCanvas::TypeName, LoadingScreenTemplate());
    RegisterGameScenes(scenes, design);
    scenes.RegisterScene(LoaderSceneName, [passage](engine::Scene& scene) { BuildLoaderScene(scene, passage); });
    if (!scenes.LoadScene(LoaderSceneName)) {
        return false;
    }
    // Through the loading screen, this is true without a second load; at once, the result is that
    // of loading the game scene.
    return passage == LoaderPassage::ThroughLoadingScreen || scenes.LoadScene(GameSceneName);
}

} // namespace content
