#pragma once

#include "content/design_data.h"
#include "engine/core/scene_manager.h"

namespace content {

inline constexpr const char* LoaderSceneName = "Loader";

// How a run goes from the loader scene, where every run begins, to the game scene.
enum class LoaderPassage {
    // The start-up shows the loading screen, brings the game scene in over the following frames and
    // closes the screen over it, as the player sees it.
    ThroughLoadingScreen,
    // The game scene follows at once, before the first frame: runs without a window lose no frames to
    // a screen nobody sees.
    AtOnce,
};

// Registers the loader scene, the game scene and the loading screen's template, and loads the loader
// scene, with the game scene straight after it when the passage is AtOnce. The loader scene holds what
// lives through the whole run (the daily reminder) and, through the loading screen, the start-up. False,
// logged, when a scene did not load. The design data must outlive every scene built from it.
[[nodiscard]] bool BeginGame(engine::SceneManager& scenes, DesignData& design, LoaderPassage passage);

} // namespace content
