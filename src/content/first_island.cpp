/*
 * Holds the fixed layout of one island and turns its placements into world positions. The layout
 * is made once, at the first call of FirstIsland, and shared as a constant from then on. Tiles
 * come from a generated core of two rings plus a hand-written coast; everything else names a tile
 * and an offset from its centre, which PlacementPosition adds up.
 */
#include "content/first_island.h"

#include <array>

namespace content {

namespace {

// The coast beyond the two inner rings: a broken third ring, so the island is not a perfect hexagon.
// The northern stretch is cliff.
constexpr std::array<TilePlacement, 14> OuterTiles{{
    {{3, -3}, TileSide::Sandy},
    {{3, -2}, TileSide::Sandy},
    {{3, -1}, TileSide::Sandy},
    {{2, 1}, TileSide::Sandy},
    {{1, 2}, TileSide::Rocky},
    {{0, 3}, TileSide::Rocky},
    {{-1, 3}, TileSide::Rocky},
    {{-2, 3}, TileSide::Rocky},
    {{-3, 2}, TileSide::Sandy},
    {{-3, 1}, TileSide::Sandy},
    {{-3, 0}, TileSide::Sandy},
    {{-1, -2}, TileSide::Sandy},
    {{0, -3}, TileSide::Sandy},
    {{1, -3}, TileSide::Sandy},
}};

// The outer tiles all lie at distance 3, so raising this would list some tiles twice.
constexpr int InnerRings = 2;

IslandLayout MakeFirstIsland() {
    IslandLayout island;
    for (int q = -InnerRings; q <= InnerRings; ++q) {
        for (int r = -InnerRings; r <= InnerRings; ++r) {
            // The two loops visit 25 coordinates, and this cuts them to a hexagon of 19: (2, -1)
            // is at distance 2 and stays, (2, 1) is at distance 3 and goes.
            if (HexDistance({q, r}, {0, 0}) <= InnerRings) {
                island.tiles.push_back({{q, r}, TileSide::Sandy});
            }
        }
    }
    island.tiles.insert(island.tiles.end(), OuterTiles.begin(), OuterTiles.end());

    // A wood in the north and east, rocks to the west and south, open ground around the start.
    island.trees = {
        {{0, 2}, {-0.6f, 0.3f}, 10.0f, 1.0f},   {{0, 2}, {0.9f, -0.6f}, 70.0f, 0.85f},
        {{-1, 2}, {0.0f, 0.4f}, 140.0f, 1.1f},  {{1, 1}, {0.5f, 0.6f}, 200.0f, 0.9f},
        {{2, 0}, {-0.3f, 0.2f}, 250.0f, 1.05f}, {{2, -1}, {0.6f, -0.4f}, 300.0f, 0.95f},
        {{3, -2}, {0.0f, 0.0f}, 30.0f, 1.0f},   {{-2, 2}, {0.4f, -0.3f}, 90.0f, 0.9f},
        {{-1, 3}, {0.2f, -0.5f}, 160.0f, 1.1f}, {{0, 3}, {-0.4f, -0.2f}, 220.0f, 0.95f},
        {{3, -1}, {-0.5f, 0.5f}, 280.0f, 1.0f}, {{1, 2}, {0.0f, -0.4f}, 330.0f, 0.9f},
    };
    island.rocks = {
        {{-2, 0}, {0.3f, 0.2f}, 0.0f, 1.0f},    {{-3, 1}, {0.0f, 0.0f}, 120.0f, 0.9f},
        {{-1, -1}, {-0.6f, -0.3f}, 240.0f, 0.8f}, {{1, -3}, {0.2f, 0.1f}, 60.0f, 1.0f},
        {{0, -2}, {0.5f, -0.4f}, 180.0f, 0.85f},
    };
    island.hut = {{-1, 1}, {0.0f, 0.0f}, 180.0f, 1.0f};
    island.storage = {{1, -1}, {0.2f, 0.0f}, 200.0f, 1.0f};
    // Offsets count from the tile's centre, not from the storage, so logs and stones must be moved
    // by hand if the storage is.
    island.logs = {{{1, -1}, {-1.1f, 0.9f}, 15.0f, 1.0f}, {{1, -1}, {-1.15f, 0.45f}, 5.0f, 1.0f}};
    island.stones = {{{1, -1}, {-0.3f, 1.35f}, 0.0f, 1.0f}};
    island.spawn = {{0, 0}, {0.0f, 0.0f}, 200.0f, 1.0f};
    return island;
}

} // namespace

const IslandLayout& FirstIsland() {
    static const IslandLayout island = MakeFirstIsland();
    return island;
}

// The offset's y becomes z. It is added unscaled, so a larger tile radius spreads the tiles apart
// but leaves things equally far from their tile's centre.
engine::Vector3 PlacementPosition(const StandingPlacement& placement, float tileRadius) {
    return HexCenter(placement.tile, tileRadius) + engine::Vector3(placement.offset.x, 0.0f, placement.offset.y);
}

} // namespace content
