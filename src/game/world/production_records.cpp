/*
 * Finds or adds the saved production records of a building by a linear search through one list per
 * record kind. Two templates do the work: one gives a new record an item with count 0, the other a
 * time stamp. A record that exists is returned untouched, so the item or time passed with a known
 * key is ignored.
 */
#include "game/world/production_records.h"

#include <vector>

#include "game/world/record_lookup.h"

namespace game {

namespace {

// Workers and storages hold one item kind each; a new record starts with none of it.
template <typename Record>
Record& FindOrAddHolding(std::vector<Record>& list, const std::string& buildKey, const ItemType& item) {
    if (Record* found = FindRecord(list, &Record::BuildKey, buildKey)) {
        return *found;
    }
    // The separate search above tells a new record from a saved one, whose count must not be
    // reset.
    Record& added = FindOrAddRecord(list, &Record::BuildKey, buildKey);
    added.ItemData = game::ItemData(item, 0);
    return added;
}

template <typename Record>
Record& FindOrAddStamped(std::vector<Record>& list, const std::string& buildKey, std::int64_t nowTicks) {
    if (Record* found = FindRecord(list, &Record::BuildKey, buildKey)) {
        return *found;
    }
    Record& added = FindOrAddRecord(list, &Record::BuildKey, buildKey);
    // Stamping a found record as well would discard the time passed since it last produced.
    added.LastProductionTime = nowTicks;
    return added;
}

} // namespace

WorkerData& GetWorkerData(WorldData& data, const std::string& buildKey, const ItemType& item) {
    return FindOrAddHolding(data.WorkerList, buildKey, item);
}

StorageData& GetStorageData(WorldData& data, const std::string& buildKey, const ItemType& item) {
    return FindOrAddHolding(data.StorageList, buildKey, item);
}

FactoryData& GetFactoryData(WorldData& data, const std::string& buildKey, std::int64_t nowTicks) {
    return FindOrAddStamped(data.Factories, buildKey, nowTicks);
}

ItemGeneratorData& GetItemGenertorData(WorldData& data, const std::string& buildKey, std::int64_t nowTicks) {
    return FindOrAddStamped(data.ItemGenerators, buildKey, nowTicks);
}

} // namespace game
