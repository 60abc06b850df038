/*
 * Lays out a panel in the world, sized in advance for a given number of counters, and hands the
 * requirement controller what it needs to fill it: the rectangle of the row and a template for one
 * counter. No counter is made here. The item count should match what the controller will show, as
 * the width is worked out from it just once.
 */
#include "content/requirement_counters.h"

#include "content/hud_elements.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/effects/look_to_camera.h"
#include "game/effects/scale_highlight_animation.h"
#include "game/requirements/construction_item_requirement_controller.h"
#include "game/screens/required_item_display.h"

namespace content {

namespace {

using engine::Vector2;

// Canvas units, 100 to the world unit.
constexpr float CounterWidth = 210.0f;
constexpr float CounterHeight = 110.0f;
constexpr float CounterPadding = 10.0f;
constexpr float IconSize = 88.0f;
// The count and the tick share the part right of the icon.
constexpr float IconArea = IconSize + 12.0f;
// Fits the 110 by 110 area a counter has left beside its icon, 210 less 100.
constexpr float TickSize = 80.0f;
constexpr int CountFontSize = 68;
constexpr engine::Color CounterBackground{0.12f, 0.1f, 0.09f, 0.62f};

// One counter: the item's icon on the left, the remaining count or the tick on the right. It pulses
// with each count that lands.
engine::Template CounterTemplate() {
    return {"Required Item", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta({CounterWidth, CounterHeight});
                auto& pulse = root.AddComponent<game::ScaleHighlightAnimation>();
                pulse.body = root.SelfRef();
                auto& display = root.AddComponent<game::RequiredItemDisplay>();
                const engine::Color white = engine::Color::White();
                const Vector2 left{0.0f, 0.5f};
                // Centred at 50 and 88 wide, the icon spans 6 to 94 of the first 100 units, with
                // equal gaps on both sides.
                const ElementPlace iconPlace{left, left, {IconSize, IconSize}, {0.5f, 0.5f}, {IconArea * 0.5f, 0.0f}};
                display.icon = AddPicture(root, "Icon", iconPlace, "", white).SelfRef<engine::Image>();
                // Stretched over the whole counter, then made 100 narrower and moved 50 to the
                // right, so it covers 100 to 210 and stays clear of the icon.
                const ElementPlace countPlace{{0.0f, 0.0f}, {1.0f, 1.0f}, {-IconArea, 0.0f}, {0.5f, 0.5f},
                                              {IconArea * 0.5f, 0.0f}};
                engine::Text& count = AddLabel(root, "Count", countPlace, {CountFontSize});
                display.countText = count.SelfRef<engine::Text>();
                const ElementPlace tickPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {TickSize, TickSize}};
                // As a child of the count, the tick is centred in the area right of the icon, not
                // in the whole counter.
                display.approvalImage =
                    AddPicture(count.GetGameObject(), "Tick", tickPlace, "check", white).SelfRef<engine::Image>();
            }};
}

} // namespace

engine::GameObject& BuildRequirementCounters(engine::GameObject& site,
                                             game::ConstructionItemRequirementController& requirement,
                                             std::size_t itemCount, float height, float scale) {
    engine::GameObject& canvasObject = site.GetScene().CreateGameObject("Counters", &site.GetTransform());
    canvasObject.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    auto& rect = canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    canvas.SetSortingOrder(1);
    // More pixels per unit make the canvas smaller, hence the division: at scale 2, 100 becomes
    // 50, and 450 canvas units span 9 world units instead of 4.5. The scale must not be zero.
    canvas.SetPixelsPerUnit(canvas.PixelsPerUnit() / scale);
    const float counters = static_cast<float>(itemCount);
    // A row of n counters has n - 1 gaps and a pad at both ends, all equally wide, so two counters
    // need 420 + 30 = 450.
    const float width = counters * CounterWidth + (counters + 1.0f) * CounterPadding;
    rect.SetSizeDelta({width, CounterHeight + 2.0f * CounterPadding});
    auto& background = canvasObject.AddComponent<engine::Image>();
    background.SetColor(CounterBackground);
    background.SetRaycastTarget(false);
    auto& row = canvasObject.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetPadding({CounterPadding, CounterPadding, CounterPadding, CounterPadding});
    row.SetSpacing(CounterPadding);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    canvasObject.AddComponent<game::LookToCamera>();
    requirement.layoutRect = rect.SelfRef<engine::RectTransform>();
    requirement.displayTemplate = CounterTemplate();
    return canvasObject;
}

} // namespace content
