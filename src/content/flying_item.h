#pragma once

#include "engine/core/template.h"

namespace content {

// The flying item of every transfer: an empty root with the flight's component; it shows the carried
// item's model, which the game's item presentation makes.
[[nodiscard]] engine::Template FlyingItemTemplate();

} // namespace content
