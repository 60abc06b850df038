#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_panel.h"

namespace game {

class MissionController;

// The mission block of the HUD: the running mission's number, description, icon and progress. A tap
// on it flies the camera to the mission's target. The mission controller opens its panel (on the
// same object) and fills it.
class MissionDisplay : public engine::Behaviour {
public:
    // Set in the scene. `proggressbar` is a filled image whose fill is the progress; `button` (on the
    // block) is listened to from creation.
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> missionIcon;
    engine::Ref<engine::Image> proggressbar;
    engine::Ref<engine::Text> proggressText;
    engine::Ref<engine::Button> button;

    [[nodiscard]] Quillon::UI::UIPanel* Panel() const { return panel.Get(); }

    // Shows the controller's running mission: "Mission {n}" counted from 1, its texts and progress.
    void Init();
    // The progress as "{completed}/{target}" and as the bar's fill.
    void UpdateUI();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Quillon::UI::UIPanel> panel;
    engine::Ref<MissionController> missionController;
    engine::Ref<engine::Button> listenedButton;
    engine::Event<>::ListenerId clickListener = 0;
};

} // namespace game
