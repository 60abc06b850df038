/*
 * Passes one show-or-hide value on to a list of objects, skipping references that resolve to null.
 */
#include "game/map/visible_object_controller.h"

namespace game {

void VisibleObjectController::Set(bool value) {
    for (const engine::Ref<VisibleObject>& visibleObject : visibleObjects) {
        if (VisibleObject* live = visibleObject.Get()) {
            live->Visible(value);
        }
    }
}

} // namespace game
