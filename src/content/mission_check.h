#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/design_data.h"
#include "content/island_design.h"
#include "game/missions/mission_list.h"

namespace content {

// A tile, building or dock of the island files found by its key, with the island it belongs to.
template <typename Design>
struct IslandThing {
    const IslandDesign* island = nullptr;
    const Design* design = nullptr;

    explicit operator bool() const { return design != nullptr; }
};

[[nodiscard]] IslandThing<TileDesign> FindTileByKey(const std::vector<IslandDesign>& islands, std::string_view key);
[[nodiscard]] IslandThing<BuildingDesign> FindBuildingByKey(const std::vector<IslandDesign>& islands,
                                                            std::string_view key);
[[nodiscard]] IslandThing<DockDesign> FindDockByKey(const std::vector<IslandDesign>& islands, std::string_view key);

// What one mission asks of the islands, noted by the mission loader as it reads the entry, each with the
// field that asked, so that a mission that could never be finished is reported where it was written.
struct MissionDemands {
    struct Key {
        std::string field;
        std::string key;
    };
    struct Item {
        std::string field;
        const game::ItemType* item = nullptr;
    };

    // "missions.json: mission #3".
    std::string label;
    // Must be open (offered, fixed or finished) when the mission begins.
    std::vector<Key> tiles;
    std::vector<Key> buildings;
    // The boat mission's dock: its tile must be open, and the islands its routes reach count as reached
    // from the next mission on.
    std::optional<Key> dock;
    // Tiles the mission opens by itself as it goes, so they need no earlier offer.
    std::vector<std::string> opensTiles;
    // Must have a source on the mission's island; the costs of the tiles and buildings above are added.
    std::vector<Item> items;
    struct Upgrade {
        std::string field;
        const game::UpgradeableValue* value = nullptr;
        // Counted from 1: every level below it is bought on the way, each at its price.
        int level = 1;
    };
    std::optional<Upgrade> upgrade;
    // A gathering mission's map objects: one of the kind must stand on an open tile of its island.
    std::optional<Key> mapObjectType;
};

// Walks the missions in play order, following what the islands' offers, the missions' switches and the
// missions themselves open, and reports every mission that could become impossible: one that needs a
// tile or building nothing opens before it, an item without a source on its island, or an island no
// earlier boat mission reaches. `demands` holds one entry per mission.
void CheckMissionsAchievable(const DesignData& design, const game::MissionList& missions,
                             const std::vector<MissionDemands>& demands, std::vector<std::string>& errors);

} // namespace content
