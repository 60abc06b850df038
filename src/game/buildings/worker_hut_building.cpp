/*
 * Waits for the building on the hut's own object to report completion and answers by making a
 * worker. CreateWorker copies the template, places the copy, remembers it and gives it the hut
 * before listeners are told. Without a building nothing is subscribed, and no worker comes from
 * this path.
 */
#include "game/buildings/worker_hut_building.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/buildings/building_controller.h"
#include "game/workers/worker_controller.h"

namespace game {

BuildingController* WorkerHutBuilding::Building() const { return buildingController.Get(); }

void WorkerHutBuilding::Awake() {
    if (auto* found = GetGameObject().GetComponent<BuildingController>()) {
        buildingController = found->SelfRef<BuildingController>();
        found->OnInitCompletedEvent().AddListener([this] { CreateWorker(); });
    } else {
        engine::Log::Error("worker hut \"" + GetGameObject().Name() + "\": no building on its object");
    }
}

void WorkerHutBuilding::CreateWorker() {
    // The building raises its event once; the guard keeps a hut at one worker whatever calls come.
    if (worker.Get() != nullptr || !workerControllerTemplate.IsValid()) {
        return;
    }
    engine::GameObject& created = engine::Object::Instantiate(workerControllerTemplate);
    const engine::GameObject* spawn = spawnPoint.Get();
    const engine::Vector3 spawnPos = (spawn != nullptr ? spawn->GetTransform() : GetTransform()).Position();
    created.GetTransform().SetPosition(spawnPos);
    // Stored before Init and the event, so code they call already gets this worker from Worker().
    worker = created.SelfRef();
    if (auto* controller = created.GetComponent<WorkerController>()) {
        controller->Init(*this, spawnPos);
    }
    OnWorkerCreated.Invoke(created);
}

} // namespace game
