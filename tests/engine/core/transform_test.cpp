#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformHierarchy : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::Transform& parent = scene.CreateGameObject("parent").GetTransform();
    engine::Transform& child = scene.CreateGameObject("child").GetTransform();
};

TEST_F(TransformHierarchy, LeftHandedYawTurnsForwardToRight) {
    parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
    ExpectNear(parent.Forward(), engine::Vectors::Right);
    ExpectNear(parent.Right(), engine::Vectors::Back);
    const engine::Vector3 euler = engine::Quaternions::ToEuler(engine::Quaternions::Euler(30.0f, 45.0f, 10.0f));
    ExpectNear(euler, {30.0f, 45.0f, 10.0f});
}

TEST_F(TransformHierarchy, ParentingKeepsWorldPoseOrLocalValues) {
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    child.SetPosition({10.0f, 0.0f, 4.0f});

    child.SetParent(&parent);
    ExpectNear(child.Position(), {10.0f, 0.0f, 4.0f});
    ExpectNear(child.LocalPosition(), {-2.0f, 0.0f, 0.0f});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1.0f, 2.0f, 3.0f})), {1.0f, 2.0f, 3.0f});

    child.SetParent(nullptr, false);
    ExpectNear(child.Position(), {-2.0f, 0.0f, 0.0f});
}

TEST_F(TransformHierarchy, SiblingOrderAndCycleRefusal) {
    engine::Transform& second = scene.CreateGameObject("second", &parent).GetTransform();
    child.SetParent(&parent);
    EXPECT_EQ(child.GetSiblingIndex(), 1u);
    child.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &child);
    EXPECT_EQ(&parent.GetChild(1), &second);

    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr) << "a parent cannot become its own child's child";
}

} // namespace
