#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace game {
class CapacityDisplay;
class ItemDisplay;
class ProgressBar;
} // namespace game

namespace engine {
class Image;
} // namespace engine

namespace content {

// Small boards over a building that turn to the camera and read at 540 x 960 from the game's camera:
// world-space canvases, 100 canvas units to the world unit, at `localPosition` under `parent`.

// An item's icon and a count beside it.
game::ItemDisplay& BuildItemBoard(engine::GameObject& parent, const std::string& name,
                                  const engine::Vector3& localPosition);

// An item's icon and "count/capacity" that changes colour as it fills; the icon is returned too.
struct CapacityBoard {
    game::CapacityDisplay& display;
    engine::Image& icon;
};
CapacityBoard BuildCapacityBoard(engine::GameObject& parent, const engine::Vector3& localPosition);

// A bar that fills from left to right, hidden until shown.
game::ProgressBar& BuildProgressBoard(engine::GameObject& parent, const engine::Vector3& localPosition);

} // namespace content
