#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class BoatManager;

// A dock at one end of a boat route. Its stop point's enter event is bound to Go in the scene, so the
// idle player standing on it sets off.
class DockController : public engine::Behaviour {
public:
    // Set in the scene: the route, and where the character is set down when a trip ends here.
    engine::Ref<BoatManager> boatManager;
    engine::Ref<engine::GameObject> SpawnPoint;

    // Starts the route's trip; nothing without a route.
    void Go();
};

} // namespace game
