#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Quillon::UI {

class UIPanel;

// A loading screen that survives scene changes: the panel on its element, which callers open and
// close themselves, and the loading of a scene with its progress reported from 0 to 1 to whatever
// shows it (a fill bar wired in the scene).
//
// The engine builds a scene within one frame, so a load is done in the frame it starts and its one
// report is 0.
class SceneLoader : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Raised with each progress value.
    engine::Event<float> onProggressChangedEvent;

    [[nodiscard]] UIPanel* Panel() const { return panel.Get(); }

    void SetProgress(float progress);

    // Loads the scene in place of every loaded scene (the survivors of scene changes apart) and ends
    // when it is loaded. An unknown scene is logged by the engine and nothing is loaded.
    [[nodiscard]] engine::Routine LoadRoutine(std::string sceneName);
    // Runs LoadRoutine on this loader, then `onLoad` if one is given.
    void Load(std::string sceneName, Callback onLoad = {});

protected:
    void Awake() override;

private:
    engine::Routine ILoad(std::string sceneName, Callback onLoad);

    engine::Ref<UIPanel> panel;
};

} // namespace Quillon::UI
