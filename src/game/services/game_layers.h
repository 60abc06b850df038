#pragma once

namespace game {

// The physics layers of the game's colliders. Each volume only meets the layers it has business
// with, so a character walking through a field of dropped items tests none of them against its body.
namespace GameLayers {
inline constexpr int Default = 0;
// A character's body: meets stop points.
inline constexpr int Character = 8;
// A character's pick-up volume: meets item objects only.
inline constexpr int Collector = 9;
// Item objects lying in the world.
inline constexpr int Collectible = 10;
// The trigger volumes of stop points.
inline constexpr int StopPoint = 11;
// What tools hit; the harvesting scanner looks at this layer only.
inline constexpr int Harvestable = 12;
} // namespace GameLayers

// Sets the collision matrix of the current runtime's physics for the layers above.
void SetUpGameLayerCollisions();

} // namespace game
