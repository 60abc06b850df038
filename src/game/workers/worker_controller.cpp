/*
 * Ties a worker to its hut and to the saved record kept under the hut's key and the item kind.
 * Init has to run first: it takes both from the hut, places the worker and ends in SetItemType,
 * which passes the kind on to the collector and the icon. WorkerData then asks the world by key
 * and kind at each call, so it follows a later change of kind.
 */
#include "game/workers/worker_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/worker_hut_building.h"
#include "game/items/worker_bag_controller.h"
#include "game/items/worker_item_collector.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

// The hut's spawn point faces the hut; the worker turns round to face the island.
constexpr float SpawnTurnDegrees = 180.0f;

} // namespace

void WorkerController::Init(WorkerHutBuilding& hut, const engine::Vector3& spawnPos) {
    building = hut.SelfRef<WorkerHutBuilding>();
    const BuildingController* hutBuilding = hut.Building();
    const game::ItemType* item = hut.WorkerItem();
    // Returning here leaves buildKey empty and itemType null, which is what makes WorkerData
    // answer null from then on. The hut reference is already set, so Building() still answers.
    if (hutBuilding == nullptr || item == nullptr) {
        engine::Log::Error("worker of hut \"" + hut.GetGameObject().Name() + "\": the hut has no " +
                           (hutBuilding == nullptr ? "building" : "worker item") + "; the worker does nothing");
        return;
    }
    buildKey = hutBuilding->Key();
    // Made now, so that the bag finds it from the first pick-up on.
    if (WorldController* world = WorldController::Instance()) {
        (void)world->GetWorkerData(buildKey, *item);
    }
    const engine::GameObject& object = GetGameObject();
    if (auto* bag = object.GetComponentInChildren<WorkerBagController>(true)) {
        bag->SetBuildKey(buildKey);
    }
    GetTransform().SetLocalRotation(engine::Quaternions::AngleAxis(SpawnTurnDegrees, engine::Vectors::Up));
    auto* agent = object.GetComponent<engine::NavMeshAgent>();
    // With no agent, or when the warp is refused, the transform is moved directly, so the worker
    // still starts at spawnPos.
    if (agent == nullptr || !agent->Warp(spawnPos)) {
        GetTransform().SetPosition(spawnPos);
    }
    // Until this sets itemType, WorkerData answers null even though the record was already made
    // above.
    SetItemType(item);
}

game::WorkerData* WorkerController::WorkerData() const {
    WorldController* world = WorldController::Instance();
    if (world == nullptr || itemType == nullptr || buildKey.empty()) {
        return nullptr;
    }
    return &world->GetWorkerData(buildKey, *itemType);
}

void WorkerController::SetItemType(const game::ItemType* value) {
    itemType = value;
    if (auto* collector = GetGameObject().GetComponentInChildren<WorkerItemCollector>(true)) {
        collector->workerItem = value;
    }
    if (engine::Image* icon = itemIcon.Get()) {
        icon->SetSprite(value != nullptr ? value->ItemIcon : std::string());
    }
}

} // namespace game
