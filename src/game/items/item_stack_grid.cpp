/*
 * Looks up the part controller on its own object at Awake, leaving the reference empty without
 * one.
 */
#include "game/items/item_stack_grid.h"

#include "engine/core/game_object.h"

namespace game {

void ItemStackGrid::Awake() {
    if (game::PartController* found = GetGameObject().GetComponent<game::PartController>()) {
        partController = found->SelfRef<game::PartController>();
    }
}

} // namespace game
