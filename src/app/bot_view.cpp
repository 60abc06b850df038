#include "app/bot_view.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/camera/game_camera.h"
#include "game/characters/character_controller.h"
#include "game/data/game_data_controller.h"
#include "game/items/bag_controller.h"

namespace app {

namespace {

void ReadHud(BotView& view) {
    view.bag.clear();
    view.bagCount = 0;
    view.capacity = 0;
    if (game::BagController* bag = game::BagController::Instance()) {
        view.bagCount = bag->GetCount();
        view.capacity = bag->GetCapacity();
    }
    game::GameDataController* owner = game::GameDataController::Instance();
    if (const game::GameData* record = owner != nullptr ? owner->Data() : nullptr) {
        for (const game::ItemData& entry : record->Bag.Items) {
            view.bag.push_back({entry.ItemName, entry.Count});
        }
        view.completed = static_cast<int>(record->WorldData.CompletedBuildingList.size() +
                                          record->WorldData.CompletedTileList.size());
    }
}

void ReadObjects(const engine::Scene& scene, [[maybe_unused]] BotView& view) {
    for (const auto& object : scene.Objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
    }
}

} // namespace

void ReadBotView(const engine::SceneManager& scenes, BotView& view) {
    view.hasPlayer = false;
    if (const game::CharacterController* player = game::CharacterController::Instance()) {
        view.hasPlayer = true;
        view.player = player->GetTransform().Position();
    }
    if (const game::GameCamera* camera = game::GameCamera::Instance()) {
        view.cameraForward = camera->GetTransform().Forward();
    }
    ReadHud(view);
    view.harvestables.clear();
    view.groundItems.clear();
    view.deliverySpots.clear();
    for (const auto& scene : scenes.LoadedScenes()) {
        ReadObjects(*scene, view);
    }
}

} // namespace app
