/*
 * Describes how a flying item is made: the template carries a function that adds the flight
 * component and a small shadow to a root.
 */
#include "content/flying_item.h"

#include "content/blob_shadow.h"
#include "engine/core/game_object.h"
#include "game/transfer/transfared_item.h"

namespace content {

engine::Template FlyingItemTemplate() {
    return {"Flying Item", [](engine::GameObject& root) {
                root.AddComponent<game::TransfaredItem>();
                // Shows the arc against the ground.
                root.AddComponent<BlobShadow>().radius = 0.3f;
            }};
}

} // namespace content
