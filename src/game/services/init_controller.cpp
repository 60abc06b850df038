#include "game/services/init_controller.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "framework/ui/scene_loader.h"
#include "framework/ui/scene_loader_canvas.h"
#include "framework/ui/ui_panel.h"

namespace game {

void InitController::Awake() { engine::Object::DontDestroyOnLoad(GetGameObject()); }

void InitController::Start() { StartRoutine(IStart()); }

engine::Routine InitController::IStart() {
    // A missing loading-screen template has been logged by the canvas; there is nothing to show.
    const Quillon::UI::SceneLoaderCanvas* canvas = Quillon::UI::SceneLoaderCanvas::Instance();
    if (canvas == nullptr || !canvas->Loader) {
        co_return;
    }
    // Held weakly across the waits: the loading screen lives on its own object.
    const engine::Ref<Quillon::UI::SceneLoader> loader = canvas->Loader;
    loader->SetProgress(0.0f);
    if (Quillon::UI::UIPanel* panel = loader->Panel()) {
        co_await panel->OpenRoutine();
    }
    co_await engine::WaitForSeconds{1.0f};
    if (!loader) {
        co_return;
    }
    co_await loader->LoadRoutine(GameSceneName);
    if (loader && loader->Panel()) {
        co_await loader->Panel()->CloseRoutine();
    }
}

} // namespace game
