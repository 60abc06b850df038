/*
 * Checks that a hex tile's six neighbours are one step and one tile width away, and that steps add
 * up.
 */
#include "content/hex_grid.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(HexGrid, NeighboursAreOneTileWidthApart) {
    const float radius = 2.0f;
    // About 3.464 for radius 2: twice the distance from centre to side.
    const float across = std::sqrt(3.0f) * radius;
    for (const content::HexCoord& neighbour : {content::HexCoord{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}) {
        EXPECT_EQ(content::HexDistance({0, 0}, neighbour), 1);
        EXPECT_NEAR(glm::length(content::HexCenter(neighbour, radius)), across, 1e-4f);
    }
    EXPECT_EQ(content::HexDistance({0, 0}, {2, -1}), 2);
}

} // namespace
