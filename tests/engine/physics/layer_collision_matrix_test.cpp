/*
 * Checks the table that says which of the layers 0 to 31 touch each other. SetCollides writes a
 * pair in both directions and returns whether that changed anything; Collides and MaskOf read the
 * same pairs back. Layers outside the range are never stored and count as touching everything.
 */
#include "engine/physics/layer_collision_matrix.h"

#include <gtest/gtest.h>

namespace {

using engine::LayerCollisionMatrix;
using engine::LayerMask;

TEST(LayerCollisionMatrix, EveryLayerTouchesEveryLayerUntilTold) {
    const LayerCollisionMatrix matrix;
    for (const int layer : {0, 7, 31}) {
        EXPECT_EQ(matrix.MaskOf(layer), LayerMask::Everything);
        // Pairs 0 with 31, 7 with 24 and 31 with 0.
        EXPECT_TRUE(matrix.Collides(layer, 31 - layer));
    }
}

TEST(LayerCollisionMatrix, PairsAreSetBothWaysAndReportWhetherAnythingChanged) {
    LayerCollisionMatrix matrix;
    EXPECT_TRUE(matrix.SetCollides(3, 8, false));
    EXPECT_FALSE(matrix.SetCollides(8, 3, false)) << "already so";
    EXPECT_FALSE(matrix.Collides(8, 3));
    EXPECT_EQ(matrix.MaskOf(3), LayerMask::Everything & ~LayerMask::GetMask(8));
    EXPECT_EQ(matrix.MaskOf(8), LayerMask::Everything & ~LayerMask::GetMask(3));
    EXPECT_TRUE(matrix.Collides(3, 3));

    // A layer paired with itself has a single bit to clear, here the highest one.
    EXPECT_TRUE(matrix.SetCollides(31, 31, false));
    EXPECT_FALSE(matrix.Collides(31, 31));
    EXPECT_TRUE(matrix.Collides(31, 0));

    EXPECT_TRUE(matrix.SetCollides(3, 8, true));
    EXPECT_EQ(matrix.MaskOf(3), LayerMask::Everything);
}

TEST(LayerCollisionMatrix, LayersOutsideTheMatrixTouchEverything) {
    LayerCollisionMatrix matrix;
    // -1 and 32 lie just beyond either end of the valid range.
    for (const int outside : {-1, 32, 1000}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(matrix.SetCollides(outside, 2, false));
        EXPECT_FALSE(matrix.SetCollides(2, outside, false));
        EXPECT_TRUE(matrix.Collides(outside, 2));
        EXPECT_TRUE(matrix.Collides(2, outside));
        EXPECT_EQ(matrix.MaskOf(outside), LayerMask::Everything);
        EXPECT_EQ(LayerCollisionMatrix::GroupOf(outside), LayerMask::Everything);
    }
    EXPECT_EQ(LayerCollisionMatrix::GroupOf(5), LayerMask::GetMask(5));
}

} // namespace
