/*
 * Checks conversions between screen points, world points and a rectangle's local coordinates. One
 * test uses an overlay canvas, with a null camera and the canvas scale in between; the other uses
 * a rectangle in the world seen through an orthographic camera, and includes the views for which
 * no local point exists.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform_utility.h"
#include "ui_scene.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using ui_test::At;
using ui_test::ExpectNear;
namespace Rtu = engine::RectTransformUtility;

class UiRectTransformUtility : public ::testing::Test {
protected:
    ui_test::UiScene ui;
};

TEST_F(UiRectTransformUtility, OverlayPointsGoThroughTheCanvasScale) {
    ASSERT_TRUE(ui.registry.SetScreenSize({540, 960}));
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    RectTransform& box = ui.Element("box", canvas, At({100, 0}, {200, 200}));
    box.SetPivot({0.0f, 0.0f});

    // The box's pivot is 100 units right of the centre: at half scale, screen (320, 480).
    Vector2 local;
    ASSERT_TRUE(Rtu::ScreenPointToLocalPointInRectangle(box, {345, 500}, nullptr, local));
    // The point is (25, 20) pixels from the pivot, which at half scale is (50, 40) canvas units.
    ExpectNear(local, {50.0f, 40.0f});
    EXPECT_TRUE(Rtu::RectangleContainsScreenPoint(box, {345, 500}, nullptr));
    // On screen the box covers x 320 to 420 and y 480 to 580, so this point is just to its left
    // and the next just above it.
    EXPECT_FALSE(Rtu::RectangleContainsScreenPoint(box, {315, 500}, nullptr));
    EXPECT_FALSE(Rtu::RectangleContainsScreenPoint(box, {345, 585}, nullptr));
    // Without a camera, world x and y are already pixels and z is dropped.
    ExpectNear(Rtu::WorldToScreenPoint(nullptr, {12.0f, 34.0f, 56.0f}), {12.0f, 34.0f});
}

TEST_F(UiRectTransformUtility, WorldSpaceRectanglesAreHitThroughTheirCamera) {
    engine::GameObject& eye = ui.scene.CreateGameObject("camera");
    auto& camera = eye.AddComponent<ui_test::OrthoCamera>();
    engine::GameObject& sign = ui.scene.CreateGameObject("sign");
    sign.GetTransform().SetPosition({2.0f, 1.0f, 10.0f});
    sign.GetTransform().SetLocalScale(Vector3(0.01f));
    auto& rect = sign.AddComponent<RectTransform>();
    rect.SetSizeDelta({100.0f, 100.0f});

    // World (2.25, 1.1) is 0.25 and 0.1 units from the sign's pivot: 25 and 10 canvas units.
    const Vector2 screen = Rtu::WorldToScreenPoint(&camera, {2.25f, 1.1f, 10.0f});
    // The camera shows 100 pixels to a world unit around the screen centre (540, 960).
    ExpectNear(screen, {540.0f + 225.0f, 960.0f + 110.0f});
    Vector2 local;
    ASSERT_TRUE(Rtu::ScreenPointToLocalPointInRectangle(rect, screen, &camera, local));
    ExpectNear(local, {25.0f, 10.0f});

    eye.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    EXPECT_FALSE(Rtu::ScreenPointToLocalPointInRectangle(rect, screen, &camera, local)) << "behind the camera";
    // The camera goes back to its first place, so that the turned sign alone accounts for the next
    // failure: its plane now runs along the line of sight and is never crossed.
    eye.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    sign.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_FALSE(Rtu::ScreenPointToLocalPointInRectangle(rect, screen, &camera, local)) << "seen edge-on";
}

} // namespace
