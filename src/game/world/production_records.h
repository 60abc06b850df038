#pragma once

#include <cstdint>
#include <string>

#include "game/data/factory_data.h"
#include "game/data/item_generator_data.h"
#include "game/data/storage_data.h"
#include "game/data/worker_data.h"
#include "game/data/world_data.h"
#include "game/design/item_type.h"

namespace game {

// The saved state of a building's workers, storage, factory and item generator, found by the
// building's key (ordinal, case-sensitive, first match) and appended on first use. All workers of one
// building share one record. A record's address is good only until its list grows.

// A new record carries `item` with count 0.
[[nodiscard]] WorkerData& GetWorkerData(WorldData& data, const std::string& buildKey, const ItemType& item);
[[nodiscard]] StorageData& GetStorageData(WorldData& data, const std::string& buildKey, const ItemType& item);
// A new record has produced nothing and is stamped with `nowTicks`, so production counts from now.
[[nodiscard]] FactoryData& GetFactoryData(WorldData& data, const std::string& buildKey, std::int64_t nowTicks);
[[nodiscard]] ItemGeneratorData& GetItemGenertorData(WorldData& data, const std::string& buildKey,
                                                     std::int64_t nowTicks);

} // namespace game
