/*
 * Trigger enter and exit both go through one helper, which looks for the controller on the
 * collider's own game object and hands it true or false. The region itself keeps no record of who
 * is inside.
 */
#include "game/map/visible_region.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/map/visible_object_controller.h"

namespace game {

namespace {

void SetVisible(const engine::Collider& other, bool value) {
    if (VisibleObjectController* controller = other.GetGameObject().GetComponent<VisibleObjectController>()) {
        controller->Set(value);
    }
}

} // namespace

void VisibleRegion::OnTriggerEnter(engine::Collider& other) { SetVisible(other, true); }

void VisibleRegion::OnTriggerExit(engine::Collider& other) { SetVisible(other, false); }

} // namespace game
