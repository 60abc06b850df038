/*
 * Checks what OverlapSphereNonAlloc writes into the caller's buffer: how many hits, in which
 * order, and which colliders count. Tests place colliders in the fixture's world and read the hits
 * back by name through Around. Moves and turns reach the query at the next step, so tests that
 * depend on a changed pose step first.
 */
#include "engine/physics/physics.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::LayerMask;
using engine::Vector3;
using Names = std::vector<std::string>;

class PhysicsOverlap : public ::testing::Test {
protected:
    // Names of the objects found around the origin within `radius`, through a buffer of `capacity`.
    Names Around(float radius, std::size_t capacity = 16, int layerMask = LayerMask::Everything) {
        // The count never passes the buffer's size in these tests, so the loop reads only filled
        // slots. Names keep the order of the query, which lets a test compare order as well as
        // content.
        std::vector<engine::Collider*> buffer(capacity, nullptr);
        const int count = engine::Physics::OverlapSphereNonAlloc(Vector3(0.0f), radius, buffer, layerMask);
        Names names;
        for (int i = 0; i < count; ++i) {
            names.push_back(buffer[static_cast<std::size_t>(i)]->GetGameObject().Name());
        }
        return names;
    }

    physics_test::PhysicsScene world;
};

TEST_F(PhysicsOverlap, FillsAtMostTheBufferInCreationOrder) {
    // Created in an order unrelated to distance.
    world.Place<engine::SphereCollider>("A", Vector3(2.0f, 0.0f, 0.0f));
    world.Place<engine::SphereCollider>("B", Vector3(0.0f, 0.0f, 0.5f));
    world.Place<engine::SphereCollider>("Far", Vector3(9.0f, 0.0f, 0.0f));
    world.Place<engine::SphereCollider>("C", Vector3(0.0f, -1.0f, 0.0f));
    world.Place<engine::SphereCollider>("D", Vector3(-0.5f, 0.0f, 1.0f));
    world.Step();

    EXPECT_EQ(Around(2.0f), (Names{"A", "B", "C", "D"}));
    // By distance the order would be B, C, D, A. Keeping A and dropping D shows that a full buffer
    // cuts off the latest created, not the farthest.
    EXPECT_EQ(Around(2.0f, 3), (Names{"A", "B", "C"}));
    EXPECT_TRUE(Around(2.0f, 0).empty());

    std::array<engine::Collider*, 8> buffer{};
    // The buffer has room for 8 and gets 4 hits, so slot 4 is the first one that must stay null.
    EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc(Vector3(0.0f), 2.0f, buffer, LayerMask::Everything), 4);
    EXPECT_EQ(buffer[4], nullptr) << "nothing is written past the hits";
}

TEST_F(PhysicsOverlap, LayerMaskPicksTheObjectsLayers) {
    for (const int layer : {0, 3, 8, 31}) {
        auto& collider = world.Place<engine::SphereCollider>("L" + std::to_string(layer), Vector3(0.0f));
        // The layer is set after the collider was added, so the query must use the object's
        // present layer.
        collider.GetGameObject().SetLayer(layer);
    }
    world.Step();

    struct Case {
        int Mask;
        Names Found;
    };
    const std::vector<Case> cases{
        {LayerMask::Everything, {"L0", "L3", "L8", "L31"}},
        {LayerMask::Nothing, {}},
        {LayerMask::GetMask(3), {"L3"}},
        {LayerMask::GetMask(31, 0), {"L0", "L31"}},
        {LayerMask::GetMask(1, 2), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mask);
        // The objects share one position, so the mask alone decides which are found.
        EXPECT_EQ(Around(1.0f, 16, c.Mask), c.Found);
    }
}

TEST_F(PhysicsOverlap, FindsTriggersAndSkipsWhatIsSwitchedOff) {
    world.Place<engine::SphereCollider>("Solid", Vector3(0.0f));
    world.Place<engine::SphereCollider>("Trigger", Vector3(0.0f)).SetIsTrigger(true);
    // Switching off the component and switching off its object are separate states, and either one
    // hides the collider.
    world.Place<engine::SphereCollider>("Disabled", Vector3(0.0f)).SetEnabled(false);
    world.Place<engine::SphereCollider>("Inactive", Vector3(0.0f)).GetGameObject().SetActive(false);
    // Found before any physics step, where it was switched on.
    EXPECT_EQ(Around(1.0f), (Names{"Solid", "Trigger"}));
}

TEST_F(PhysicsOverlap, SeesCollidersWhereTheLastStepLeftThem) {
    auto& ball = world.Place<engine::SphereCollider>("Ball", Vector3(5.0f, 0.0f, 0.0f));
    world.Step();
    ball.GetTransform().SetPosition(Vector3(0.0f));
    // The transform is already at the origin, but physics still holds the ball at x = 5, out of
    // reach of a sphere of radius 1.
    EXPECT_TRUE(Around(1.0f).empty());
    world.Step();
    EXPECT_EQ(Around(1.0f), (Names{"Ball"}));
}

TEST_F(PhysicsOverlap, NearMissInsideTheMarginIsNoHit) {
    // Boxes turned edge-on to a probe of radius 1. Bullet rounds a box's edges by its collision
    // margin and still reports the edge that just reaches the probe, at a distance above zero.
    constexpr float halfDiagonal = 0.70710678f;
    // Turned by 45 degrees, a unit box reaches 0.7071 towards the origin. Near's edge thus ends at
    // exactly 1, on the probe's surface, while Inside's edge ends at -0.97, which is 0.03 within
    // it.
    auto& near = world.Place<engine::BoxCollider>("Near", Vector3(1.0f + halfDiagonal, 0.0f, 0.0f), Vector3(1.0f));
    auto& inside = world.Place<engine::BoxCollider>("Inside", Vector3(-0.97f - halfDiagonal, 0.0f, 0.0f), Vector3(1.0f));
    near.GetTransform().SetEulerAngles(Vector3(0.0f, 45.0f, 0.0f));
    inside.GetTransform().SetEulerAngles(Vector3(0.0f, 45.0f, 0.0f));
    // The boxes were turned after they were placed, so a step must pass the rotation on before the
    // query.
    world.Step();
    EXPECT_EQ(Around(1.0f), (Names{"Inside"}));
}

} // namespace
