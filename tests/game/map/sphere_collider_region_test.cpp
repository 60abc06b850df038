/*
 * Checks that a region writes half its range into the sphere collider beside it, and does so only
 * when UpdateRange is called.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "game/map/sphere_collider_region.h"

namespace {

class SphereColliderRegionTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    engine::GameObject& object = scene.CreateGameObject("Region");
};

TEST_F(SphereColliderRegionTest, KeepsTheSceneRadiusUntilTheRangeIsApplied) {
    auto& sphere = object.AddComponent<engine::SphereCollider>(0.75f);
    auto& region = object.AddComponent<game::SphereColliderRegion>();
    region.range = 6.0f;
    // Running a frame shows that start-up leaves the authored radius alone.
    runtime.Step(1.0f / 60);
    EXPECT_EQ(sphere.Radius(), 0.75f);
    region.UpdateRange();
    EXPECT_EQ(sphere.Radius(), 3.0f);
}

TEST_F(SphereColliderRegionTest, FindsASphereAddedAfterIt) {
    auto& region = object.AddComponent<game::SphereColliderRegion>();
    // With no sphere present the call must pass harmlessly, and it must not stop the next call
    // from finding one. The default range gives radius 1.
    region.UpdateRange();
    auto& sphere = object.AddComponent<engine::SphereCollider>(0.75f);
    region.UpdateRange();
    EXPECT_EQ(sphere.Radius(), 1.0f);
}

} // namespace
