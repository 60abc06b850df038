/*
 * Checks how a canvas turns the screen size into a scale and a rectangle, and how the registry
 * orders the canvases it lists. Setting the screen size on the registry reaches an overlay canvas
 * through its scale factor and corners, while a world space canvas follows its transform instead.
 * Sorting order, render mode and active state decide the list, which the tests read afresh after a
 * change.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "ui_scene.h"

namespace {

using engine::Canvas;
using engine::CanvasRenderMode;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using ui_test::ExpectNear;
using ui_test::Placement;

class UiCanvas : public ::testing::Test {
protected:
    ui_test::UiScene ui;
};

TEST_F(UiCanvas, AnOverlayCoversTheScreenInReferenceUnits) {
    struct ScreenCase {
        std::string name;
        Vector2 screen;
        float scale;
    };
    const ScreenCase cases[] = {
        {"540 x 960", {540, 960}, 0.5f},
        {"1080 x 1920", {1080, 1920}, 1.0f},
        {"1440 x 2560", {1440, 2560}, 1440.0f / 1080.0f},
        {"landscape 1920 x 1080", {1920, 1080}, 1920.0f / 1080.0f},
    };
    Canvas& canvas = ui.MakeCanvas("Canvas");
    // A 100-unit square in the upper-right corner.
    RectTransform& corner = ui.Element("corner", canvas, Placement{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    // One canvas goes through the sizes in turn, so a scale or corner left over from the previous
    // screen would fail here.
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ui.registry.SetScreenSize(c.screen));
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        // The canvas measures itself in reference units: a 1920 x 1080 screen at scale 1.778 is
        // 1080 x 607.5 units.
        ExpectNear(canvas.GetRectTransform().Size(), c.screen / c.scale, 1e-2f);

        std::array<Vector3, 4> corners;
        canvas.GetRectTransform().GetWorldCorners(corners);
        ExpectNear(corners[0], {0.0f, 0.0f, 0.0f}, 1e-2f);
        ExpectNear(corners[2], {c.screen.x, c.screen.y, 0.0f}, 1e-2f);
        corner.GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right. On 540 x 960 the 100-unit
        // square is 50 pixels wide, so it starts at (490, 910).
        ExpectNear(corners[0], {c.screen.x - 100.0f * c.scale, c.screen.y - 100.0f * c.scale, 0.0f}, 1e-2f);
        ExpectNear(corners[2], {c.screen.x, c.screen.y, 0.0f}, 1e-2f);
    }
}

TEST_F(UiCanvas, AScreenWithNoAreaIsRefused) {
    Canvas& canvas = ui.MakeCanvas("Canvas");
    ASSERT_TRUE(ui.registry.SetScreenSize({540, 960}));
    EXPECT_FALSE(ui.registry.SetScreenSize({0, 960}));
    EXPECT_FALSE(ui.registry.SetScreenSize({540, -1}));
    // The refused sizes leave the last accepted one in force, and with it the scale of 540 / 1080.
    ExpectNear(ui.registry.ScreenSize(), {540.0f, 960.0f});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
}

TEST_F(UiCanvas, AWorldSpaceCanvasKeepsItsTransformAndShrinksByItsPixelsPerUnit) {
    engine::GameObject& building = ui.scene.CreateGameObject("building");
    building.GetTransform().SetPosition({10.0f, 2.0f, 5.0f});
    engine::GameObject& label = ui.scene.CreateGameObject("label", &building.GetTransform());
    label.AddComponent<RectTransform>().SetSizeDelta({200.0f, 100.0f});
    auto& canvas = label.AddComponent<Canvas>(CanvasRenderMode::WorldSpace);
    canvas.SetPixelsPerUnit(100.0f);

    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    std::array<Vector3, 4> corners;
    canvas.GetRectTransform().GetWorldCorners(corners);
    // At 100 pixels per unit, 200 x 100 becomes 2 x 1 world units around the building's (10, 2,
    // 5), which the label inherits as its child. The scale factor stays 1 and plays no part in
    // this.
    ExpectNear(corners[0], {9.0f, 1.5f, 5.0f});
    ExpectNear(corners[2], {11.0f, 2.5f, 5.0f});
}

TEST_F(UiCanvas, RegistryListsOverlaysAboveTheWorldThenBySortingOrderThenLaterFirst) {
    Canvas& hud = ui.MakeCanvas("hud", 0);
    Canvas& popup = ui.MakeCanvas("popup", 10);
    Canvas& world = ui.MakeCanvas("world", 50);
    world.SetRenderMode(CanvasRenderMode::WorldSpace);
    Canvas& toast = ui.MakeCanvas("toast", 0);

    // The world canvas comes last in spite of its order of 50, because render mode is compared
    // before sorting order. Toast and hud tie at 0, and the one made later goes first.
    const std::array<const Canvas*, 4> expected{&popup, &toast, &hud, &world};
    ASSERT_EQ(ui.registry.Canvases().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ui.registry.Canvases()[i], expected[i]) << i;
    }

    hud.SetSortingOrder(20);
    EXPECT_EQ(ui.registry.Canvases().front(), &hud);
    popup.GetGameObject().SetActive(false);
    EXPECT_EQ(ui.registry.Canvases().size(), 3u);
}

TEST_F(UiCanvas, ACanvasSortedWhileItsObjectIsStillBeingBuiltIsListedOnce) {
    ui.runtime.Scenes().BeginBatch();
    engine::GameObject& object = ui.scene.CreateGameObject("built");
    auto& canvas = object.AddComponent<Canvas>();
    // The canvas is not listed yet while the batch is open, so a change of order must not add an
    // entry that the end of the batch would then add again.
    canvas.SetSortingOrder(3);
    EXPECT_TRUE(ui.registry.Canvases().empty());
    ui.runtime.Scenes().EndBatch();
    ASSERT_EQ(ui.registry.Canvases().size(), 1u);
    EXPECT_EQ(ui.registry.Canvases()[0], &canvas);
}

} // namespace
