#pragma once

#include "content/design_data.h"
#include "engine/core/scene_manager.h"

namespace content {

inline constexpr const char* GameSceneName = "Game";
// The upgradeable value that the player's bag takes its capacity from.
inline constexpr const char* BagCapacityValueName = "Bag Capacity";

// Registers the default game's scenes. The design data must outlive every scene built from it.
void RegisterGameScenes(engine::SceneManager& scenes, DesignData& design);

} // namespace content
