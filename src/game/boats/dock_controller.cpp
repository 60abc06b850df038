/*
 * Passes a dock's departure call on to its boat route, if it has one.
 */
#include "game/boats/dock_controller.h"

#include "game/boats/boat_manager.h"

namespace game {

void DockController::Go() {
    if (BoatManager* route = boatManager.Get()) {
        route->Go();
    }
}

} // namespace game
