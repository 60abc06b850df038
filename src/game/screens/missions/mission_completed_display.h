#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_panel.h"

namespace game {

// The panel that announces a completed mission. The mission controller opens it; dismissing it
// (its continue button) closes it, and once closed the next mission begins. In creative mode it
// closes by itself as soon as it has opened.
class MissionCompletedDisplay : public engine::Behaviour {
public:
    // Set in the scene. The tutorial hand points at `HandPoint` during the first missions; `button`
    // is listened to from creation.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> HandPoint;
    engine::Ref<engine::Button> button;

    // The panel on the same object.
    [[nodiscard]] Quillon::UI::UIPanel* Panel() const { return panel.Get(); }

    // "Mission {n} completed" for the saved mission, counted from 1.
    void UpdateUI();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpened();
    void OnClosed();

    engine::Ref<Quillon::UI::UIPanel> panel;
    engine::Event<>::ListenerId openedListener = 0;
    engine::Event<>::ListenerId closedListener = 0;
    engine::Ref<engine::Button> listenedButton;
    engine::Event<>::ListenerId clickListener = 0;
};

} // namespace game
