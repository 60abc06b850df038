#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class BoatManager;

// One island of the world; all fields are set in the scene.
class IslandController : public engine::Behaviour {
public:
    // Shown in the banner when the player arrives; empty shows no banner.
    std::string IslandName;
    // Where the player is placed at start.
    engine::Ref<engine::GameObject> SpawnPoint;
    // The boat services at the island's start and end docks; either may be absent.
    engine::Ref<BoatManager> StartBoatManager;
    engine::Ref<BoatManager> EndBoatManager;
};

} // namespace game
