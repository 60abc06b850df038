#include "content/windows/window_canvas.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/hud_elements.h"
#include "content/windows/bag_window_look.h"
#include "content/windows/developer_window_look.h"
#include "content/windows/market_window_look.h"
#include "content/windows/settings_window_look.h"
#include "content/windows/upgrades_window_look.h"
#include "content/windows/window_at_start.h"
#include "content/windows/window_controls.h"
#include "content/windows/window_style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/vertical_layout_group.h"

namespace content {

namespace {

using Style = WindowStyle;
using Quillon::UI::UIPanel;

// In canvas units. The column starts below the HUD's island banner, which stands with its middle at
// this share of the screen's height and is 150 high, so that the banner never runs under the buttons,
// and below the mission panel (which ends about 560 units from the top).
constexpr float BannerHeight = 0.8f;
constexpr float BelowBanner = 226.0f;
constexpr float HudButtonSize = 150.0f;
constexpr float HudButtonSpacing = 24.0f;
constexpr float EdgeMargin = 24.0f;
// Over the HUD's canvas (1), whose counters never take a touch.
constexpr int SortingOrder = 2;

engine::GameObject& BuildButtonColumn(engine::GameObject& canvas) {
    const engine::Vector2 belowBanner{1.0f, BannerHeight};
    engine::GameObject& column =
        AddElement(canvas, "HUD Buttons",
                   {belowBanner, belowBanner, {HudButtonSize, 0.0f}, {1.0f, 1.0f}, {-EdgeMargin, -BelowBanner}})
            .GetGameObject();
    auto& stack = column.AddComponent<engine::VerticalLayoutGroup>();
    stack.SetSpacing(HudButtonSpacing);
    stack.SetFitToContent(false, true);
    return column;
}

// A round button of the column that opens its window, or closes it when it is open.
engine::Button& AddSwitchingButton(engine::Button& button, UIPanel& panel) {
    button.onClick.AddListener([panel = panel.SelfRef<UIPanel>()] {
        if (UIPanel* live = panel.Get()) {
            live->Switch(0.0f);
        }
    });
    return button;
}

const ElementPlace& HudButtonPlace() {
    static const ElementPlace place{{0.5f, 1.0f}, {0.5f, 1.0f}, {HudButtonSize, HudButtonSize}, {0.5f, 1.0f}};
    return place;
}

engine::Button& AddHudIconButton(engine::GameObject& column, const std::string& name, const char* sprite,
                                 UIPanel& panel) {
    return AddSwitchingButton(AddIconButton(column, name, HudButtonPlace(), Style::HudButtonBack, sprite), panel);
}

// Every panel that starts opening closes the others that are open, and the column of buttons, which
// would show beside a window, hides until the last window has closed.
void OneAtATime(const std::vector<engine::Ref<UIPanel>>& panels, engine::CanvasGroup& column) {
    const auto showColumn = [column = column.SelfRef<engine::CanvasGroup>()](bool shown) {
        if (engine::CanvasGroup* live = column.Get()) {
            live->SetAlpha(shown ? 1.0f : 0.0f);
            live->SetBlocksRaycasts(shown);
        }
    };
    for (const engine::Ref<UIPanel>& panel : panels) {
        panel->OnOpening().AddListener([panels, showColumn, opening = panel] {
            showColumn(false);
            for (const engine::Ref<UIPanel>& other : panels) {
                if (UIPanel* live = other.Get(); live != nullptr && live != opening.Get() && live->IsOpen()) {
                    live->Close(0.0f);
                }
            }
        });
        panel->OnClosed().AddListener([panels, showColumn] {
            showColumn(std::ranges::none_of(
                panels, [](const engine::Ref<UIPanel>& other) { return other.Get() != nullptr && other->IsOpen(); }));
        });
    }
}

void OpenAtStartWhenAsked(std::string_view window, UIPanel& panel) {
    if (AskedToOpenAtStart(window)) {
        panel.GetGameObject().AddComponent<WindowAtStart>().panel = panel.SelfRef<UIPanel>();
    }
}

} // namespace

void BuildWindowCanvas(engine::Scene& scene, DesignData& design, game::GameController& services) {
    engine::GameObject& overlay = scene.CreateGameObject("Window Canvas");
    overlay.AddComponent<engine::RectTransform>();
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    // As the HUD's: the portrait layout stays whole in a landscape window.
    engine::CanvasScaler scaler;
    scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
    canvas.SetScaler(scaler);

    // The column first, so that an open window lies over it.
    engine::GameObject& column = BuildButtonColumn(overlay);
    UIPanel& upgrades = BuildUpgradesWindow(overlay, design.UpgradeableValues());
    UIPanel& market = BuildMarketWindow(overlay);
    UIPanel& bag = BuildBagWindow(overlay);
    UIPanel& settings = BuildSettingsWindow(overlay);
    UIPanel& developer = BuildDeveloperWindow(overlay, design.GetItemList());
    OneAtATime({upgrades.SelfRef<UIPanel>(), market.SelfRef<UIPanel>(), bag.SelfRef<UIPanel>(),
                settings.SelfRef<UIPanel>(), developer.SelfRef<UIPanel>()},
               column.AddComponent<engine::CanvasGroup>());
    OpenAtStartWhenAsked("upgrades", upgrades);
    OpenAtStartWhenAsked("market", market);
    OpenAtStartWhenAsked("bag", bag);
    OpenAtStartWhenAsked("settings", settings);
    OpenAtStartWhenAsked("developer", developer);

    services.settingsButton = AddHudIconButton(column, "Settings Button", "gear", settings).GetGameObject().SelfRef();
    AddHudIconButton(column, "Bag Button", "bag", bag);
    engine::Button& developerButton = AddSwitchingButton(
        AddTextButton(column, "Developer Button", HudButtonPlace(), Style::HudButtonBack, "Dev"), developer);
    // The game scene offers creative mode; it is on only where the development settings allow it.
    services.isCreativeMode = true;
    services.developerWindow = developer.SelfRef<UIPanel>();
    developerButton.GetGameObject().SetActive(services.IsCreativeMode());
}

} // namespace content
