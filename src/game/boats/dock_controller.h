#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/world/i_world_building.h"

namespace game {

class BoatManager;

// A dock at one end of a boat route. Its stop point's enter event is bound to Go in the scene, so the
// idle player standing on it sets off. The world registers it among its buildings under its key, so
// that a mission can point at it; a dock stands from the start and is never built, so it has no state
// to restore.
class DockController : public engine::Behaviour, public IWorldBuilding {
public:
    // Set in the scene: the key, unique among the world's buildings and docks, the route, and where the
    // character is set down when a trip ends here.
    std::string dockKey;
    engine::Ref<BoatManager> boatManager;
    engine::Ref<engine::GameObject> SpawnPoint;

    // Starts the route's trip; nothing without a route.
    void Go();

    [[nodiscard]] const std::string& BuildingKey() const override { return dockKey; }
    void InitDisabledState() override {}
    void InitConstructionState(const BuildingConstructionData& /*record*/) override {}
    void InitCompletedState() override {}
};

} // namespace game
