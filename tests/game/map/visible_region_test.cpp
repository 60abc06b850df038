/*
 * Runs the chain from physics to display: a collider enters the trigger, the region looks for a
 * controller on it, and the controller shows its listed objects until the collider leaves again.
 * The tests only move transforms and step the runtime, so the enter and exit events come from the
 * simulation itself.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "game/map/visible_object_controller.h"
#include "game/map/visible_region.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
const engine::Vector3 Outside{10.0f, 0.0f, 0.0f};

// A region at the origin and, outside it, a walker that carries a sign and a stranger that carries none.
class VisibleRegionTest : public ::testing::Test {
protected:
    VisibleRegionTest() {
        region.AddComponent<engine::SphereCollider>(1.0f).SetIsTrigger(true);
        region.AddComponent<game::VisibleRegion>();
        walker.GetTransform().SetPosition(Outside);
        walker.AddComponent<engine::SphereCollider>(0.3f);
        // The sign is a separate object that stays where it is; only this list ties it to the
        // walker.
        walker.AddComponent<game::VisibleObjectController>().visibleObjects.push_back(
            sign.AddComponent<game::VisibleObject>().SelfRef<game::VisibleObject>());
        stranger.GetTransform().SetPosition(Outside);
        stranger.AddComponent<engine::SphereCollider>(0.3f);
        // Runs a frame with both bodies outside, so the first overlap a test makes is an entry.
        Steps(1);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    engine::GameObject& region = scene.CreateGameObject("Region");
    engine::GameObject& walker = scene.CreateGameObject("Walker");
    engine::GameObject& sign = scene.CreateGameObject("Sign");
    engine::GameObject& stranger = scene.CreateGameObject("Stranger");
};

TEST_F(VisibleRegionTest, ShowsTheWalkersObjectsWhileItIsInside) {
    // The walker's sphere has radius 0.3 and reaches x 0.8 at most, so it lies wholly inside the
    // region's radius of 1.
    walker.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    Steps(20);
    EXPECT_TRUE(sign.ActiveSelf());
    EXPECT_FLOAT_EQ(sign.GetTransform().LocalScale().x, 1.0f);
    walker.GetTransform().SetPosition(Outside);
    Steps(20);
    EXPECT_FALSE(sign.ActiveSelf());
}

TEST_F(VisibleRegionTest, EnteringAndLeavingQuicklyEndsSwitchedOff) {
    walker.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    // Two frames are enough for the entry to be noticed, yet give the show at most 0.03 s before
    // the exit reverses it.
    Steps(2);
    ASSERT_TRUE(sign.ActiveSelf());
    walker.GetTransform().SetPosition(Outside);
    Steps(20);
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_FLOAT_EQ(sign.GetTransform().LocalScale().x, 0.0f);
}

TEST_F(VisibleRegionTest, IgnoresCollidersWithoutAController) {
    // The stranger has a collider, so it does overlap the trigger, but there is no controller on
    // it to call.
    stranger.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    Steps(20);
    EXPECT_FALSE(sign.ActiveSelf());
}

} // namespace
