/*
 * Exercises a walking agent on a small navigation mesh: placement, direct moves, warps, and walks
 * to a destination. The fixture builds the floor first, then tests add walkers and obstacles and
 * read positions from the transform. Move acts at once, whereas following a destination and
 * reacting to a new obstacle happen as the runtime steps. Loops that wait for arrival have a frame
 * limit, so a walker that gets stuck fails the test instead of hanging it.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_scene.h"

namespace {

using engine::Distance;
using engine::NavMeshAgent;
using engine::Vector3;

class NavMeshAgentTest : public nav_test::NavigationScene {
protected:
    void SetUp() override {
        AddFloor("Ground", Vector3(0.0f), 8.0f, 8.0f);
        // The mesh has to exist before a walker is added, since an agent takes its place on it
        // when switched on.
        surface.BuildNavMesh();
    }

    NavMeshAgent& AddWalker(const Vector3& at) {
        engine::GameObject& walker = scene.CreateGameObject("Walker");
        // Position comes before the component: the agent looks for mesh near where its object
        // stands at the moment it is added.
        walker.GetTransform().SetPosition(at);
        return walker.AddComponent<NavMeshAgent>();
    }

    // Reads the transform and not the agent, so the tests see where the object really ended up.
    static Vector3 PositionOf(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }
};

TEST_F(NavMeshAgentTest, StandsOnTheMeshWhenSwitchedOnNearIt) {
    NavMeshAgent& agent = AddWalker(Vector3(4.0f, 0.5f, 4.0f));
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The walker starts half a unit up and is set down on the floor.
    EXPECT_NEAR(PositionOf(agent).y, 0.0f, 0.01f);

    NavMeshAgent& stray = AddWalker(Vector3(20.0f, 0.0f, 4.0f));
    EXPECT_FALSE(stray.IsOnNavMesh());
    // 12 units beyond the floor there is nothing to stand on, and the object is left exactly where
    // it was.
    EXPECT_EQ(PositionOf(stray), Vector3(20.0f, 0.0f, 4.0f));
}

TEST_F(NavMeshAgentTest, MoveKeepsToTheMeshAndSlidesAlongItsEdge) {
    NavMeshAgent& agent = AddWalker(Vector3(4.0f, 0.0f, 4.0f));
    for (int frame = 0; frame < 20; ++frame) {
        // The moves ask for 20 units in x and 10 in z, far more than the floor has, so the x part
        // is soon blocked while z carries on.
        agent.Move(Vector3(1.0f, 0.0f, 0.5f));
    }
    const Vector3 stopped = PositionOf(agent);
    // The floor ends at x = 8, and the mesh a walker's radius before it.
    EXPECT_NEAR(stopped.x, 7.7f, 0.16f);
    EXPECT_GT(stopped.z, 6.0f) << "slid along the edge instead of sticking to it";
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, WarpTeleportsOntoTheMeshOnlyWhenThereIsMeshThere) {
    NavMeshAgent& agent = AddWalker(Vector3(1.0f, 0.0f, 1.0f));

    EXPECT_TRUE(agent.Warp(Vector3(6.0f, 0.4f, 6.0f)));
    // The height of 0.4 is dropped to the mesh; x and z are kept.
    EXPECT_NEAR(Distance(PositionOf(agent), Vector3(6.0f, 0.0f, 6.0f)), 0.0f, 0.01f);
    EXPECT_FALSE(agent.Warp(Vector3(30.0f, 0.0f, 6.0f)));
    // A refused warp leaves the walker where the last one put it.
    EXPECT_NEAR(Distance(PositionOf(agent), Vector3(6.0f, 0.0f, 6.0f)), 0.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, ASwitchedOffAgentDoesNothing) {
    NavMeshAgent& agent = AddWalker(Vector3(4.0f, 0.0f, 4.0f));
    const Vector3 start = PositionOf(agent);
    agent.SetEnabled(false);

    agent.Move(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(agent.Warp(Vector3(1.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(agent.SetDestination(Vector3(1.0f, 0.0f, 1.0f)));
    // A destination wrongly accepted above would show as movement in this step.
    runtime.Step(nav_test::Frame);
    EXPECT_EQ(PositionOf(agent), start);
    EXPECT_FALSE(agent.IsOnNavMesh());

    agent.SetEnabled(true);
    agent.Move(Vector3(1.0f, 0.0f, 0.0f));
    // Works again after switching on, and from the old place: 4 + 1 = 5.
    EXPECT_NEAR(PositionOf(agent).x, start.x + 1.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, MovesOnFromWhereverItsTransformWasPut) {
    NavMeshAgent& agent = AddWalker(Vector3(1.0f, 0.0f, 1.0f));
    agent.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 5.0f));
    agent.Move(Vector3(0.5f, 0.0f, 0.0f));
    // 5 + 0.5: the move starts from the transform's new position, not from where the agent last
    // stood.
    EXPECT_NEAR(Distance(PositionOf(agent), Vector3(5.5f, 0.0f, 5.0f)), 0.0f, 0.01f);
}

// A building put up or a tree grown back where the walker stands leaves it off the mesh: moving steps
// it out toward the nearest floor at the move's length, whichever way it was asked to go.
TEST_F(NavMeshAgentTest, AWalkerThatAnObstacleGrewOverStepsOutOntoTheNearestFloor) {
    // The hut covers z from 2 to 6, so from z = 4.6 the north side is the nearest way out, 1.4
    // away against 2 to the east or west.
    NavMeshAgent& agent = AddWalker(Vector3(4.0f, 0.0f, 4.6f));
    engine::GameObject& hut = scene.CreateGameObject("Hut");
    hut.GetTransform().SetPosition(Vector3(4.0f, 0.0f, 4.0f));
    hut.AddComponent<engine::NavMeshObstacle>().SetSize(Vector3(4.0f, 2.0f, 4.0f));
    // The step lets the agent notice that the floor under it is gone.
    runtime.Step(nav_test::Frame);
    ASSERT_FALSE(agent.IsOnNavMesh());

    // Only the length of this move counts: asked to go 0.1 south, the walker goes 0.1 north, to
    // 4.7.
    agent.Move(Vector3(0.0f, 0.0f, -0.1f));
    EXPECT_NEAR(Distance(PositionOf(agent), Vector3(4.0f, 0.0f, 4.7f)), 0.0f, 0.01f) << "out, not on through the hut";
    // The hole ends a walker's radius beyond the hut, near z = 6.3, about 16 moves from 4.7, so 20
    // are enough.
    for (int frame = 0; frame < 20 && !agent.IsOnNavMesh(); ++frame) {
        agent.Move(Vector3(0.0f, 0.0f, -0.1f));
    }
    EXPECT_TRUE(agent.IsOnNavMesh());
    agent.Move(Vector3(0.0f, 0.0f, 0.1f));
    EXPECT_GT(PositionOf(agent).z, 6.0f) << "on the floor beside the hut";

    NavMeshAgent& stray = AddWalker(Vector3(20.0f, 0.0f, 4.0f));
    stray.Move(Vector3(-0.1f, 0.0f, 0.0f));
    EXPECT_EQ(PositionOf(stray), Vector3(20.0f, 0.0f, 4.0f)) << "far from any floor it stays put";
}

TEST_F(NavMeshAgentTest, WalksToItsDestinationAroundAnObstacleAtItsSpeed) {
    engine::GameObject& wall = scene.CreateGameObject("Wall");
    // Centred at z = 2.5 and 5 long, the wall fills x from 3.5 to 4.5 and z from 0 to 5, right
    // across the straight line at z = 2.
    wall.GetTransform().SetPosition(Vector3(4.0f, 0.0f, 2.5f));
    wall.AddComponent<engine::NavMeshObstacle>().SetSize(Vector3(1.0f, 2.0f, 5.0f));
    NavMeshAgent& agent = AddWalker(Vector3(1.0f, 0.0f, 2.0f));
    agent.SetSpeed(2.0f);
    const Vector3 target(7.0f, 0.0f, 2.0f);
    ASSERT_TRUE(agent.SetDestination(target));

    int frames = 0;
    while (agent.HasPath() && frames < 600) {
        const Vector3 before = PositionOf(agent);
        runtime.Step(nav_test::Frame);
        ++frames;
        // No frame may cover more than speed times frame time; the small extra absorbs rounding.
        EXPECT_LE(Distance(before, PositionOf(agent)), 2.0f * nav_test::Frame + 1e-3f);
        const Vector3 now = PositionOf(agent);
        EXPECT_FALSE(now.x > 3.5f && now.x < 4.5f && now.z < 5.0f) << "walked through the wall at frame " << frames;
    }
    // Tells arrival apart from running out of frames.
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(Distance(PositionOf(agent), target), 0.0f, 0.01f);
    // The way round the wall is about 10 units: 5 seconds at 2 units a second.
    EXPECT_GT(frames, 240);
}

TEST_F(NavMeshAgentTest, PlansAgainWhenAnObstacleAppearsOnItsWay) {
    NavMeshAgent& agent = AddWalker(Vector3(1.0f, 0.0f, 2.0f));
    agent.SetSpeed(2.0f);
    ASSERT_TRUE(agent.SetDestination(Vector3(7.0f, 0.0f, 2.0f)));
    // One step sets the walker off on the straight path, so the wall really appears during the
    // walk.
    runtime.Step(nav_test::Frame);

    engine::GameObject& wall = scene.CreateGameObject("Wall");
    wall.GetTransform().SetPosition(Vector3(4.0f, 0.0f, 2.5f));
    wall.AddComponent<engine::NavMeshObstacle>().SetSize(Vector3(1.0f, 2.0f, 5.0f));
    for (int frame = 0; frame < 600 && agent.HasPath(); ++frame) {
        runtime.Step(nav_test::Frame);
        const Vector3 now = PositionOf(agent);
        ASSERT_FALSE(now.x > 3.5f && now.x < 4.5f && now.z < 5.0f) << "walked through the wall";
    }
    // The loop also ends if the path is lost, so the position is what proves it arrived.
    EXPECT_NEAR(Distance(PositionOf(agent), Vector3(7.0f, 0.0f, 2.0f)), 0.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, StopsShortOfTheDestinationByTheStoppingDistance) {
    NavMeshAgent& agent = AddWalker(Vector3(1.0f, 0.0f, 2.0f));
    agent.SetStoppingDistance(1.0f);
    ASSERT_TRUE(agent.SetDestination(Vector3(6.0f, 0.0f, 2.0f)));
    for (int frame = 0; frame < 600 && agent.HasPath(); ++frame) {
        runtime.Step(nav_test::Frame);
    }
    // Destination x = 6 less the stopping distance of 1.
    EXPECT_NEAR(PositionOf(agent).x, 5.0f, 0.01f);
}

} // namespace
