/*
 * Presents one worker's saved item count through the general bag interface. Reads and changes go
 * through Record, which finds the worker by buildKey in the current world record; the two changing
 * methods use RecordFor, which also logs a failed lookup. Capacity comes from bagCapacity instead
 * of the record, and its changes are passed on only while the component is enabled.
 */
#include "game/items/worker_bag_controller.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/game_data_controller.h"
#include "game/items/item_count.h"

namespace game {

bool WorkerBagController::HasItem(std::string_view /*itemName*/) const { return true; }

int WorkerBagController::GetItemCount(std::string_view /*itemName*/) const {
    const WorkerData* record = Record();
    return record != nullptr ? record->ItemData.Count : 0;
}

int WorkerBagController::DecreaseItem(std::string_view /*itemName*/, int count) {
    WorkerData* record = RecordFor("nothing removed");
    if (record == nullptr) {
        return 0;
    }
    // Callers never ask for more than is held; should one, the saved count still never goes below 0.
    const int removed = std::clamp(count, 0, std::max(record->ItemData.Count, 0));
    // Holding 3 and asked for 5, this removes 3; a negative request removes 0. The change event
    // follows even when nothing was removed.
    record->ItemData.Count -= removed;
    RaiseItemChanged(nullptr);
    return removed;
}

int WorkerBagController::IncreaseItem(std::string_view /*itemName*/, int count) {
    WorkerData* record = RecordFor("nothing added");
    if (record == nullptr) {
        return 0;
    }
    // May be less than `count`, so callers should go by the returned amount.
    const int added = RoomToAdd(record->ItemData.Count, count);
    record->ItemData.Count += added;
    RaiseItemChanged(nullptr);
    return added;
}

int WorkerBagController::GetCapacity() const {
    // An unset capacity value counts as no room at all.
    return bagCapacity != nullptr ? TruncateToCount(bagCapacity->Value()) : 0;
}

int WorkerBagController::GetRemainingCapacity() const {
    // Subtracts in 64 bits so the difference cannot overflow before it is clamped. The count may
    // exceed the capacity, since IncreaseItem does not check it: capacity 5 with 7 held gives -2
    // going into the clamp.
    return ClampToCount(std::int64_t{GetCapacity()} - GetItemCount({}));
}

int WorkerBagController::GetBagCount() const { return GetItemCount({}); }

void WorkerBagController::OnEnable() {
    capacityListener.Listen(bagCapacity, [this] { RaiseCapacityChanged(GetCapacity()); });
}

void WorkerBagController::OnDisable() { capacityListener.Stop(); }

WorkerData* WorkerBagController::Record() const {
    GameDataController* owner = GameDataController::Instance();
    GameData* record = owner != nullptr ? owner->Data() : nullptr;
    if (record == nullptr) {
        return nullptr;
    }
    std::vector<WorkerData>& workers = record->WorldData.WorkerList;
    const auto found = std::ranges::find(workers, buildKey, &WorkerData::BuildKey);
    // Points into the WorkerList vector, so it is good only until that list grows or the record is
    // replaced. Use it at once and do not store it.
    return found != workers.end() ? &*found : nullptr;
}

WorkerData* WorkerBagController::RecordFor(std::string_view action) const {
    WorkerData* record = Record();
    if (record == nullptr) {
        engine::Log::Warning("worker bag: no saved worker record for building \"" + buildKey + "\"; " +
                             std::string(action));
    }
    return record;
}

} // namespace game
