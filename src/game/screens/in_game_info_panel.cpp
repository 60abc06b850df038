/*
 * Makes floating messages from a template through the AnimatedInfoPanel on the same element, and
 * serves as the scene-wide message service from Awake until OnDestroy. Gameplay calls arrive at
 * CreateText, which hands over to CreateTextInfo. That method has the panel create an info, finds
 * the TextInfo in it and fills in the text and colour.
 */
#include "game/screens/in_game_info_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/ui/animated_info.h"
#include "framework/ui/component_ref.h"

namespace game {

void InGameInfoPanel::Awake() {
    instance = SelfRef<InGameInfoPanel>();
    animatedInfoPanel = Quillon::UI::ComponentRef<Quillon::UI::AnimatedInfoPanel>(GetGameObject());
    SetCurrent(this);
}

void InGameInfoPanel::OnDestroy() {
    // A newer panel may have taken over; only this one's own registration is withdrawn.
    if (Current() == this) {
        SetCurrent(nullptr);
    }
}

TextInfo* InGameInfoPanel::CreateTextInfo(const std::string& text, engine::Color color, int maxCount) {
    Quillon::UI::AnimatedInfoPanel* panel = animatedInfoPanel.Get();
    if (panel == nullptr) {
        engine::Log::Error("InGameInfoPanel: no AnimatedInfoPanel on its element; message \"" + text + "\" not shown");
        return nullptr;
    }
    Quillon::UI::AnimatedInfo* info = panel->CreateInfo(warningInfo, maxCount);
    // With no info created there is nothing to fill. This case returns quietly, while the missing
    // panel and the missing TextInfo are logged.
    if (info == nullptr) {
        return nullptr;
    }
    TextInfo* message = info->GetGameObject().GetComponentInChildren<TextInfo>();
    if (message == nullptr) {
        engine::Log::Error("InGameInfoPanel: template \"" + warningInfo.Name + "\" has no TextInfo");
        return nullptr;
    }
    message->Set(text, color);
    return message;
}

void InGameInfoPanel::CreateText(const std::string& text, engine::Color color, int maxCount) {
    static_cast<void>(CreateTextInfo(text, color, maxCount));
}

} // namespace game
