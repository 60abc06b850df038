#pragma once

#include "engine/core/game_object.h"

namespace Quillon {

// Ends an object that may or may not have come from a pool: a pooled copy goes back to its pool,
// anything else is destroyed. Code that removes objects it did not make calls this instead of
// destroying them, so that the same component works in pooled and in plain templates.
void ReleaseObject(engine::GameObject& object);

} // namespace Quillon
