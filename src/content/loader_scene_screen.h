#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/template.h"

namespace content {

// The triggers of the loading screen's two animations.
inline constexpr const char* LoadingScreenOpenTrigger = "Open";
inline constexpr const char* LoadingScreenCloseTrigger = "Close";
inline constexpr const char* LoadingScreenTitle = "Islewright";

// The loading screen's animations: fading its canvas group in on "Open" and out on "Close", each
// over `seconds`. Made once and shared by every copy of the screen.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> LoadingScreenFade(float seconds);

// The template of the loading screen's canvas (a Quillon::UI::SceneLoaderCanvas, over every other
// canvas): a panel filling the screen with the sea's colour behind the game's name and a progress bar,
// carrying the SceneLoader the start-up drives.
[[nodiscard]] engine::Template LoadingScreenTemplate();

} // namespace content
