/*
 * Checks the hand-over points of the first island's layout: tile count and shape, where things
 * stand, and room around the start. The layout tests read content::FirstIsland() and place things
 * by hex coordinate, turning to world positions only to measure distance. The last test pins down
 * the hex arithmetic that the others rely on.
 */
#include "content/first_island.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/low_poly_models.h"

namespace {

bool OnIsland(const content::IslandLayout& island, const content::HexCoord& coord) {
    return std::any_of(island.tiles.begin(), island.tiles.end(),
                       [&](const content::TilePlacement& tile) { return tile.coord == coord; });
}

TEST(FirstIsland, IsAFewDozenTilesEachInItsOwnPlace) {
    const content::IslandLayout& island = content::FirstIsland();
    EXPECT_GE(island.tiles.size(), 24u);
    EXPECT_LE(island.tiles.size(), 60u);
    for (std::size_t a = 0; a < island.tiles.size(); ++a) {
        // Starting b after a compares each pair once and keeps a tile from matching itself.
        for (std::size_t b = a + 1; b < island.tiles.size(); ++b) {
            EXPECT_FALSE(island.tiles[a].coord == island.tiles[b].coord);
        }
    }
}

TEST(FirstIsland, IsOneIslandWithoutHoles) {
    const content::IslandLayout& island = content::FirstIsland();
    // Every tile touches another, and the middle is solid.
    for (const content::TilePlacement& tile : island.tiles) {
        // A distance of exactly 1 excludes the tile itself, which is at 0.
        const bool touches = std::any_of(island.tiles.begin(), island.tiles.end(), [&](const auto& other) {
            return content::HexDistance(tile.coord, other.coord) == 1;
        });
        EXPECT_TRUE(touches) << tile.coord.q << "," << tile.coord.r;
    }
    for (int q = -2; q <= 2; ++q) {
        for (int r = -2; r <= 2; ++r) {
            // The loops cover a 5 by 5 square of coordinates; this trims corners such as (2, 2), 4
            // steps away, leaving the 19 tiles within two steps of the centre.
            if (content::HexDistance({q, r}, {0, 0}) <= 2) {
                EXPECT_TRUE(OnIsland(island, {q, r})) << q << "," << r;
            }
        }
    }
}

TEST(FirstIsland, EverythingStandsOnATileAndThePlayerStartsOnOne) {
    const content::IslandLayout& island = content::FirstIsland();
    EXPECT_GE(island.trees.size(), 6u);
    EXPECT_GE(island.rocks.size(), 3u);
    // Taking addresses avoids copying the lists, and requires all four to have the same type.
    for (const auto* list : {&island.trees, &island.rocks, &island.logs, &island.stones}) {
        for (const content::StandingPlacement& placement : *list) {
            EXPECT_TRUE(OnIsland(island, placement.tile)) << placement.tile.q << "," << placement.tile.r;
            // Within the tile, clear of its edge.
            EXPECT_LT(glm::length(placement.offset), content::Models::TileRadius * 0.8f);
        }
    }
    EXPECT_TRUE(OnIsland(island, island.spawn.tile));
    EXPECT_TRUE(OnIsland(island, island.hut.tile));
    EXPECT_TRUE(OnIsland(island, island.storage.tile));
}

TEST(FirstIsland, TheStartIsClearOfTreesAndRocks) {
    const content::IslandLayout& island = content::FirstIsland();
    const engine::Vector3 spawn = content::PlacementPosition(island.spawn, content::Models::TileRadius);
    // Logs and stones are not held to this distance, so they may lie near the start.
    for (const auto* list : {&island.trees, &island.rocks}) {
        for (const content::StandingPlacement& placement : *list) {
            EXPECT_GT(engine::Distance(content::PlacementPosition(placement, content::Models::TileRadius), spawn), 2.5f);
        }
    }
}

TEST(HexGrid, NeighboursAreOneTileWidthApart) {
    const float radius = 2.0f;
    // Adjacent centres are two inner radii apart, each radius * sqrt(3) / 2, so radius 2 gives
    // about 3.46.
    const float across = std::sqrt(3.0f) * radius;
    for (const content::HexCoord& neighbour : {content::HexCoord{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}) {
        EXPECT_EQ(content::HexDistance({0, 0}, neighbour), 1);
        EXPECT_NEAR(glm::length(content::HexCenter(neighbour, radius)), across, 1e-4f);
    }
    // Distance counts steps, not the sum of the coordinates: (1, 0) then (1, -1) reaches (2, -1)
    // in two.
    EXPECT_EQ(content::HexDistance({0, 0}, {2, -1}), 2);
}

} // namespace
