/*
 * Checks when a path region counts as blocking and which of its points a walker is sent to.
 * Blocking depends on the component assigned to the region: it holds while that component is an
 * unfinished building, and ends when the building is completed or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/guidance/i_blocking_building.h"
#include "game/guidance/pathfing_object.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Stands in for a building controller.
class FakeBuilding : public engine::Behaviour, public game::IBlockingBuilding {
public:
    [[nodiscard]] bool IsCompleted() const override { return completed; }
    bool completed = false;
};

class PathfingObjectTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    game::PathfingObject& region = scene.CreateGameObject("Tree").AddComponent<game::PathfingObject>();
};

TEST_F(PathfingObjectTest, WithoutABuildingNeverBlocks) {
    EXPECT_FLOAT_EQ(region.range, 2.0f);
    EXPECT_FALSE(region.IsBlocking());
    // A component that is no building stands in nobody's way either.
    region.block = region.SelfRef<engine::Component>();
    EXPECT_FALSE(region.IsBlocking());
}

TEST_F(PathfingObjectTest, BlocksUntilItsBuildingIsCompletedOrGone) {
    engine::GameObject& hut = scene.CreateGameObject("Hut");
    FakeBuilding& building = hut.AddComponent<FakeBuilding>();
    // The reference is to a plain component, so the region itself has to find out whether it is a
    // building.
    region.block = building.SelfRef<engine::Component>();
    EXPECT_TRUE(region.IsBlocking());
    building.completed = true;
    EXPECT_FALSE(region.IsBlocking());

    // Set back to unfinished, so that the destruction alone can explain the result below.
    building.completed = false;
    engine::Object::Destroy(hut);
    runtime.Step(Frame);
    EXPECT_FALSE(region.IsBlocking());
}

TEST_F(PathfingObjectTest, NearPosIsOnTheRegionTowardTheWalker) {
    region.GetTransform().SetPosition(engine::Vector3(4.0f, 0.0f, 0.0f));
    const engine::Vector3 near = region.GetNearPos(engine::Vector3(0.0f));
    // The region's centre is at x = 4 and the walker at 0; the point at 3 is one unit toward the
    // walker, half the default range of 2.
    EXPECT_LT(engine::Distance(near, engine::Vector3(3.0f, 0.0f, 0.0f)), 1e-4f);
}

} // namespace
