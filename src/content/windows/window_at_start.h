#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/ui/ui_panel.h"

namespace content {

// For looking at a window without walking to it: ISLEWRIGHT_OPEN_WINDOW names the window ("upgrades",
// "market", "bag", "settings" or "developer") whose panel opens as the game starts.
[[nodiscard]] bool AskedToOpenAtStart(std::string_view window);

// Opens its panel as the scene starts.
class WindowAtStart : public engine::Behaviour {
public:
    engine::Ref<Quillon::UI::UIPanel> panel;

protected:
    void Start() override;
};

} // namespace content
