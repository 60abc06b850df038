/*
 * Builds the boards that hang over buildings, each as a small tree of UI objects on a world-space
 * canvas. Each builder first makes the canvas with AddBoard, then adds the pictures and labels,
 * and last adds a game component and gives it references to the parts it drives. The item and
 * capacity boards share one layout of icon and count. The caller gets the component back, already
 * wired.
 */
#include "content/building_boards.h"

#include "content/hud_elements.h"
#include "content/overhead_label.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/effects/look_to_camera.h"
#include "game/effects/scale_highlight_animation.h"
#include "game/production/progress_bar.h"
#include "game/screens/capacity_display.h"
#include "game/screens/item_display.h"

namespace content {

namespace {

using engine::Vector2;

// Sizes are in canvas units, so this is 1.1 world units.
constexpr float BoardHeight = 110.0f;
constexpr float Padding = 10.0f;
constexpr float IconSize = 88.0f;
constexpr int CountFontSize = 64;
constexpr Vector2 BarSize{240.0f, 34.0f};
constexpr engine::Color BoardBack{0.12f, 0.1f, 0.09f, 0.62f};
constexpr engine::Color BarFill{0.45f, 0.86f, 0.4f, 1.0f};

// A world-space canvas of `size` that turns to the camera; only the screen's own UI takes touches.
engine::GameObject& AddBoard(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                             Vector2 size) {
    engine::GameObject& board = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    board.GetTransform().SetLocalPosition(at);
    board.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    board.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace).SetSortingOrder(1);
    board.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    board.AddComponent<game::LookToCamera>();
    return board;
}

// The icon at the left and the count filling the rest, on a dark back.
struct IconAndCount {
    engine::Image& icon;
    engine::Text& count;
};
// Lays out a board of whatever width it is given: the icon keeps its size at the left edge, and
// the count stretches with the board. The back is added first, before the parts that lie on it.
IconAndCount AddIconAndCount(engine::GameObject& board) {
    AddPicture(board, "Back", FillParent, "pill", BoardBack);
    const Vector2 left{0.0f, 0.5f};
    const float iconArea = IconSize + 2.0f * Padding;
    engine::Image& icon = AddPicture(board, "Icon", {left, left, {IconSize, IconSize}, {0.0f, 0.5f}, {Padding, 0.0f}},
                                     "", engine::Color::White());
    // The label's anchors span the board, and the negative size takes the icon's area off its
    // width. On a board 300 wide the icon area is 88 + 2 × 10 = 108, so the count is 192 wide;
    // moving its centre right by 54 makes it run from 108 to the right edge.
    engine::Text& count = AddLabel(
        board, "Count", {{0.0f, 0.0f}, {1.0f, 1.0f}, {-iconArea, 0.0f}, {0.5f, 0.5f}, {iconArea * 0.5f, 0.0f}},
        {CountFontSize});
    return {icon, count};
}

} // namespace

game::ItemDisplay& BuildItemBoard(engine::GameObject& parent, const std::string& name,
                                  const engine::Vector3& localPosition) {
    engine::GameObject& board = AddBoard(parent, name, localPosition, {300.0f, BoardHeight});
    const IconAndCount parts = AddIconAndCount(board);
    auto& pulse = board.AddComponent<game::ScaleHighlightAnimation>();
    // The pulse scales the board's own object, so back, icon and count swell together.
    pulse.body = board.SelfRef();
    auto& display = board.AddComponent<game::ItemDisplay>();
    display.icon = parts.icon.SelfRef<engine::Image>();
    display.countText = parts.count.SelfRef<engine::Text>();
    return display;
}

CapacityBoard BuildCapacityBoard(engine::GameObject& parent, const engine::Vector3& localPosition) {
    engine::GameObject& board = AddBoard(parent, "Capacity", localPosition, {320.0f, BoardHeight});
    const IconAndCount parts = AddIconAndCount(board);
    auto& display = board.AddComponent<game::CapacityDisplay>();
    display.text = parts.count.SelfRef<engine::Text>();
    display.colorGradient = CapacityFillColors();
    // The display was given only the count's text, so the icon goes back to the caller to be set
    // there.
    return {display, parts.icon};
}

game::ProgressBar& BuildProgressBoard(engine::GameObject& parent, const engine::Vector3& localPosition) {
    engine::GameObject& board = AddBoard(parent, "Progress", localPosition, BarSize);
    AddPicture(board, "Back", FillParent, "pill", BoardBack);
    // Leaves a rim of 6 units of the back on every side: 240 x 34 becomes 228 x 22.
    const Vector2 inset{BarSize.x - 2.0f * 6.0f, BarSize.y - 2.0f * 6.0f};
    engine::Image& fill = AddPicture(board, "Fill", {{0.5f, 0.5f}, {0.5f, 0.5f}, inset}, "", BarFill);
    // A filled image shows a share of itself, so the bar can grow without its rectangle changing
    // size.
    fill.SetType(engine::ImageType::Filled);
    auto& bar = board.AddComponent<game::ProgressBar>();
    bar.fill = fill.SelfRef<engine::Image>();
    bar.SetShown(false);
    return bar;
}

} // namespace content
