/*
 * Checks the line drawn along the navigation mesh between two marker objects. The fixture builds
 * the floor and its mesh, then wires a renderer and both ends to the line; tests move the ends,
 * step a frame and read the renderer's points and texture offset. They cover following the ends,
 * snapping ends that lie just off the mesh, and keeping the old points when an end is out of
 * reach.
 */
#include <gtest/gtest.h>

#include "engine/graphics/line_renderer.h"
#include "engine/navigation/navigation_scene.h"
#include "game/guidance/pathfing_line.h"

namespace {

using engine::Vector3;

// A 10 by 4 floor from the origin, and a path line between two markers over it.
class PathfingLineTest : public nav_test::NavigationScene {
protected:
    // The floor must exist before the mesh is built from it, and all of this happens before the
    // first step, when the line first needs its references.
    void SetUp() override {
        AddFloor("Ground", Vector3(0.0f), 10.0f, 4.0f);
        surface.BuildNavMesh();
        line.lineRenderer = lineObject.AddComponent<engine::LineRenderer>().SelfRef<engine::LineRenderer>();
        line.start = from.SelfRef();
        line.end = to.SelfRef();
    }

    [[nodiscard]] const engine::LineRenderer& Renderer() const { return *line.lineRenderer; }

    // The mesh point within the line's reach of `point`; the floor's edge lies inside the rectangle, by
    // the walker's radius.
    [[nodiscard]] static Vector3 Nearest(const Vector3& point) {
        engine::NavMeshHit hit;
        EXPECT_TRUE(engine::NavMesh::SamplePosition(point, hit, 2.0f, engine::NavMesh::AllAreas));
        return hit.Position;
    }

    void ExpectEndsNear(const Vector3& first, const Vector3& last) const {
        const auto& points = Renderer().Positions();
        // Guards front and back below, which are undefined on an empty list. A failed assertion
        // leaves this helper, not the calling test.
        ASSERT_GE(points.size(), 2u);
        EXPECT_LT(engine::Distance(points.front(), first), 0.3f);
        EXPECT_LT(engine::Distance(points.back(), last), 0.3f);
    }

    engine::GameObject& from = scene.CreateGameObject("From");
    engine::GameObject& to = scene.CreateGameObject("To");
    engine::GameObject& lineObject = scene.CreateGameObject("Line");
    game::PathfingLine& line = lineObject.AddComponent<game::PathfingLine>();
};

TEST_F(PathfingLineTest, FollowsTheMeshBetweenItsEndsAndScrollsItsTexture) {
    from.GetTransform().SetPosition(Vector3(1.0f, 0.0f, 2.0f));
    to.GetTransform().SetPosition(Vector3(9.0f, 0.0f, 2.0f));
    runtime.Step(nav_test::Frame);
    ExpectEndsNear(Vector3(1.0f, 0.0f, 2.0f), Vector3(9.0f, 0.0f, 2.0f));
    // Back to 1 - 1/60 after wrapping into [0, 1): one texture width per second, toward the end.
    EXPECT_NEAR(Renderer().TextureOffset().x, 1.0f - nav_test::Frame, 1e-4f);

    // The ends move: redrawn the next frame.
    to.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 1.0f));
    runtime.Step(nav_test::Frame);
    ExpectEndsNear(Vector3(1.0f, 0.0f, 2.0f), Vector3(5.0f, 0.0f, 1.0f));
    // The offset carries on from the previous frame although the path was redrawn: 1 - 2/60 is
    // about 0.967.
    EXPECT_NEAR(Renderer().TextureOffset().x, 1.0f - 2.0f * nav_test::Frame, 1e-4f);
}

TEST_F(PathfingLineTest, EndsSlightlyOffTheMeshAreDrawnFromTheirNearestMeshPoints) {
    // Both ends lie 1.5 outside the floor, at x = -1.5 and at z = 5.5 against an edge at 4. With a
    // reach of 2 that leaves 0.5 for the mesh's inset from the edge.
    from.GetTransform().SetPosition(Vector3(-1.5f, 0.0f, 2.0f));
    to.GetTransform().SetPosition(Vector3(9.0f, 0.0f, 5.5f));
    runtime.Step(nav_test::Frame);
    ExpectEndsNear(Nearest(Vector3(-1.5f, 0.0f, 2.0f)), Nearest(Vector3(9.0f, 0.0f, 5.5f)));
}

TEST_F(PathfingLineTest, KeepsItsPointsWhenAnEndIsFarFromTheMesh) {
    from.GetTransform().SetPosition(Vector3(1.0f, 0.0f, 2.0f));
    to.GetTransform().SetPosition(Vector3(9.0f, 0.0f, 2.0f));
    runtime.Step(nav_test::Frame);
    // A copy, because a reference would follow the renderer and make the comparison below pass
    // whatever happened.
    const std::vector<Vector3> drawn = Renderer().Positions();

    // Ten units past the edge at x = 10, well beyond the reach of 2.
    to.GetTransform().SetPosition(Vector3(20.0f, 0.0f, 2.0f));
    runtime.Step(nav_test::Frame);
    EXPECT_EQ(Renderer().Positions(), drawn);
}

} // namespace
