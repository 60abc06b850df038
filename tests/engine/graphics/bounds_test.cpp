/*
 * Checks that a box kept as a centre and half-size grows no further than a new point or box
 * demands, and that its faces count as inside.
 */
#include <gtest/gtest.h>

#include "engine/graphics/bounds.h"

namespace {

using engine::Bounds;
using engine::Vector3;

TEST(GraphicsBounds, EncapsulateGrowsJustEnough) {
    Bounds bounds{Vector3(1.0f, 1.0f, 1.0f), Vector3(0.0f)};
    bounds.Encapsulate(Vector3(3.0f, -1.0f, 1.0f));
    EXPECT_EQ(bounds.Min(), Vector3(1.0f, -1.0f, 1.0f));
    EXPECT_EQ(bounds.Max(), Vector3(3.0f, 1.0f, 1.0f));
    EXPECT_EQ(bounds.Size(), Vector3(2.0f, 2.0f, 0.0f));

    // This box spans -1 to 1 in x and y and 4 to 6 in z, so the union moves just min x and max z.
    bounds.Encapsulate(Bounds{Vector3(0.0f, 0.0f, 5.0f), Vector3(1.0f)});
    EXPECT_EQ(bounds.Min(), Vector3(-1.0f, -1.0f, 1.0f));
    EXPECT_EQ(bounds.Max(), Vector3(3.0f, 1.0f, 6.0f));
}

TEST(GraphicsBounds, ContainsIncludesTheFaces) {
    const Bounds bounds = Bounds::FromMinMax(Vector3(-1.0f), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(bounds.Contains(Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(bounds.Contains(Vector3(0.0f)));
    EXPECT_FALSE(bounds.Contains(Vector3(0.0f, 2.01f, 0.0f)));
    EXPECT_FALSE(bounds.Contains(Vector3(-1.01f, 0.0f, 0.0f)));
}

} // namespace
