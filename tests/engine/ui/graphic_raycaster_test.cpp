/*
 * Checks which graphics a raycast finds under a screen point and in what order. Most tests go
 * through HitsAt, which casts at an offset from the screen centre and returns the names, topmost
 * first. They cover drawing order, graphics and groups that let the pointer through, masks, and
 * the order of several canvases. The last test also reads the raw results for the camera and world
 * position of a hit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "ui_scene.h"

namespace {

using engine::Image;
using engine::Vector2;
using ui_test::At;

// Two overlapping 200-unit squares on one canvas: "back", then "front" 100 units to its right.
class UiGraphicRaycaster : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Image& back = ui.Add<Image>("back", canvas, At({0, 0}, {200, 200}));
    Image& front = ui.Add<Image>("front", canvas, At({100, 0}, {200, 200}));
    // Kept as a member so that a test can look at the full results of its last HitsAt call.
    std::vector<engine::RaycastResult> results;

    // Names of what is under the point, topmost first.
    std::vector<std::string> HitsAt(const Vector2& offsetFromCentre) {
        // The cast replaces what the vector held before; the tests call this several times and
        // expect just the hits of the latest point.
        engine::RaycastGraphics(ui.registry, Vector2(540.0f, 960.0f) + offsetFromCentre, results);
        std::vector<std::string> names;
        for (const engine::RaycastResult& hit : results) {
            names.push_back(hit.gameObject->Name());
        }
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(UiGraphicRaycaster, LaterSiblingsAndChildrenAreOnTop) {
    ui.Add<Image>("badge", back, At({50, 0}, {40, 40}));
    // Badge is drawn over its parent back, but front is a later sibling of back and so lies above
    // that whole subtree.
    EXPECT_EQ(HitsAt({50, 0}), (Names{"front", "badge", "back"}));
    EXPECT_EQ(HitsAt({-50, 0}), (Names{"back"}));
    EXPECT_EQ(HitsAt({500, 0}), Names{});

    back.GetTransform().SetAsLastSibling();
    // Moving back to the end takes its child along, which puts both above front.
    EXPECT_EQ(HitsAt({50, 0}), (Names{"badge", "back", "front"}));
}

TEST_F(UiGraphicRaycaster, ThePointerPassesThroughWhatDoesNotCatchIt) {
    front.SetRaycastTarget(false);
    EXPECT_EQ(HitsAt({50, 0}), (Names{"back"}));
    // Each switch is set back before the next is tried, so that a miss can come from one cause
    // alone.
    front.SetRaycastTarget(true);
    front.SetEnabled(false);
    EXPECT_EQ(HitsAt({50, 0}), (Names{"back"}));
    front.SetEnabled(true);
    front.GetGameObject().SetActive(false);
    EXPECT_EQ(HitsAt({50, 0}), (Names{"back"}));
}

TEST_F(UiGraphicRaycaster, AGroupThatDoesNotBlockRaycastsLetsItsWholeSubtreeThrough) {
    ui.Add<Image>("badge", front, At({0, 0}, {40, 40}));
    auto& group = front.GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // Back ends exactly at offset 100 and is not hit there, so a rectangle's right edge does not
    // belong to it. The empty list therefore shows that both front and its badge let the pointer
    // through.
    EXPECT_EQ(HitsAt({100, 0}), Names{});
    EXPECT_EQ(HitsAt({50, 0}), (Names{"back"}));
    // A disabled group has no say, so its setting no longer applies and both graphics are hit
    // again.
    group.SetEnabled(false);
    EXPECT_EQ(HitsAt({100, 0}), (Names{"badge", "front"}));
}

TEST_F(UiGraphicRaycaster, AMaskHidesChildrenOutsideIt) {
    back.GetGameObject().AddComponent<engine::RectMask>();
    ui.Add<Image>("spilling", back, At({80, 0}, {100, 100}));
    // Inside the mask the child is hit; past the mask's edge it is not, though its rectangle is there.
    EXPECT_EQ(HitsAt({90, 0}), (Names{"front", "spilling", "back"}));
    // The child spans offsets 30 to 130, while the mask on back ends at 100. At 120 the child is
    // therefore cut off, and front, which is not under the mask, remains.
    EXPECT_EQ(HitsAt({120, 0}), (Names{"front"}));
}

TEST_F(UiGraphicRaycaster, CanvasesAreSearchedTopmostFirst) {
    engine::Canvas& popup = ui.MakeCanvas("popup", 5);
    ui.Add<Image>("dialog", popup, At({0, 0}, {300, 300}));
    engine::Canvas& hud = ui.MakeCanvas("hud", -1);
    ui.Add<Image>("hudIcon", hud, At({0, 0}, {300, 300}));
    // The fixture's canvas keeps its default order and falls between 5 and -1. Canvas order
    // outranks sibling order, so hits of different canvases never mix.
    EXPECT_EQ(HitsAt({50, 0}), (Names{"dialog", "front", "back", "hudIcon"}));

    popup.SetSortingOrder(-5);
    EXPECT_EQ(HitsAt({50, 0}), (Names{"front", "back", "hudIcon", "dialog"}));
}

TEST_F(UiGraphicRaycaster, WorldSpaceCanvasesAreHitThroughTheirCameraBelowOverlays) {
    engine::GameObject& eye = ui.scene.CreateGameObject("camera");
    auto& camera = eye.AddComponent<ui_test::OrthoCamera>();
    engine::GameObject& label = ui.scene.CreateGameObject("label");
    label.GetTransform().SetPosition({0.5f, 0.0f, 10.0f});
    label.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});
    label.AddComponent<Image>();
    auto& world = label.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    // A high order on purpose: the label must still come after the overlay hits.
    world.SetSortingOrder(100);

    // One world unit wide at 100 pixels per unit, centred 50 pixels right of the screen's centre.
    EXPECT_EQ(HitsAt({50, 0}), (Names{"front", "back"})) << "a world canvas without a camera is not hit";
    world.SetWorldCamera(camera.SelfRef<engine::EventCamera>());
    EXPECT_EQ(HitsAt({50, 0}), (Names{"front", "back", "label"}));
    EXPECT_EQ(results.back().camera.Get(), &camera);
    // Overlay hits carry no camera, which tells them apart from hits on a world canvas.
    EXPECT_EQ(results.front().camera.Get(), nullptr);
    // The tapped point is 50 pixels right of the centre, or 0.5 world units, and the depth of 10
    // is that of the label's plane.
    EXPECT_NEAR(results.back().worldPosition.x, 0.5f, 1e-4f);
    EXPECT_NEAR(results.back().worldPosition.z, 10.0f, 1e-4f);
}

} // namespace
