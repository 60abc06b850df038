#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/data/worker_data.h"
#include "game/design/item_type.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

class WorkerHutBuilding;

// The root of a worker: the hut it belongs to, the item kind it harvests and carries, and its saved
// record. Every worker of one hut shares that hut's one record, so what they carry is counted once.
// The worker's bag and collector, anywhere under its object, are told the record and the kind.
class WorkerController : public engine::Behaviour {
public:
    // Set in the template: the small icon over the worker that shows its item kind.
    engine::Ref<engine::Image> itemIcon;

    // Called by the hut right after it makes the worker, once the hut's building is finished. Finds
    // the hut's worker record (made with none carried the first time), faces the worker away from the
    // hut's front and puts it on the navigation mesh at `spawnPos`. A hut without a building or a
    // worker item is an authoring fault: it is logged and the worker gets no record.
    void Init(WorkerHutBuilding& hut, const engine::Vector3& spawnPos);

    // Looked up at every call, since a record moves as the saved list grows. Null before Init, or
    // when there is no world.
    [[nodiscard]] game::WorkerData* WorkerData() const;
    [[nodiscard]] WorkerHutBuilding* Building() const { return building.Get(); }
    [[nodiscard]] const game::ItemType* ItemType() const { return itemType; }
    // Also tells the collector what to pick up and shows the kind's icon.
    void SetItemType(const game::ItemType* value);

private:
    engine::Ref<WorkerHutBuilding> building;
    std::string buildKey;
    const game::ItemType* itemType = nullptr;
};

} // namespace game
