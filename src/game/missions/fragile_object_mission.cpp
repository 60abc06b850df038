/*
 * Leads the player to harvestable objects and reads progress from the bag. BeginMission gathers
 * the candidates from the world, and UpdateMission keeps one target until it is no longer live,
 * then picks the nearest reachable one and moves the arrow to it. The progress check uses neither
 * the candidates nor the target.
 */
#include "game/missions/fragile_object_mission.h"

#include "engine/core/game_object.h"
#include "game/characters/character_controller.h"
#include "game/guidance/pathfing_object.h"
#include "game/items/bag_controller.h"
#include "game/missions/mission_targets.h"
#include "game/weapons/fragile_object.h"
#include "game/workers/extentions.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

// Standing, and no unfinished building closes the way to it.
bool IsReachableLive(const FragileObject& object) {
    // An object without a PathfingObject has nothing that could block the way, so being live is
    // enough.
    const PathfingObject* region = object.PathfingObject();
    return object.IsLive() && (region == nullptr || !region->IsBlocking());
}

} // namespace

void FragileObjectMission::BeginMission() {
    // Cleared ahead of the early return, so a restarted mission keeps nothing from its last run
    // even when there is no world.
    fragileObjects.clear();
    target.Reset();
    const WorldController* world = WorldController::Instance();
    if (world == nullptr || MapObjectType == nullptr) {
        return;
    }
    // The list is built only here, so objects that join the world later are not considered until
    // the mission begins again.
    for (MapObject* mapObject : world->MapObjects(MapObjectType->ObjectName)) {
        if (auto* harvestable = mapObject->GetGameObject().GetComponent<FragileObject>()) {
            fragileObjects.push_back(harvestable->SelfRef<FragileObject>());
        }
    }
}

void FragileObjectMission::EndMission() { MissionTargets::HideArrow(); }

// The count follows the bag, so it can also fall when items leave it. The saved count plays no
// part.
int FragileObjectMission::GetCompletedCount(const MissionData& /*saved*/) {
    const BagController* bag = BagController::Instance();
    return bag != nullptr && ItemType != nullptr ? bag->GetItemCount(ItemType->ItemName) : 0;
}

void FragileObjectMission::UpdateMission() {
    // Reachability is checked only when a target is chosen, so one whose way is blocked later
    // stays the target while it is live.
    if (const FragileObject* current = target.Get(); current != nullptr && !current->IsLive()) {
        MissionTargets::HideArrow();
        target.Reset();
    }
    if (target) {
        return;
    }
    const CharacterController* player = CharacterController::Instance();
    if (player == nullptr) {
        return;
    }
    FragileObject* nearest =
        Extentions::GetNearest(fragileObjects, player->GetTransform().Position(), IsReachableLive);
    // With nothing reachable the target stays empty, so the next update searches again.
    if (nearest != nullptr) {
        target = nearest->SelfRef<FragileObject>();
        MissionTargets::ShowArrow(MissionTargets::Point(nearest->Points(), 0), 0.0f);
    }
}

engine::Transform* FragileObjectMission::GetFocusObject() const { return MissionTargets::TransformOf(target); }

void FragileObjectMission::AddTargetNeeds(MissionNeeds& needs) const {
    if (ItemType != nullptr) {
        needs.ItemTypes.push_back(ItemType);
    }
    if (MapObjectType != nullptr) {
        needs.MapObjectTypes.push_back(MapObjectType);
    }
}

} // namespace game
