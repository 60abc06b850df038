/*
 * Fills the mission block from the running mission and passes a tap on to the controller. Init
 * takes hold of the controller, writes the description, icon and header, and ends with UpdateUI
 * for the count and the bar. UpdateUI and OnClick use only the controller taken by Init, so before
 * Init they do nothing.
 */
#include "game/screens/missions/mission_display.h"

#include <string>

#include "framework/ui/component_ref.h"
#include "game/missions/mission_controller.h"
#include "game/screens/missions/mission_texts.h"

namespace game {

void MissionDisplay::Awake() {
    panel = Quillon::UI::ComponentRef<Quillon::UI::UIPanel>(GetGameObject());
    listenedButton = button;
    if (engine::Button* live = listenedButton.Get()) {
        clickListener = live->onClick.AddListener([this] { OnClick(); });
    }
}

void MissionDisplay::OnDestroy() {
    if (engine::Button* live = listenedButton.Get()) {
        live->onClick.RemoveListener(clickListener);
    }
}

void MissionDisplay::Init() {
    MissionController* controller = MissionController::Instance();
    // Assigned even when there is no controller, so that an earlier reference does not linger.
    missionController =
        controller != nullptr ? controller->SelfRef<MissionController>() : engine::Ref<MissionController>();
    const MissionInfo* mission = controller != nullptr ? controller->CurrentMissionInfo() : nullptr;
    // Without a running mission the block keeps whatever it showed before.
    if (mission == nullptr) {
        return;
    }
    MissionTexts::Set(descriptionText, mission->MissionDescription);
    if (engine::Image* icon = missionIcon.Get()) {
        icon->SetSprite(mission->MissionIcon);
    }
    MissionTexts::Set(headerText, MissionTexts::Header(controller->CurrentMissionData().MissionIndex));
    UpdateUI();
}

void MissionDisplay::UpdateUI() {
    MissionController* controller = missionController.Get();
    const MissionInfo* mission = controller != nullptr ? controller->CurrentMissionInfo() : nullptr;
    if (mission == nullptr) {
        return;
    }
    // With 3 completed of a target of 5 the label reads "3/5". The bar's fill comes from the
    // controller, not from these two numbers.
    MissionTexts::Set(proggressText, std::to_string(controller->CurrentMissionData().CompletedCount) + "/" +
                                         std::to_string(mission->GetTargetCount()));
    if (engine::Image* bar = proggressbar.Get()) {
        bar->SetFillAmount(controller->CurrentMissionProggress());
    }
}

void MissionDisplay::OnClick() {
    if (MissionController* controller = missionController.Get()) {
        controller->FocusCurrentMission(true);
    }
}

} // namespace game
