/*
 * Checks the transform hierarchy with small poses whose results can be worked out by hand: axis
 * directions, parenting, sibling order and cached world poses. Reads are placed between changes on
 * purpose, since a cached value can only be stale if it was read before. The later tests cover the
 * version stamps that tell a caller whether a world pose or a whole branch has changed since it
 * last looked, and the callback that reports a new parent.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

// Compares each axis within 1e-4, because rotations leave small rounding errors that an exact
// comparison would reject.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformHierarchy : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    // Despite the names, both transforms start without a parent. Each test links them in the way
    // it needs.
    engine::Transform& parent = scene.CreateGameObject("parent").GetTransform();
    engine::Transform& child = scene.CreateGameObject("child").GetTransform();
};

TEST_F(TransformHierarchy, LeftHandedYawTurnsForwardToRight) {
    // A yaw of +90 degrees carries +Z onto +X and +X onto -Z. The expected positions in the tests
    // below rest on this.
    parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
    ExpectNear(parent.Forward(), engine::Vectors::Right);
    ExpectNear(parent.Right(), engine::Vectors::Back);
    // Angles in degrees survive the trip through a quaternion and back.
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
    // The child is 4 along world Z from the parent. The parent's local X points along world -Z, so
    // that is -4 on local X, and the scale of 2 halves it to -2.
    ExpectNear(child.LocalPosition(), {-2.0f, 0.0f, 0.0f});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1.0f, 2.0f, 3.0f})), {1.0f, 2.0f, 3.0f});

    // With false the local values stay, so (-2, 0, 0) is now read as a world position.
    child.SetParent(nullptr, false);
    ExpectNear(child.Position(), {-2.0f, 0.0f, 0.0f});
}

TEST_F(TransformHierarchy, SiblingOrderAndCycleRefusal) {
    engine::Transform& second = scene.CreateGameObject("second", &parent).GetTransform();
    child.SetParent(&parent);
    // "second" was created under the parent first, so the child is appended behind it.
    EXPECT_EQ(child.GetSiblingIndex(), 1u);
    child.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &child);
    EXPECT_EQ(&parent.GetChild(1), &second);

    // Would close a loop, since the child already hangs below this parent. The call is refused and
    // leaves the parent as it was.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr) << "a parent cannot become its own child's child";
}

TEST_F(TransformHierarchy, CachedWorldPoseFollowsEveryAncestor) {
    engine::Transform& grandchild = scene.CreateGameObject("grandchild", &child).GetTransform();
    child.SetParent(&parent, false);
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});
    grandchild.SetLocalPosition({0.0f, 0.0f, 1.0f});
    // This read fills the cache, so each change to the parent below has to make a pose two levels
    // down stale.
    ExpectNear(grandchild.Position(), {0.0f, 0.0f, 2.0f});

    parent.SetPosition({5.0f, 0.0f, 0.0f});
    ExpectNear(grandchild.Position(), {5.0f, 0.0f, 2.0f});
    parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The offset of 2 along Z is turned onto X: 5 + 2 = 7.
    ExpectNear(grandchild.Position(), {7.0f, 0.0f, 0.0f});
    ExpectNear(grandchild.Forward(), engine::Vectors::Right);
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    // The scale doubles the turned offset: 5 + 2 * 2 = 9.
    ExpectNear(grandchild.Position(), {9.0f, 0.0f, 0.0f});
    ExpectNear(grandchild.LossyScale(), {2.0f, 2.0f, 2.0f});
    // Column 3 of the matrix holds the translation.
    ExpectNear(engine::Vector3(grandchild.LocalToWorldMatrix()[3]), grandchild.Position());
    // One local unit along Z is 2 world units along X: 9 + 2 = 11.
    ExpectNear(grandchild.TransformPoint({0.0f, 0.0f, 1.0f}), {11.0f, 0.0f, 0.0f});
    ExpectNear(grandchild.InverseTransformPoint({11.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
}

TEST_F(TransformHierarchy, ReparentingRebuildsTheCachedPose) {
    engine::Transform& other = scene.CreateGameObject("other").GetTransform();
    other.SetPosition({0.0f, 10.0f, 0.0f});
    parent.SetPosition({5.0f, 0.0f, 0.0f});
    child.SetParent(&parent, false);
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});
    ExpectNear(child.Position(), {6.0f, 0.0f, 0.0f});

    // The world pose stays.
    child.SetParent(&other);
    ExpectNear(child.Position(), {6.0f, 0.0f, 0.0f});
    // Local is world minus the new parent's position: 0 - 10 = -10 on Y.
    ExpectNear(child.LocalPosition(), {6.0f, -10.0f, 0.0f});
    other.SetPosition({0.0f, 20.0f, 0.0f});
    // The child now follows its new parent: 20 - 10 = 10 on Y.
    ExpectNear(child.Position(), {6.0f, 10.0f, 0.0f});

    // The local values stay.
    child.SetParent(&parent, false);
    // The local (6, -10, 0) is added to the parent's (5, 0, 0).
    ExpectNear(child.Position(), {11.0f, -10.0f, 0.0f});
    child.SetParent(nullptr, false);
    ExpectNear(child.Position(), {6.0f, -10.0f, 0.0f});
}

TEST_F(TransformHierarchy, WorldVersionGrowsOnlyWhenTheWorldPoseMayHaveChanged) {
    child.SetParent(&parent, false);
    engine::Transform& other = scene.CreateGameObject("other").GetTransform();
    const std::uint64_t childSeen = child.WorldVersion();
    // Taken as a control: changes to the other tree must leave this one alone.
    const std::uint64_t otherSeen = other.WorldVersion();
    EXPECT_EQ(child.WorldVersion(), childSeen) << "reading does not change it";

    child.SetLocalPosition(child.LocalPosition());
    parent.SetPosition(parent.Position());
    EXPECT_EQ(child.WorldVersion(), childSeen) << "setting a value to itself changes nothing";

    parent.SetLocalRotation(engine::Quaternions::Euler(0.0f, 30.0f, 0.0f));
    const std::uint64_t afterTurn = child.WorldVersion();
    EXPECT_GT(afterTurn, childSeen) << "an ancestor turned";
    EXPECT_EQ(other.WorldVersion(), otherSeen) << "an unrelated transform is untouched";

    // Two changes between reads still read as a change, and a later stamp than any read before.
    parent.SetLocalPosition({1.0f, 0.0f, 0.0f});
    parent.SetLocalPosition({2.0f, 0.0f, 0.0f});
    EXPECT_GT(child.WorldVersion(), afterTurn);

    const std::uint64_t beforeReparent = child.WorldVersion();
    // The new parent has not changed since it was read, while the old one has. The child's version
    // must still come out above its last read and not fall back to an older stamp.
    child.SetParent(&other, false);
    EXPECT_GT(child.WorldVersion(), beforeReparent);
}

// Counts its calls, so a test can tell one notification from none or several.
struct ParentWatcher : engine::Behaviour {
    int told = 0;
    void OnTransformParentChanged() override { ++told; }
};

TEST_F(TransformHierarchy, ANewParentIsToldToTheRunningComponentsOfTheMovedBranch) {
    // Done before any watcher exists, so this first parenting is not counted.
    child.SetParent(&parent);
    engine::GameObject& grandchild = scene.CreateGameObject("grandchild", &child);
    engine::GameObject& sleeping = scene.CreateGameObject("sleeping", &child);
    engine::GameObject& other = scene.CreateGameObject("other");
    auto& onChild = child.GetGameObject().AddComponent<ParentWatcher>();
    auto& onGrandchild = grandchild.AddComponent<ParentWatcher>();
    auto& onSleeping = sleeping.AddComponent<ParentWatcher>();
    sleeping.SetActive(false);
    auto& onParent = parent.GetGameObject().AddComponent<ParentWatcher>();
    auto& onOther = other.AddComponent<ParentWatcher>();

    child.SetParent(&other.GetTransform());
    EXPECT_EQ(onChild.told, 1);
    EXPECT_EQ(onGrandchild.told, 1) << "an ancestor's new parent is a change above it too";
    EXPECT_EQ(onSleeping.told, 0) << "switched off";
    EXPECT_EQ(onParent.told + onOther.told, 0) << "the parents themselves are told of children";
    child.SetParent(&other.GetTransform());
    EXPECT_EQ(onChild.told, 1) << "the same parent again is no change";
}

// A root with a branch of two leaves, a second child, and an outside object; the root's
// SubtreeVersion is what a cache of the whole branch compares.
struct Branch {
    // The members are built in the order declared, and each object is created under one declared
    // before it.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::Transform& holder = scene.CreateGameObject("holder").GetTransform();
    engine::Transform& root = scene.CreateGameObject("root", &holder).GetTransform();
    engine::Transform& middle = scene.CreateGameObject("middle", &root).GetTransform();
    engine::Transform& leaf = scene.CreateGameObject("leaf", &middle).GetTransform();
    engine::Transform& otherLeaf = scene.CreateGameObject("otherLeaf", &middle).GetTransform();
    engine::Transform& second = scene.CreateGameObject("second", &root).GetTransform();
    engine::Transform& outside = scene.CreateGameObject("outside").GetTransform();
};

TEST(TransformSubtreeVersion, ChangesWithEveryChangeInsideTheBranchAndNothingElse) {
    struct Case {
        const char* name;
        // A plain function pointer, so the cases capture nothing and reach the objects only
        // through the Branch they are given.
        void (*apply)(Branch& b);
        bool changes;
    };
    const Case cases[] = {
        {"nothing", [](Branch&) {}, false},
        {"a value set to itself", [](Branch& b) { b.leaf.SetLocalPosition(b.leaf.LocalPosition()); }, false},
        {"an outside object moved", [](Branch& b) { b.outside.SetLocalPosition({1, 2, 3}); }, false},
        {"the holder above moved (a world move only)", [](Branch& b) { b.holder.SetLocalPosition({1, 0, 0}); }, false},
        {"the root itself moved", [](Branch& b) { b.root.SetLocalPosition({1, 0, 0}); }, true},
        {"a leaf moved", [](Branch& b) { b.leaf.SetLocalPosition({1, 0, 0}); }, true},
        {"a leaf turned", [](Branch& b) { b.leaf.SetLocalEulerAngles({0, 0, 30}); }, true},
        {"a leaf scaled", [](Branch& b) { b.leaf.SetLocalScale({2, 2, 2}); }, true},
        {"a leaf switched off", [](Branch& b) { b.leaf.GetGameObject().SetActive(false); }, true},
        {"leaves reordered", [](Branch& b) { b.otherLeaf.SetAsFirstSibling(); }, true},
        {"a child added", [](Branch& b) { b.scene.CreateGameObject("new", &b.leaf); }, true},
        {"a leaf taken out", [](Branch& b) { b.leaf.SetParent(nullptr); }, true},
        {"an outside object brought in", [](Branch& b) { b.outside.SetParent(&b.second, false); }, true},
        {"a leaf destroyed",
         [](Branch& b) {
             // Destroy only schedules the removal, so a step is needed before the branch really
             // changes.
             engine::Object::Destroy(b.leaf.GetGameObject());
             b.runtime.Step(1.0f / 60.0f);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new tree, so no stamp from an earlier case can carry over.
        Branch b;
        const std::uint64_t seen = b.root.SubtreeVersion();
        c.apply(b);
        // Only a difference counts as a change. The holder case shows that this version ignores
        // moves above the root, unlike WorldVersion, which follows the ancestors.
        EXPECT_EQ(b.root.SubtreeVersion() != seen, c.changes);
    }
}

TEST(TransformSubtreeVersion, AChangeAfterEachReadIsSeenHoweverTheStampsClimbed) {
    Branch b;
    std::uint64_t seen = b.root.SubtreeVersion();
    // Two changes between reads: the second stops climbing where the first has been.
    b.leaf.SetLocalPosition({1, 0, 0});
    // Both leaves share the middle as parent, so this climb meets an ancestor that the first
    // change has already stamped. The root must still read as changed.
    b.otherLeaf.SetLocalPosition({1, 0, 0});
    EXPECT_NE(b.root.SubtreeVersion(), seen);
    seen = b.root.SubtreeVersion();
    // After a read the same leaf has to climb all the way again.
    b.otherLeaf.SetLocalPosition({2, 0, 0});
    EXPECT_NE(b.root.SubtreeVersion(), seen);

    // A branch stamped since the last read, moved into a tree that was not: the tree sees it.
    const std::uint64_t outsideSeen = b.outside.SubtreeVersion();
    // Stamps the middle's branch while it hangs under the root, with no read since. The move that
    // follows must still reach the outside object, whose own stamp is as it was at its last read.
    b.leaf.SetLocalPosition({3, 0, 0});
    b.middle.SetParent(&b.outside, false);
    EXPECT_NE(b.outside.SubtreeVersion(), outsideSeen);
}

} // namespace
