#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace app {

// What a headless run reports once per simulated second: the saved record's counts as the player
// sees them on screen, and where the player stands.
struct GameStatus {
    // Seconds simulated by this run, and the game clock (which the run may have scaled).
    double simulatedSeconds = 0.0;
    double gameTime = 0.0;
    int island = 0;
    // The running mission's index; none while no mission runs.
    std::optional<int> mission;
    // The bag's entries in their saved order, with their counts.
    std::vector<std::pair<std::string, int>> bag;
    // The bag's count of what markets pay with.
    int coins = 0;
    // Saved upgrade levels by value name, and storages' counts by building key.
    std::vector<std::pair<std::string, int>> upgrades;
    std::vector<std::pair<std::string, int>> storages;
    int bagCount = 0;
    int capacity = 0;
    int tiles = 0;
    int buildings = 0;
    int workers = 0;
    std::optional<engine::Vector3> player;
};

// Reads the status from the loaded game scene's services.
[[nodiscard]] GameStatus ReadGameStatus(double simulatedSeconds);

// One JSON object on one line, with the fields t, time, island, mission, bag, capacity, tiles,
// buildings, workers, player, coins, upgrades and storages. Fields may be added; none is ever renamed.
void WriteStatusJson(std::ostream& out, const GameStatus& status);
// The same as one readable line.
void WriteStatusProse(std::ostream& out, const GameStatus& status);

} // namespace app
