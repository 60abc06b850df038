#pragma once

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "game/interaction/stop_point_type.h"

namespace game {
class StopPoint;
} // namespace game

namespace content {

// How far from its centre a stop point reaches on the ground.
inline constexpr float StopPointRadius = 1.1f;

// A stop point of `type` at `localPosition` under `parent`: its trigger (layer StopPoint, tag
// "StopPoint"), the marker disc that pops up while a character stands on it (its first child), and
// the ground ring whose track always shows and whose fill grows round while a character rests there.
game::StopPoint& BuildStopPoint(engine::GameObject& parent, game::StopPointType type,
                                const engine::Vector3& localPosition);

} // namespace content
