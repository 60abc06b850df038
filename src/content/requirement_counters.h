#pragma once

#include <cstddef>

#include "engine/core/game_object.h"

namespace game {
class ConstructionItemRequirementController;
} // namespace game

namespace content {

// The counters over a construction site: a world-space canvas `height` above `site` that turns to the
// camera, sized for `itemCount` counters in a row (icon and remaining count, a tick when met), made by
// `requirement` from its saved record, `scale` times the size that reads at 540 x 960 from the game's
// camera.
engine::GameObject& BuildRequirementCounters(engine::GameObject& site,
                                             game::ConstructionItemRequirementController& requirement,
                                             std::size_t itemCount, float height, float scale = 1.0f);

} // namespace content
