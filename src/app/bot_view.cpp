#include "app/bot_view.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/camera/game_camera.h"
#include "game/characters/character_controller.h"
#include "game/data/game_data_controller.h"
#include "game/interaction/stop_point.h"
#include "game/items/bag_controller.h"
#include "game/items/collectible_item.h"
#include "game/requirements/item_requirement_controller.h"
#include "game/weapons/close_attack_ability.h"
#include "game/weapons/fragile_object.h"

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

// What the counters over a stop point's requirement still ask for.
void ReadDeliverySpot(engine::GameObject& object, const engine::Vector3& position, BotView& view) {
    game::ItemRequirementController* requirement = object.GetComponentInParent<game::ItemRequirementController>();
    if (requirement == nullptr) {
        return;
    }
    BotView::DeliverySpot& spot = view.deliverySpots.emplace_back();
    spot.position = position;
    for (const game::ItemInfo& wanted : requirement->GetRequiredItems()) {
        if (wanted.Item != nullptr) {
            spot.wanted.push_back({wanted.Item->ItemName, wanted.Count});
        }
    }
}

void ReadObjects(const engine::Scene& scene, BotView& view) {
    for (const auto& object : scene.Objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        const engine::Vector3 position = object->GetTransform().Position();
        if (const game::CollectibleItem* item = object->GetComponent<game::CollectibleItem>()) {
            if (item->Item() != nullptr && item->IsReady() && !item->IsFlying()) {
                view.groundItems.push_back({position, item->Item()->ItemName});
            }
        }
        if (const game::FragileObject* standing = object->GetComponent<game::FragileObject>()) {
            if (standing->IsLive() && standing->rewardItem != nullptr) {
                view.harvestables.push_back({position, standing->rewardItem->ItemName});
            }
        }
        if (const game::StopPoint* point = object->GetComponent<game::StopPoint>()) {
            if (point->PointType() == game::StopPointType::ItemRequirement) {
                ReadDeliverySpot(*object, position, view);
            }
        }
    }
}

} // namespace

void ReadBotView(const engine::SceneManager& scenes, BotView& view) {
    view.hasPlayer = false;
    view.swinging = false;
    if (const game::CharacterController* player = game::CharacterController::Instance()) {
        view.hasPlayer = true;
        view.player = player->GetTransform().Position();
        const auto* attack = player->GetGameObject().GetComponentInChildren<game::CloseAttackAbility>();
        view.swinging = attack != nullptr && attack->IsAttacking();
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
