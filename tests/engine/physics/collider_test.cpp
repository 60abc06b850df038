/*
 * Checks that the volume physics sees matches a collider's shape, centre, scale and rotation. Each
 * table row builds one collider in a new scene, a step hands its pose to physics, and tiny overlap
 * spheres then probe points just within and just beyond the expected surface. A second test
 * changes a radius between two steps.
 */
#include "engine/physics/collider.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::CapsuleDirection;
using engine::Vector3;

// A collider set up on an object at the origin, and points probed around it: inside or outside.
struct PoseCase {
    const char* Name;
    // Runs before the step, so it may place the collider first and alter its transform afterwards.
    std::function<void(physics_test::PhysicsScene&)> Build;
    std::vector<Vector3> Inside;
    std::vector<Vector3> Outside;
};

// Changes the scale only after the collider exists, so the volume has to follow a later change.
engine::GameObject& Scaled(engine::Collider& collider, const Vector3& scale) {
    collider.GetTransform().SetLocalScale(scale);
    return collider.GetGameObject();
}

TEST(PhysicsColliders, VolumesFollowTheTransformCentreAndScale) {
    // Points sit close to the expected surface on either side. A ball of radius 1 scaled by 1, -3,
    // 1 gets radius 3, the sign being dropped. A box of 2, 1, 4 with X doubled has half extents 2,
    // 0.5, 2.
    const std::vector<PoseCase> cases{
        {"ball takes the largest scale component",
         [](auto& s) { Scaled(s.template Place<engine::SphereCollider>("V", Vector3(0.0f), 1.0f), {1, -3, 1}); },
         {{0, 2.9f, 0}, {2.9f, 0, 0}},
         {{0, 3.1f, 0}}},
        {"box scales per axis",
         [](auto& s) { Scaled(s.template Place<engine::BoxCollider>("V", Vector3(0.0f), Vector3(2, 1, 4)), {2, 1, 1}); },
         {{1.9f, 0, 1.9f}, {0, 0.45f, 0}},
         {{2.1f, 0, 0}, {0, 0.55f, 0}, {0, 0, 2.1f}}},
        {"box turns with its object",
         [](auto& s) {
             // At 45 degrees a corner of the 2 by 2 outline points along X and reaches 1.41, so
             // 1.35 is inside. The point 0.75, 0.75 is 1.06 from the centre, past the turned face
             // at 1. The template keyword is needed because the type of s is deduced.
             s.template Place<engine::BoxCollider>("V", Vector3(0.0f), Vector3(2, 1, 2))
                 .GetTransform()
                 .SetEulerAngles({0, 45, 0});
         },
         {{1.35f, 0, 0}},
         {{1.5f, 0, 0}, {0.75f, 0, 0.75f}}},
        {"capsule along Y, caps included in the height",
         [](auto& s) { s.template Place<engine::CapsuleCollider>("V", Vector3(0.0f), 0.5f, 4.0f); },
         {{0, 1.9f, 0}, {0.45f, 0, 0}},
         {{0, 2.1f, 0}, {0.55f, 0, 0}}},
        {"capsule along X",
         [](auto& s) { s.template Place<engine::CapsuleCollider>("V", Vector3(0.0f), 0.5f, 4.0f, CapsuleDirection::X); },
         {{1.9f, 0, 0}},
         {{2.1f, 0, 0}, {0, 0.55f, 0}}},
        {"capsule along Z, radius scaled by the larger cross axis",
         [](auto& s) {
             // Across the Z axis the scales are 2 and 1; the larger makes the radius 1 even along
             // Y. The height follows Z, so the ends stay at 2.
             Scaled(s.template Place<engine::CapsuleCollider>("V", Vector3(0.0f), 0.5f, 4.0f, CapsuleDirection::Z),
                    {2, 1, 1});
         },
         {{0, 0, 1.9f}, {0, 0.95f, 0}},
         {{0, 0, 2.1f}, {0, 1.05f, 0}}},
        {"short capsule is a ball",
         [](auto& s) { s.template Place<engine::CapsuleCollider>("V", Vector3(0.0f), 1.0f, 1.0f); },
         {{0, 0.95f, 0}},
         {{0, 1.05f, 0}}},
        {"centre turns and scales with the parent",
         [](auto& s) {
             engine::GameObject& parent = s.scene.CreateGameObject("Parent");
             parent.GetTransform().SetPosition({10, 0, 0});
             parent.GetTransform().SetEulerAngles({0, 90, 0});
             parent.GetTransform().SetLocalScale({2, 2, 2});
             auto& ball = s.template Place<engine::SphereCollider>("V", Vector3(0.0f), 0.5f);
             // With false the ball keeps its local pose and lands on the parent's origin. Its
             // centre, 1 along Z, is doubled and turned onto X, giving 12, 0, 0 with a radius of
             // 1. The outside point 10, 0, 2 is where the centre would be without the turn.
             ball.GetTransform().SetParent(&parent.GetTransform(), false);
             ball.SetCenter({0, 0, 1});
         },
         {{12, 0, 0}, {12.9f, 0, 0}},
         {{10, 0, 2}, {13.1f, 0, 0}}},
    };
    for (const PoseCase& poseCase : cases) {
        SCOPED_TRACE(poseCase.Name);
        physics_test::PhysicsScene scene;
        poseCase.Build(scene);
        scene.Step();
        // One slot is enough, since only one collider exists and the count is either 0 or 1.
        engine::Collider* hit[1] = {};
        for (const Vector3& point : poseCase.Inside) {
            EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc(point, 0.001f, hit), 1)
                << point.x << ", " << point.y << ", " << point.z;
        }
        for (const Vector3& point : poseCase.Outside) {
            EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc(point, 0.001f, hit), 0)
                << point.x << ", " << point.y << ", " << point.z;
        }
    }
}

TEST(PhysicsColliders, ResizingTakesEffectAtTheNextStep) {
    physics_test::PhysicsScene scene;
    auto& ball = scene.Place<engine::SphereCollider>("V", Vector3(0.0f), 1.0f);
    scene.Step();
    // The first step has already taken in radius 1, so a hit at 2.9 can come only from the new
    // size.
    ball.SetRadius(3.0f);
    scene.Step();
    engine::Collider* hit[1] = {};
    EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc({2.9f, 0, 0}, 0.001f, hit), 1);
}

} // namespace
