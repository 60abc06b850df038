#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "game/data/world_data.h"
#include "game/world/world_controller.h"

namespace game {

// A building's production record, found again each time it is needed: records move when their saved
// list grows, so no address is kept, only where in the list the record was last seen. That makes the
// per-frame lookup one key comparison. Without a world controller the building works on a record of
// its own that is never saved.
template <typename Record>
class ProductionRecord {
public:
    using List = std::vector<Record> WorldData::*;
    using Lookup = Record& (WorldController::*)(const std::string&);

    ProductionRecord(List list, Lookup lookup) : list(list), lookup(lookup) {}

    // The record under key, created (stamped with now) on first use.
    [[nodiscard]] Record& Get(const std::string& key) {
        WorldController* world = WorldController::Instance();
        if (world == nullptr) {
            return Detached();
        }
        std::vector<Record>& records = world->Data().*list;
        if (index < records.size() && records[index].BuildKey == key) {
            return records[index];
        }
        Record& found = (world->*lookup)(key);
        // Asked afresh: the lookup may have appended and moved the list.
        index = static_cast<std::size_t>(&found - (world->Data().*list).data());
        return found;
    }

private:
    [[nodiscard]] Record& Detached() {
        if (!detachedStamped) {
            detached.LastProductionTime = engine::DateTime::UtcNowTicks();
            detachedStamped = true;
        }
        return detached;
    }

    List list;
    Lookup lookup;
    std::size_t index = static_cast<std::size_t>(-1);
    Record detached{};
    bool detachedStamped = false;
};

} // namespace game
