/*
 * Builds a fixed-height window with two labelled switches. The shared frame is made first, then
 * each setting's line is hung in its body, and the switch that line returns is handed to the
 * component on the frame's root. The height is summed from exactly two lines and one gap, so a
 * third setting needs that sum changed too.
 */
#include "content/windows/settings_window_look.h"

#include <string>

#include "content/hud_elements.h"
#include "content/windows/window_controls.h"
#include "content/windows/window_frame.h"
#include "content/windows/window_style.h"
#include "game/screens/windows/settings_window.h"

namespace content {

namespace {

using Style = WindowStyle;

constexpr float LineHeight = 170.0f;
constexpr float SwitchHeight = 130.0f;
// The switch pictures' shape.
constexpr float SwitchWidth = SwitchHeight * 2.4f;
constexpr float Height = Style::TitleHeight + 2.0f * LineHeight + Style::RowSpacing + 2.0f * Style::Padding;

// One setting: its name on the left of a row, its switch on the right; `index` counts from the top.
engine::Ref<engine::Toggle> AddSettingLine(engine::GameObject& body, const std::string& setting, int index) {
    const float top = static_cast<float>(index) * (LineHeight + Style::RowSpacing);
    engine::GameObject& line =
        AddRoundedBox(body, setting, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, LineHeight}, {0.5f, 1.0f}, {0.0f, -top}},
                      Style::RowRadius, Style::RowBack)
            .GetGameObject();
    AddLabel(line, "Name", {{0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, 0.0f}, {0.5f, 0.5f}},
             {Style::NameFont, Style::Ink, engine::TextAnchor::MiddleLeft})
        .SetText(setting);
    // The switch comes to 312 by 130, which leaves 20 above and below it in a line of 170.
    return AddSwitch(line, setting + " Toggle",
                     {{1.0f, 0.5f}, {1.0f, 0.5f}, {SwitchWidth, SwitchHeight}, {1.0f, 0.5f}, {-24.0f, 0.0f}})
        .SelfRef<engine::Toggle>();
}

} // namespace

Quillon::UI::UIPanel& BuildSettingsWindow(engine::GameObject& canvas) {
    WindowFrame frame = BuildWindowFrame(canvas, "Settings Window", "Settings", Height);
    // The component is added before its toggles are set, so it must not wake until the scene does;
    // both have to be in place by then.
    auto& window = frame.root.AddComponent<game::SettingsWindow>();
    window.soundToggle = AddSettingLine(frame.body, "Sound", 0);
    window.vibrationToggle = AddSettingLine(frame.body, "Vibration", 1);
    return frame.panel;
}

} // namespace content
