/*
 * Builds the market window: a frame with a scrolling stack of rows, a sale sound and the window
 * component that holds references to both. Rows are made from a template whose function, BuildRow,
 * lays out what is sold, what is paid, a slider and a sell button, and gives each of the changing
 * parts to the row's display component.
 */
#include "content/windows/market_window_look.h"

#include "content/hud_elements.h"
#include "content/windows/window_controls.h"
#include "content/windows/window_frame.h"
#include "content/windows/window_style.h"
#include "game/screens/windows/market_window.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/template.h"
#include "game/screens/windows/sell_item_display.h"

namespace content {

namespace {

using Style = WindowStyle;

// The items line starts here and the slider's place is derived from it, so both move together.
constexpr float Left = 36.0f;
constexpr float CountWidth = 120.0f;
// The line of the two items, above the slider.
constexpr float ItemsLine = 52.0f;
// As far below the row's middle as the items line is above it.
constexpr float SliderLine = -52.0f;
constexpr float SliderWidth = 520.0f;

// Anchor and pivot are both at the middle of the left side, so `left` is the distance from the
// row's left edge to the element's, whatever its width.
ElementPlace OnItemsLine(float left, float width) {
    return {{0.0f, 0.5f}, {0.0f, 0.5f}, {width, Style::IconSize}, {0.0f, 0.5f}, {left, ItemsLine}};
}

engine::Image& AddIcon(engine::GameObject& row, const char* name, float left) {
    return AddPicture(row, name, OnItemsLine(left, Style::IconSize), "", engine::Color::White());
}

// Aligned left, so the number begins at the same distance from its icon however many digits it
// has.
engine::Text& AddCount(engine::GameObject& row, const char* name, float left) {
    return AddLabel(row, name, OnItemsLine(left, CountWidth),
                    {Style::NameFont, Style::Ink, engine::TextAnchor::MiddleLeft});
}

void BuildRow(engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>().SetSizeDelta({Style::RowWidth, Style::MarketRowHeight});
    auto& display = row.AddComponent<game::SellItemDisplay>();
    AddRoundedBox(row, "Back", FillParent, Style::RowRadius, Style::RowBack);

    // Runs along the line from left to right. With an icon size of S, the sold icon starts at 36,
    // its count at 48 + S, the arrow at 168 + S, the paid icon at 258 + S and its count at 270 +
    // 2S. Widening one part shifts all that follow.
    float x = Left;
    display.inItemIcon = AddIcon(row, "Sold Icon", x).SelfRef<engine::Image>();
    x += Style::IconSize + 12.0f;
    display.inItemCount = AddCount(row, "Sold Count", x).SelfRef<engine::Text>();
    x += CountWidth;
    AddLabel(row, "Arrow", OnItemsLine(x, 70.0f), {Style::NameFont, Style::MutedInk}).SetText("\u2192");
    x += 90.0f;
    display.outItemIcon = AddIcon(row, "Paid Icon", x).SelfRef<engine::Image>();
    x += Style::IconSize + 12.0f;
    display.outItemCount = AddCount(row, "Paid Count", x).SelfRef<engine::Text>();

    // Starts at 36 - 12 = 24 and is 520 wide, so it ends at 544 from the row's left edge.
    display.slider =
        AddShareSlider(
            row, "Share Slider",
            {{0.0f, 0.5f}, {0.0f, 0.5f}, {SliderWidth, Style::ButtonHeight}, {0.0f, 0.5f}, {Left - 12.0f, SliderLine}})
            .SelfRef<engine::Slider>();
    // Held 28 in from the right edge and centred on the row's height, so it keeps its distance
    // from that edge if the row's width changes.
    display.sellButton =
        AddTextButton(
            row, "Sell Button",
            {{1.0f, 0.5f}, {1.0f, 0.5f}, {Style::ButtonWidth, Style::ButtonHeight}, {1.0f, 0.5f}, {-28.0f, 0.0f}},
            Style::Accept, "Sell")
            .SelfRef<engine::Button>();
}

} // namespace

Quillon::UI::UIPanel& BuildMarketWindow(engine::GameObject& canvas) {
    WindowFrame frame = BuildWindowFrame(canvas, "Market Window", "Market");
    ScrollList list = AddScrollList(frame.body, "Rows");
    StackRows(list.content);
    // The sound sits on the window's root, not on a row, so one source serves all the rows.
    auto& sound = frame.root.AddComponent<engine::AudioSource>();
    sound.SetClip(engine::ClipSynth::Pop());
    auto& window = frame.root.AddComponent<game::MarketWindow>();
    window.content = list.content.SelfRef<engine::RectTransform>();
    window.sellItemDisplayTemplate = {"Sell Row", BuildRow};
    window.sellItemSound = sound.SelfRef<engine::AudioSource>();
    return frame.panel;
}

} // namespace content
