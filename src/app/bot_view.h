#pragma once

#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace engine {
class SceneManager;
}

namespace app {

// A button of an open window, by what it is for (an upgrade's or an item's name), where it is on the
// screen. Declared outside BotView, so that it is complete where BotView holds an optional one.
struct BotButton {
    std::string forName;
    engine::Vector2 screen{0.0f};
    // Whether it shows inside its scroll view, and that view's middle and height on the screen.
    bool visible = true;
    engine::Vector2 viewCentre{0.0f};
    float viewHeight = 0.0f;
};

// What the autoplay bot knows of the game in one frame: what a player reads off the screen. Positions
// of the things standing and lying about on the island the player is on, the HUD's counts, the
// counters over the places that want items, the docks, and the map of boat routes. It holds no
// references into the scene.
struct BotView {
    struct Wanted {
        std::string itemName;
        int count = 0;
    };
    // A standing object that drops `itemName` when hit; one cut down grows back, so it still gives.
    struct Harvestable {
        engine::Vector3 position;
        std::string itemName;
        bool live = true;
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
    // A dock of this island (its stop point) and the island its boat sails to.
    struct Dock {
        engine::Vector3 position;
        int toIsland = 0;
    };
    // A boat route, as the indices of the two islands it joins.
    using Route = std::pair<int, int>;
    // A point where items are taken from a building's pile: a factory's output or a generator's crop
    // (a storage's pile is the workers' and left to them). `producing` says the pile grows by itself
    // now: a generator below its capacity, a factory holding input for a cycle.
    struct TakeSpot {
        engine::Vector3 position;
        std::string itemName;
        int count = 0;
        bool producing = false;
    };
    // A factory's input point: what it takes and gives per cycle, and what it holds now.
    struct FactorySpot {
        engine::Vector3 position;
        Wanted in;
        Wanted out;
        int held = 0;
        int room = 0;
    };
    // An upgrade of the upgrades window offered on this island, as its row shows it.
    struct Upgrade {
        std::string name;
        int level = 0;
        bool locked = false;
        bool top = false;
        Wanted price;
    };
    // The running mission as its panel and arrow show it: what kind of task, about what item (or
    // upgrade), where the arrow points, and how far it has come.
    struct Mission {
        enum class Task { None, Build, Gather, FeedFactory, TakeFromFactory, Sell, Sail, Upgrade };
        Task task = Task::None;
        int index = -1;
        std::string itemName;
        std::string upgradeName;
        std::optional<engine::Vector3> target;
        int done = 0;
        int goal = 0;
    };
    using Button = BotButton;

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
    // The island the player is on, and whether a boat carries the player.
    int island = 0;
    bool sailing = false;
    std::vector<Harvestable> harvestables;
    std::vector<GroundItem> groundItems;
    std::vector<DeliverySpot> deliverySpots;
    std::vector<Dock> docks;
    std::vector<Route> routes;
    std::vector<TakeSpot> takeSpots;
    std::vector<FactorySpot> factories;
    // The stop points of markets and of town halls on this island.
    std::vector<engine::Vector3> markets;
    std::vector<engine::Vector3> townHalls;
    std::vector<Upgrade> upgrades;
    // The buy buttons of the upgrades window and the sell buttons of the market window, while open.
    std::vector<Button> buyButtons;
    std::vector<Button> sellButtons;
    Mission mission;
    // The completed panel's continue button while the panel is open, and whether the game is over.
    std::optional<Button> continueButton;
    bool gameEnded = false;

    [[nodiscard]] int BagCount(const std::string& itemName) const;
};

// Looks at the loaded scenes as a player looks at the screen, refilling `view` in place. Only the
// current island is looked at when the world has islands; a scene without them is looked at whole.
void ReadBotView(const engine::SceneManager& scenes, BotView& view);

} // namespace app
