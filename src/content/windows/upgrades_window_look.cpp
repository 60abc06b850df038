#include "content/windows/upgrades_window_look.h"

#include "content/hud_elements.h"
#include "content/windows/window_controls.h"
#include "content/windows/window_frame.h"
#include "content/windows/window_style.h"
#include "game/screens/windows/upgrades_window.h"
#include "game/screens/windows/upgradeable_value_display.h"

namespace content {

namespace {

using Style = WindowStyle;

constexpr float TextLeft = 36.0f;
constexpr float ButtonRight = 28.0f;
constexpr float MarkSize = 64.0f;

ElementPlace ButtonPlace() {
    return {{1.0f, 0.5f}, {1.0f, 0.5f}, {Style::ButtonWidth, Style::ButtonHeight}, {1.0f, 0.5f}, {-ButtonRight, 0.0f}};
}

// A line of the row's left part, `fromTop` below the row's top edge.
ElementPlace LinePlace(float left, float width, float fromTop, float height) {
    return {{0.0f, 1.0f}, {0.0f, 1.0f}, {width, height}, {0.0f, 1.0f}, {left, -fromTop}};
}

// The price on the buy button: the icon of the item it costs, and how many.
void AddPrice(engine::Button& buy, game::UpgradeableValueDisplay& display) {
    engine::GameObject& button = buy.GetGameObject();
    display.itemIcon =
        AddPicture(button, "Price Icon",
                   {{0.0f, 0.5f}, {0.0f, 0.5f}, {Style::IconSize, Style::IconSize}, {0.0f, 0.5f}, {44.0f, 0.0f}}, "",
                   engine::Color::White())
            .SelfRef<engine::Image>();
    display.itemCountText =
        AddLabel(button, "Price", {{0.0f, 0.0f}, {1.0f, 1.0f}, {-150.0f, 0.0f}, {1.0f, 0.5f}, {-24.0f, 0.0f}},
                 {Style::ButtonFont, engine::Color::White(), engine::TextAnchor::MiddleCenter})
            .SelfRef<engine::Text>();
}

// What an unlocked row shows: its level, the value with the next level's gain, and the buy button.
// At the top level the buy button goes and a gold mark covers the level, which is then left as it
// was before the last level was bought.
engine::GameObject& AddUnlocked(engine::GameObject& row, game::UpgradeableValueDisplay& display) {
    engine::GameObject& unlocked = AddElement(row, "Unlocked", FillParent).GetGameObject();
    display.levelText = AddLabel(unlocked, "Level", LinePlace(TextLeft, 150.0f, 104.0f, 70.0f),
                                 {Style::SmallFont, Style::MutedInk, engine::TextAnchor::MiddleLeft})
                            .SelfRef<engine::Text>();
    display.valueText = AddLabel(unlocked, "Value", LinePlace(TextLeft + 160.0f, 360.0f, 104.0f, 70.0f),
                                 {Style::BodyFont, Style::Ink, engine::TextAnchor::MiddleLeft})
                            .SelfRef<engine::Text>();
    engine::Button& buy = AddButton(unlocked, "Buy Button", ButtonPlace(), Style::Accept);
    AddPrice(buy, display);
    display.upgradeButton = buy.GetGameObject().SelfRef();

    constexpr float MarkHeight = 70.0f;
    const ElementPlace overLevel = LinePlace(TextLeft - 8.0f, 150.0f, 104.0f, MarkHeight);
    engine::RectTransform& top = AddRoundedBox(unlocked, "Max Level", overLevel, MarkHeight * 0.5f, Style::Gold);
    AddLabel(top.GetGameObject(), "Label", FillParent, {Style::SmallFont, Style::Ink}).SetText("MAX");
    display.maxLevel = top.GetGameObject().SelfRef();
    return unlocked;
}

// A locked row is greyed, with a lock where the buy button would be.
engine::GameObject& AddLocked(engine::GameObject& row) {
    engine::GameObject& locked = AddElement(row, "Locked", FillParent).GetGameObject();
    AddRoundedBox(locked, "Shade", FillParent, Style::RowRadius, Style::LockedRowBack);
    AddPicture(locked, "Lock", {{1.0f, 0.5f}, {1.0f, 0.5f}, {100.0f, 100.0f}, {1.0f, 0.5f}, {-60.0f, 0.0f}}, "lock",
               engine::Color::White());
    AddLabel(locked, "Label", {{1.0f, 0.5f}, {1.0f, 0.5f}, {260.0f, 80.0f}, {1.0f, 0.5f}, {-180.0f, 0.0f}},
             {Style::BodyFont, Style::MutedInk, engine::TextAnchor::MiddleRight})
        .SetText("Locked");
    return locked;
}

// Over everything else: a gold frame, and a star on the buy button's corner.
engine::GameObject& AddMissionHighlight(engine::GameObject& row) {
    engine::GameObject& highlight = AddElement(row, "Mission Highlight", FillParent).GetGameObject();
    AddPicture(highlight, "Frame", FillParent, "row frame", Style::Gold);
    const engine::Vector2 right{1.0f, 0.5f};
    const engine::Vector2 buttonCorner{-ButtonRight - 8.0f, Style::ButtonHeight * 0.5f};
    const ElementPlace markPlace{right, right, {MarkSize, MarkSize}, {0.5f, 0.5f}, buttonCorner};
    engine::Image& mark = AddPicture(highlight, "Mission Mark", markPlace, "circle", Style::Gold);
    AddLabel(mark.GetGameObject(), "Star", FillParent, {Style::SmallFont, Style::Ink}).SetText("\u2605");
    return highlight;
}

void AddRow(engine::GameObject& content, game::UpgradeableValue& value) {
    engine::GameObject& row =
        AddElement(content, value.ValueName, {{0.5f, 1.0f}, {0.5f, 1.0f}, {Style::RowWidth, Style::UpgradeRowHeight}})
            .GetGameObject();
    auto& display = row.AddComponent<game::UpgradeableValueDisplay>();
    display.upgradeableValue = &value;
    AddRoundedBox(row, "Back", FillParent, Style::RowRadius, Style::RowBack);
    display.lockObjects = AddLocked(row).SelfRef();
    AddLabel(row, "Name", LinePlace(TextLeft, 540.0f, 24.0f, 70.0f),
             {Style::NameFont, Style::Ink, engine::TextAnchor::MiddleLeft})
        .SetText(value.ValueName);
    display.unlockObjects = AddUnlocked(row, display).SelfRef();
    display.missionBackground = AddMissionHighlight(row).SelfRef();
}

} // namespace

Quillon::UI::UIPanel& BuildUpgradesWindow(engine::GameObject& canvas, std::span<game::UpgradeableValue* const> values) {
    WindowFrame frame = BuildWindowFrame(canvas, "Upgrades Window", "Upgrades");
    ScrollList list = AddScrollList(frame.body, "Rows");
    StackRows(list.content);
    for (game::UpgradeableValue* value : values) {
        if (value != nullptr) {
            AddRow(list.content.GetGameObject(), *value);
        }
    }
    // After its rows: made outside a scene's building, it wakes at once and collects the rows below it.
    frame.root.AddComponent<game::UpgradesWindow>();
    return frame.panel;
}

} // namespace content
