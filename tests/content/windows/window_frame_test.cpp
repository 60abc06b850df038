/*
 * Checks that a window's scrolling list is cut off at its viewport in both senses: hidden parts
 * take no touch, and nothing of a row is drawn outside. The fixture scrolls the upgrades window so
 * that its top row straddles the upper edge. One test then casts a ray at the hidden button, while
 * the other builds the canvas geometry on the CPU with the real font and sprites and inspects its
 * vertices.
 */
#include "content/windows/window_frame.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "app/font.h"
#include "app/render_vertices.h"
#include "app/ui_atlas.h"
#include "app/ui_batcher.h"
#include "content/sprites.h"
#include "content/windows/window_style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast_result.h"
#include "game/screens/windows/upgrades_window.h"
#include "game_scene_windows.h"

namespace {

using window_look_test::GameSceneWindows;

// The upgrades window open, its rows scrolled up by half a row: the top row stands half above the
// viewport, under the title.
class ScrolledRows : public GameSceneWindows {
protected:
    void SetUp() override {
        LoadGame();
        Open(*game::UpgradesWindow::Instance()->Panel());
        engine::GameObject& rows = Named("Rows", &Named("Upgrades Window"));
        viewport = &Named("Viewport", &rows);
        // Half a row plus 20 units upwards is enough to bring the middle of the top row's Buy
        // Button above the viewport, which the first test asserts before relying on it.
        Named("Content", &rows)
            .GetComponent<engine::RectTransform>()
            ->SetAnchoredPosition({0.0f, content::WindowStyle::UpgradeRowHeight * 0.5f + 20.0f});
        topBuyButton = &Named("Buy Button", &game::UpgradesWindow::Instance()->Displays().front()->GetGameObject());
    }

    [[nodiscard]] std::array<engine::Vector3, 4> ViewportCorners() const {
        std::array<engine::Vector3, 4> corners;
        viewport->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return corners;
    }

    // Both point at objects owned by the scene and are set in SetUp, after the game is loaded.
    engine::GameObject* viewport = nullptr;
    engine::GameObject* topBuyButton = nullptr;
};

TEST_F(ScrolledRows, APartScrolledOutOfTheViewportTakesNoTap) {
    const engine::Vector2 centre = Centre(*topBuyButton);
    ASSERT_GT(centre.y, ViewportCorners()[1].y) << "the button's middle is above the viewport";
    std::vector<engine::RaycastResult> hits;
    runtime.Service<engine::EventSystem>().RaycastAll(centre, hits);
    ASSERT_FALSE(hits.empty());
    for (const engine::RaycastResult& hit : hits) {
        // A hit may land on a child of the button, such as its price text, so each hit is followed
        // up through its parents to the root.
        for (const engine::Transform* at = &hit.gameObject->GetTransform(); at != nullptr; at = at->Parent()) {
            EXPECT_NE(&at->GetGameObject(), topBuyButton) << hit.gameObject->Name();
        }
    }
}

TEST_F(ScrolledRows, TheRendererDrawsTheRowsOnlyInsideTheViewport) {
    app::UiAtlas atlas{1024, 1024};
    std::string error;
    const std::unique_ptr<app::Font> font = app::Font::Load(app::DefaultFontPath, atlas, error);
    ASSERT_NE(font, nullptr) << error;
    std::unordered_map<std::string, app::AtlasRegion> sprites;
    // Each sprite goes into the same atlas as the font's glyphs, and its region is kept under the
    // sprite's name for the batcher to look up.
    for (const content::SpriteImage& sprite : content::PaintSprites()) {
        sprites.emplace(sprite.name, atlas.Add(sprite.width, sprite.height, sprite.rgba.data()).value());
    }
    app::UiBatcher batcher(*font, std::move(sprites), atlas.White());
    const app::TexturedGeometry& drawn =
        batcher.Refresh(*Named("Window Canvas").GetComponent<engine::Canvas>()).geometry;

    // The rows' backs are the only things of their colour.
    const app::Rgba8 rowColor = app::ToPremultipliedRgba8(content::WindowStyle::RowBack);
    const std::array<engine::Vector3, 4> view = ViewportCorners();
    constexpr float Tolerance = 0.01f;
    // Starts below the screen, so if no vertex of the row colour is drawn the last check fails
    // instead of passing unnoticed.
    float highestRow = -1.0f;
    for (const app::TexturedVertex& vertex : drawn.vertices) {
        if (vertex.color.r != rowColor.r || vertex.color.g != rowColor.g || vertex.color.b != rowColor.b ||
            vertex.color.a != rowColor.a) {
            continue;
        }
        EXPECT_TRUE(vertex.position.x >= view[0].x - Tolerance && vertex.position.x <= view[2].x + Tolerance &&
                    vertex.position.y >= view[0].y - Tolerance && vertex.position.y <= view[2].y + Tolerance)
            << vertex.position.x << ", " << vertex.position.y;
        highestRow = std::max(highestRow, vertex.position.y);
    }
    // Being inside is not enough: if the half-hidden row were left out whole, the highest vertex
    // would lie lower than the edge.
    EXPECT_NEAR(highestRow, view[1].y, Tolerance) << "the top row is cut along the viewport's top edge";
}

} // namespace
