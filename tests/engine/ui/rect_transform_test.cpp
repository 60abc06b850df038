/*
 * Checks how anchors, pivot, anchored position and size delta determine a rectangle, and how it
 * follows changes to its parent. The fixture makes a root rectangle without a parent, and the
 * tests hang children from it. Results are read in three spaces: the rectangle relative to its own
 * pivot, the local position relative to the parent's pivot, and corners in world space.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "ui_scene.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using ui_test::At;
using ui_test::ExpectNear;
using ui_test::Placement;

// A 400 × 200 parent centred on the origin: its rectangle runs from (-200, -100) to (200, 100).
class UiRectTransform : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::GameObject& root = ui.scene.CreateGameObject("root");
    RectTransform& parent = root.AddComponent<RectTransform>();

    // With no parent rectangle to stretch against, the size delta is the whole size.
    void SetUp() override { parent.SetSizeDelta({400.0f, 200.0f}); }
};

struct RectCase {
    std::string name;
    // The values are, in order, the minimum and maximum anchors, the pivot, the anchored position
    // and the size delta.
    Placement placement;
    Rect rect;
    Vector2 localPosition;
};

TEST_F(UiRectTransform, AnchorsAndPivotPlaceTheRectangle) {
    // The size is the span between the anchors plus the size delta, and the anchored position
    // counts from the point the pivot marks within that span. For the strip along the top, the
    // width is 400 + 0 and the height 0 + 30; its pivot is at y 100 - 10 = 90.
    const RectCase cases[] = {
        {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 20.0f}, {100.0f, 50.0f}},
         {-50.0f, -25.0f, 100.0f, 50.0f}, {10.0f, 20.0f}},
        {"lower-left corner", {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 5.0f}, {50.0f, 50.0f}},
         {0.0f, 0.0f, 50.0f, 50.0f}, {-195.0f, -95.0f}},
        {"upper-right corner", {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-10.0f, -10.0f}, {40.0f, 20.0f}},
         {-40.0f, -20.0f, 40.0f, 20.0f}, {190.0f, 90.0f}},
        {"full stretch with a margin", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-20.0f, -40.0f}},
         {-190.0f, -80.0f, 380.0f, 160.0f}, {0.0f, 0.0f}},
        {"strip along the top", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f}, {0.0f, 30.0f}},
         {-200.0f, -30.0f, 400.0f, 30.0f}, {0.0f, 90.0f}},
        {"stretch with an off-centre pivot", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
         {0.0f, 0.0f, 400.0f, 200.0f}, {-200.0f, -100.0f}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = ui.Element(c.name, parent, c.placement);
        ExpectNear(child.GetRect(), c.rect);
        const Vector3& local = child.GetTransform().LocalPosition();
        ExpectNear(Vector2(local.x, local.y), c.localPosition);
        ExpectNear(child.AnchoredPosition(), c.placement.anchoredPosition);
    }
}

TEST_F(UiRectTransform, ResizingTheParentKeepsAnchoredPositionsAndStretchesDownTheTree) {
    RectTransform& corner = ui.Element("corner", parent, {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}});
    RectTransform& panel = ui.Element("panel", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}});
    RectTransform& badge = ui.Element("badge", panel, {{1, 1}, {1, 1}, {1, 1}, {-2, -2}, {10, 10}});

    parent.SetSizeDelta({800.0f, 400.0f});

    ExpectNear(corner.AnchoredPosition(), {5.0f, 5.0f});
    // The parent's lower-left corner is now (-400, -200), and the child stays 5 units in from it
    // on both axes.
    ExpectNear(Vector2(corner.GetTransform().LocalPosition()), {-395.0f, -195.0f});
    ExpectNear(panel.Size(), {780.0f, 360.0f});
    // The badge still hugs the panel's upper-right corner, two units in.
    std::array<Vector3, 4> corners;
    badge.GetWorldCorners(corners);
    // Index 0 is the lower-left corner and index 2 the upper-right. The panel's own upper-right
    // corner is at (390, 180), which puts the badge's at (388, 178).
    ExpectNear(corners[2], {388.0f, 178.0f, 0.0f});
    ExpectNear(corners[0], {378.0f, 168.0f, 0.0f});
}

TEST_F(UiRectTransform, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& child = ui.Element("child", parent, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
    child.GetTransform().SetLocalPosition({150.0f, -80.0f, 3.0f});
    // Both anchors are at the parent's lower-right corner, (200, -100), so a local position of
    // (150, -80) is (-50, 20) away from them.
    ExpectNear(child.AnchoredPosition(), {-50.0f, 20.0f});

    root.GetTransform().SetPosition({1000.0f, 0.0f, 0.0f});
    child.SetAnchoredPosition({0.0f, 0.0f});
    // The local position returns to (200, -100) and the root adds 1000 to x. The depth of 3 set
    // through the transform survives, as an anchored position has no z.
    ExpectNear(child.GetTransform().Position(), {1200.0f, -100.0f, 3.0f});
}

TEST_F(UiRectTransform, ChangingThePivotKeepsTheAnchoredPositionAndChildrenFollowTheirAnchors) {
    RectTransform& child = ui.Element("child", parent, At({0.0f, 0.0f}, {20.0f, 20.0f}));
    parent.SetPivot({0.0f, 0.0f});

    // The parent's pivot, still at the origin, is now its lower-left corner; the child stays centred on it.
    ExpectNear(parent.GetRect(), {0.0f, 0.0f, 400.0f, 200.0f});
    // The anchors still mark the middle of the parent, which now lies at (200, 100) from its
    // pivot.
    ExpectNear(child.GetTransform().Position(), {200.0f, 100.0f, 0.0f});
    ExpectNear(child.AnchoredPosition(), {0.0f, 0.0f});
}

TEST_F(UiRectTransform, SizeWithCurrentAnchorsAndOffsets) {
    RectTransform& child = ui.Element("child", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});

    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    // The anchors span 400 units, so a width of 100 needs a size delta of 100 - 400 = -300.
    EXPECT_FLOAT_EQ(child.SizeDelta().x, -300.0f);
    EXPECT_FLOAT_EQ(child.Size().x, 100.0f);

    // The offsets run from the lower-left anchor to the lower-left corner and from the upper-right
    // anchor to the upper-right corner. Setting both replaces the width chosen above: 400 - 10 -
    // 30 = 360.
    child.SetOffsetMin({10.0f, 20.0f});
    child.SetOffsetMax({-30.0f, -40.0f});
    ExpectNear(child.OffsetMin(), {10.0f, 20.0f});
    ExpectNear(child.OffsetMax(), {-30.0f, -40.0f});
    ExpectNear(child.Size(), {360.0f, 140.0f});
    std::array<Vector3, 4> corners;
    child.GetWorldCorners(corners);
    ExpectNear(corners[0], {-190.0f, -80.0f, 0.0f});
    ExpectNear(corners[2], {170.0f, 60.0f, 0.0f});
}

TEST_F(UiRectTransform, WorldCornersFollowScaleAndRotation) {
    RectTransform& child = ui.Element("child", parent, At({100.0f, 0.0f}, {20.0f, 10.0f}));
    root.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    child.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    std::array<Vector3, 4> corners;
    child.GetWorldCorners(corners);
    // Turned a quarter counter-clockwise about z: the lower-left corner (-10, -5) lands at (5, -10).
    ExpectNear(corners[0], {210.0f, -20.0f, 0.0f});
    ExpectNear(corners[2], {190.0f, 20.0f, 0.0f});
}

} // namespace
