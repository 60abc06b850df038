#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/data/worker_data.h"
#include "game/items/capacity_listener.h"
#include "game/items/character_bag_controller.h"
#include "game/progression/upgradeable_value.h"

namespace game {

// A worker's bag: one item kind, counted in the worker's saved record, so item names are ignored.
// The record is named by the key of the building that houses the worker and is looked up in the world
// record at every use, so it may move as the worker list grows or a load replaces the record.
//
// With no record under that key (not made yet, or no record owner) the bag is empty: counts are 0,
// nothing is added or removed and the change event is not raised.
class WorkerBagController final : public CharacterBagController {
public:
    // Set in the scene: the worker's capacity value, design data that outlives the bag.
    UpgradeableValue* bagCapacity = nullptr;

    // Told by the worker once its record exists.
    void SetBuildKey(std::string key) { buildKey = std::move(key); }
    [[nodiscard]] const std::string& BuildKey() const { return buildKey; }

    // Always true: a worker carries its one kind even when it holds none.
    [[nodiscard]] bool HasItem(std::string_view itemName) const override;
    [[nodiscard]] int GetItemCount(std::string_view itemName) const override;
    // Removes at most what is held.
    int DecreaseItem(std::string_view itemName, int count) override;
    // Not limited by the capacity: the worker's collector checks it before it picks an item up.
    int IncreaseItem(std::string_view itemName, int count) override;
    [[nodiscard]] int GetCapacity() const override;
    [[nodiscard]] int GetRemainingCapacity() const override;
    [[nodiscard]] int GetBagCount() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] WorkerData* Record() const;
    // Null, with a logged warning saying what was not done, when there is no record.
    [[nodiscard]] WorkerData* RecordFor(std::string_view action) const;

    std::string buildKey;
    CapacityListener capacityListener;
};

} // namespace game
