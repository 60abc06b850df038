#include "content/hud_canvas.h"

#include "content/floating_info_animation.h"
#include "content/hud_elements.h"
#include "content/shrink_to_fit_width.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "framework/ui/animated_info_panel.h"
#include "game/effects/scale_highlight_animation.h"
#include "game/screens/in_game_info_panel.h"
#include "game/screens/item_displays.h"
#include "game/screens/text_info.h"

namespace content {

namespace {

// In canvas units of the 1080 × 1920 reference screen. SDL 2 does not report a display's cut-outs, so
// the top keeps a fixed band free: about the height of a phone's status bar with a notch in it.
constexpr float SafeAreaTop = 72.0f;
constexpr float BarMargin = 16.0f;
constexpr float CounterWidth = 236.0f;
constexpr float CounterHeight = 98.0f;
constexpr float CounterSpacing = 18.0f;
constexpr float IconSize = 78.0f;
constexpr int CountFontSize = 54;
constexpr int MessageFontSize = 54;
// Above the screen's middle, clear of the character and of the joystick's band.
constexpr float MessagesHeight = 0.68f;
// The island banner sits above the messages, in larger type.
constexpr float BannerHeight = 0.8f;
constexpr int BannerFontSize = 84;

constexpr engine::Color PanelBack{0.1f, 0.13f, 0.18f, 0.72f};

// One counter of the bar: a dark pill with the icon on its left and the count beside it, pulsing
// once on every change.
engine::Template CounterTemplate() {
    return {"Item Counter", [](engine::GameObject& root) {
                auto& rect = root.AddComponent<engine::RectTransform>();
                rect.SetSizeDelta({CounterWidth, CounterHeight});
                auto& back = root.AddComponent<engine::Image>();
                back.SetSprite("pill");
                back.SetColor(PanelBack);
                back.SetRaycastTarget(false);
                auto& display = root.AddComponent<game::ItemDisplay>();
                auto& pulse = root.AddComponent<game::ScaleHighlightAnimation>();
                pulse.body = root.SelfRef();
                const float inset = (CounterHeight - IconSize) * 0.5f;
                display.icon = AddPicture(root, "Icon",
                                          {{0.0f, 0.5f}, {0.0f, 0.5f}, {IconSize, IconSize}, {0.0f, 0.5f}, {inset + 6.0f, 0.0f}},
                                          "", engine::Color::White())
                                   .SelfRef<engine::Image>();
                const float textLeft = inset + IconSize + 14.0f;
                display.countText =
                    AddLabel(root, "Count",
                             {{0.0f, 0.0f}, {1.0f, 1.0f}, {-textLeft - 18.0f, 0.0f}, {1.0f, 0.5f}, {-18.0f, 0.0f}},
                             {CountFontSize, engine::Color::White(), engine::TextAnchor::MiddleLeft})
                        .SelfRef<engine::Text>();
            }};
}

// A line of text on a dark band that rises and fades: the message of the info panel.
engine::Template MessageTemplate() {
    return {"Message", [animation = FloatingInfoAnimation({1.6f, 170.0f})](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta({960.0f, 112.0f});
                engine::GameObject& body = MakeFloatingInfo(root, "Message", animation);
                AddPicture(body, "Band", FillParent, "banner", PanelBack);
                root.AddComponent<game::TextInfo>().text =
                    AddLabel(body, "Text", FillParent, {MessageFontSize, engine::Color::White(), engine::TextAnchor::MiddleCenter})
                        .SelfRef<engine::Text>();
            }};
}

void BuildItemBar(engine::GameObject& safeArea) {
    engine::RectTransform& bar = AddElement(
        safeArea, "Item Bar", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, CounterHeight}, {0.5f, 1.0f}, {0.0f, -BarMargin}});
    auto& row = bar.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(CounterSpacing);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Grows from its pivot, the middle of its top edge, so the bar stays centred as counters come.
    row.SetFitToContent(true, false);
    bar.GetGameObject().AddComponent<ShrinkToFitWidth>().margin = BarMargin;
    bar.GetGameObject().AddComponent<game::ItemDisplays>().displayTemplate = CounterTemplate();
}

void BuildMessages(engine::GameObject& canvas) {
    engine::GameObject& messages =
        AddElement(canvas, "Messages", {{0.5f, MessagesHeight}, {0.5f, MessagesHeight}, {960.0f, 112.0f}})
            .GetGameObject();
    messages.AddComponent<Quillon::UI::AnimatedInfoPanel>();
    messages.AddComponent<game::InGameInfoPanel>().warningInfo = MessageTemplate();
}

// The island's name, large over the upper third, shown a moment when the player arrives.
engine::CanvasGroup& BuildIslandBanner(engine::GameObject& canvas) {
    engine::GameObject& banner =
        AddElement(canvas, "Island Banner", {{0.5f, BannerHeight}, {0.5f, BannerHeight}, {900.0f, 150.0f}}).GetGameObject();
    AddPicture(banner, "Band", FillParent, "banner", PanelBack);
    AddLabel(banner, "Name", FillParent, {BannerFontSize, engine::Color::White(), engine::TextAnchor::MiddleCenter});
    auto& group = banner.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    return group;
}

} // namespace

engine::CanvasGroup& BuildHudCanvas(engine::Scene& scene) {
    engine::GameObject& overlay = scene.CreateGameObject("HUD Canvas");
    overlay.AddComponent<engine::RectTransform>();
    // Above the joystick's canvas, which lies under it and still takes every touch.
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(1);
    // The whole portrait layout stays on screen in a landscape desktop window too, instead of the
    // width fit blowing it up past the window's height.
    engine::CanvasScaler scaler;
    scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
    canvas.SetScaler(scaler);
    overlay.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);

    engine::GameObject& safeArea =
        AddElement(overlay, "Safe Area", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -SafeAreaTop}, {0.5f, 0.0f}}).GetGameObject();
    BuildItemBar(safeArea);
    BuildMessages(overlay);
    return BuildIslandBanner(overlay);
}

} // namespace content
