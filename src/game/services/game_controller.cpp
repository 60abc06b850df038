#include "game/services/game_controller.h"

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "game/services/development_settings.h"

namespace game {


bool GameController::IsCreativeMode() const { return isCreativeMode && DevelopmentSettings::CreativeModeAllowed(); }

const ItemType* GameController::ToItemType(const std::string& itemName) const {
    return itemList ? itemList->GetItem(itemName) : nullptr;
}

void GameController::Awake() { instance = SelfRef<GameController>(); }

void GameController::Start() {
    engine::Application::SetTargetFrameRate(60);
    const bool creative = IsCreativeMode();
    if (engine::GameObject* button = settingsButton.Get()) {
        button->SetActive(!creative);
    }
    if (engine::GameObject* hand = creativeHand.Get()) {
        hand->SetActive(false);
    }
    if (engine::CanvasGroup* group = missionPanelCanvasGroup.Get()) {
        group->SetAlpha(creative ? 0.0f : 1.0f);
    }
}

void GameController::Update() {
    if (!IsCreativeMode()) {
        return;
    }
    if (engine::Input::GetKeyDown(engine::Key::H)) {
        if (engine::GameObject* hand = creativeHand.Get()) {
            hand->SetActive(!hand->ActiveSelf());
        }
    }
    // The developer window opens and closes at once, with no delay.
    if (engine::Input::GetKeyDown(engine::Key::D)) {
        if (Quillon::UI::UIPanel* window = developerWindow.Get()) {
            window->Switch(0.0f);
        }
    }
}

} // namespace game
