/*
 * Builds the collision matrix by closing every pair of the listed layers and then opening three.
 * Harvestable stays closed to all six, itself included.
 */
#include "game/services/game_layers.h"

#include <array>

#include "engine/physics/physics.h"

namespace game {

void SetUpGameLayerCollisions() {
    constexpr std::array<int, 6> layers{GameLayers::Default,     GameLayers::Character, GameLayers::Collector,
                                        GameLayers::Collectible, GameLayers::StopPoint, GameLayers::Harvestable};
    // The loops visit each pair in both orders and each layer with itself. They must run before
    // the calls below, or they would close the opened pairs again.
    for (const int a : layers) {
        for (const int b : layers) {
            engine::Physics::IgnoreLayerCollision(a, b, true);
        }
    }
    engine::Physics::IgnoreLayerCollision(GameLayers::Character, GameLayers::StopPoint, false);
    engine::Physics::IgnoreLayerCollision(GameLayers::Collector, GameLayers::Collectible, false);
    // Whatever the scene leaves on the default layer keeps meeting everything on it.
    engine::Physics::IgnoreLayerCollision(GameLayers::Default, GameLayers::Default, false);
}

} // namespace game
