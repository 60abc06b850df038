#pragma once

#include "engine/math/color.h"

namespace content {

// The measures and colours the windows share, in canvas units of the 1080 × 1920 reference screen.
// A phone of 540 × 960 shows them at half size, so no text is set below 40 (20 pixels there) and no
// button below 130 on its short side (65 pixels, a fingertip).
struct WindowStyle {
    // The windows stand between the joystick's band along the bottom (800 high), which stays free for
    // walking away from a town hall or market, and the item bar along the top.
    static constexpr float Bottom = 830.0f;
    static constexpr float Top = 230.0f; // from the top of the screen
    static constexpr float Width = 1000.0f;
    static constexpr float Padding = 30.0f;
    static constexpr float TitleHeight = 150.0f;
    static constexpr float Radius = 40.0f;

    static constexpr float RowWidth = Width - 2.0f * Padding;
    static constexpr float UpgradeRowHeight = 200.0f;
    static constexpr float MarketRowHeight = 230.0f;
    static constexpr float RowRadius = 28.0f;
    static constexpr float RowSpacing = 18.0f;
    static constexpr float CellSpacing = 20.0f;
    static constexpr int GridColumns = 4;
    static constexpr float CellWidth = (RowWidth - (GridColumns - 1) * CellSpacing) / GridColumns;

    static constexpr float ButtonWidth = 336.0f;
    static constexpr float ButtonHeight = 140.0f;
    static constexpr float CloseSize = 140.0f;
    static constexpr float IconSize = 84.0f;

    static constexpr int TitleFont = 66;
    static constexpr int NameFont = 52;
    static constexpr int BodyFont = 46;
    static constexpr int SmallFont = 42;
    static constexpr int ButtonFont = 52;

    static constexpr engine::Color Back{0.13f, 0.17f, 0.24f, 1.0f};
    static constexpr engine::Color RowBack{0.97f, 0.94f, 0.86f, 1.0f};
    static constexpr engine::Color LockedRowBack{0.8f, 0.78f, 0.74f, 1.0f};
    static constexpr engine::Color Ink{0.22f, 0.17f, 0.12f, 1.0f};
    static constexpr engine::Color MutedInk{0.46f, 0.39f, 0.31f, 1.0f};
    static constexpr engine::Color Accept{0.29f, 0.66f, 0.3f, 1.0f};
    static constexpr engine::Color Refuse{0.85f, 0.31f, 0.27f, 1.0f};
    static constexpr engine::Color Gold{0.98f, 0.74f, 0.18f, 1.0f};
    static constexpr engine::Color Track{0.74f, 0.7f, 0.62f, 1.0f};
    static constexpr engine::Color HudButtonBack{0.1f, 0.13f, 0.18f, 0.8f};
};

} // namespace content
