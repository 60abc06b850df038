/*
 * Ties a panel's opened and closed events and a button's click to the mission flow. A click only
 * closes the panel; the closed event, whatever caused it, then asks the controller for the next
 * mission. In creative mode the opened event takes the click's path, so the same chain runs
 * without input.
 */
#include "game/screens/missions/mission_completed_display.h"

#include "framework/ui/component_ref.h"
#include "game/missions/mission_controller.h"
#include "game/screens/missions/mission_texts.h"
#include "game/services/game_controller.h"

namespace game {

void MissionCompletedDisplay::Awake() {
    panel = Quillon::UI::ComponentRef<Quillon::UI::UIPanel>(GetGameObject());
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        openedListener = live->OnOpened().AddListener([this] { OnOpened(); });
        closedListener = live->OnClosed().AddListener([this] { OnClosed(); });
    }
    // A copy separate from the public field, so OnDestroy unhooks the button that was really
    // listened to, even if `button` is pointed elsewhere later.
    listenedButton = button;
    if (engine::Button* live = listenedButton.Get()) {
        clickListener = live->onClick.AddListener([this] { OnClick(); });
    }
}

void MissionCompletedDisplay::OnDestroy() {
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->OnOpened().RemoveListener(openedListener);
        live->OnClosed().RemoveListener(closedListener);
    }
    if (engine::Button* live = listenedButton.Get()) {
        live->onClick.RemoveListener(clickListener);
    }
}

void MissionCompletedDisplay::UpdateUI() {
    if (MissionController* controller = MissionController::Instance()) {
        // A MissionIndex of 0 reads "Mission 1 completed".
        MissionTexts::Set(text, MissionTexts::Completed(controller->CurrentMissionData().MissionIndex));
    }
}

void MissionCompletedDisplay::OnClick() {
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->Close();
    }
}

void MissionCompletedDisplay::OnOpened() {
    // Filmed and authored sessions go on without anyone to dismiss the panel.
    if (GameController::InCreativeMode()) {
        OnClick();
    }
}

void MissionCompletedDisplay::OnClosed() {
    if (MissionController* controller = MissionController::Instance()) {
        controller->NextMission();
    }
}

} // namespace game
