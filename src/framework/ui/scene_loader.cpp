/*
 * Loads a scene from a routine and reports progress through an event. Load starts ILoad on this
 * loader, which awaits LoadRoutine before it runs the callback.
 */
#include "framework/ui/scene_loader.h"

#include <utility>

#include "engine/core/runtime.h"
#include "framework/ui/component_ref.h"
#include "framework/ui/ui_panel.h"

namespace Quillon::UI {

void SceneLoader::SetProgress(float progress) { onProggressChangedEvent.Invoke(progress); }

engine::Routine SceneLoader::LoadRoutine(std::string sceneName) {
    // Reported before the build, while the screen still stands over the old scene.
    SetProgress(0.0f);
    engine::Runtime::Current().Scenes().LoadScene(sceneName);
    co_return;
}

void SceneLoader::Load(std::string sceneName, Callback onLoad) {
    StartRoutine(ILoad(std::move(sceneName), std::move(onLoad)));
}

void SceneLoader::Awake() { panel = ComponentRef<UIPanel>(GetGameObject()); }

engine::Routine SceneLoader::ILoad(std::string sceneName, Callback onLoad) {
    co_await LoadRoutine(std::move(sceneName));
    // The callback is empty by default, and calling an empty std::function throws.
    if (onLoad) {
        onLoad();
    }
}

} // namespace Quillon::UI
