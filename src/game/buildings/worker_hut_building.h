#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "game/design/item_type.h"
#include "game/design/map_object_type.h"

namespace game {

class BuildingController;

// A worker hut: once its building is finished (on completion, or at start-up for one finished in an
// earlier game) it makes its one worker at the spawn point.
class WorkerHutBuilding : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Template workerControllerTemplate;
    // What the hut's worker harvests, and the kind of storage it carries to.
    const ItemType* workerItem = nullptr;
    MapObjectType storageType{};
    engine::Ref<engine::GameObject> spawnPoint;

    // Raised with the new worker's object, placed at the spawn point (the hut's own place without one)
    // and, when its root carries a WorkerController, already given the hut through its Init.
    engine::Event<engine::GameObject&> OnWorkerCreated;

    [[nodiscard]] const ItemType* WorkerItem() const { return workerItem; }
    [[nodiscard]] const MapObjectType& StorageType() const { return storageType; }
    [[nodiscard]] BuildingController* Building() const;
    [[nodiscard]] engine::GameObject* Worker() const { return worker.Get(); }

protected:
    void Awake() override;

private:
    void CreateWorker();

    engine::Ref<BuildingController> buildingController;
    engine::Ref<engine::GameObject> worker;
};

} // namespace game
