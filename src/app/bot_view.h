#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {
class SceneManager;
}

namespace app {

// What the autoplay bot knows of the game in one frame: what a player reads off the screen. Positions
// of the things standing and lying about, the HUD's counts, and the counters over the places that want
// items. It holds no references into the scene.
struct BotView {
    struct Wanted {
        std::string itemName;
        int count = 0;
    };
    // A standing object that drops `itemName` when hit.
    struct Harvestable {
        engine::Vector3 position;
        std::string itemName;
    };
    // An item lying ready to be picked up.
    struct GroundItem {
        engine::Vector3 position;
        std::string itemName;
    };
    // A place to deliver to (its stop point) and what its counters still ask for.
    struct DeliverySpot {
        engine::Vector3 position;
        std::vector<Wanted> wanted;
    };

    bool hasPlayer = false;
    engine::Vector3 player{0.0f};
    // Whether the character is swinging its tool.
    bool swinging = false;
    // The heading of the camera on the ground (its forward, y dropped), for steering by the stick.
    engine::Vector3 cameraForward{0.0f, 0.0f, 1.0f};
    // The HUD: the bag's counts by kind, its total and capacity.
    std::vector<Wanted> bag;
    int bagCount = 0;
    int capacity = 0;
    // Completed constructions, as the game counts them.
    int completed = 0;
    std::vector<Harvestable> harvestables;
    std::vector<GroundItem> groundItems;
    std::vector<DeliverySpot> deliverySpots;

    [[nodiscard]] int BagCount(const std::string& itemName) const;
};

// Looks at the loaded scenes as a player looks at the screen, refilling `view`.
void ReadBotView(const engine::SceneManager& scenes, BotView& view);

} // namespace app
